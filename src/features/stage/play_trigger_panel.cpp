/*
 * Lists the emergency stages held by the player as unfolding cards with a countdown.
 * GetTriggerStages joins the rows of the trigger chapter with the start times kept in
 * PlayerResources, and ShowList hands the result to the grid. The same ShowList is hooked to the
 * player's delete callback, so a removal redraws the cards while the panel lives. Each card counts
 * down in onUpdate, which it switches on and off itself.
 */
#include "features/stage/play_trigger_panel.h"

#include "core/text/format.h"
#include "design/framework/locale/to_i18n.h"
#include "design/stages/chapter_config.h"
#include "design/stages/stage_config.h"
#include "engine/object/global.h"
#include "engine/ui/text/text.h"
#include "player/player_resources.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {

std::vector<PlayTriggerPanel::TriggerStageConfig> PlayTriggerPanel::GetTriggerStages() {
  engine::ForgetAtReset<chapter>();
  if (!chapter) chapter = ChapterConfig::_()->Trigger();
  std::vector<TriggerStageConfig> held;
  if (!chapter) return held;
  const tsl::ordered_map<int, int64_t>& triggered = PlayerResources::Instance()->TriggerStages();
  // Walking the chapter and not the map gives the chapter's order and skips held ids that the
  // chapter does not contain.
  for (StageConfig* stage : chapter->Stages()) {
    if (const auto found = triggered.find(stage->id); found != triggered.end()) held.push_back({found->second, stage});
  }
  return held;
}

void PlayTriggerPanel::OnReady() {
  btnBack->AddClickEvent(Bind(this, &PlayTriggerPanel::onBack));
  // This is a single slot, not a list of listeners: assigning replaces whatever was there, and
  // OnDispose empties it so that no call reaches a disposed panel.
  PlayerResources::Instance()->onDeleteTriggerStage = Bind(this, &PlayTriggerPanel::ShowList);
}

void PlayTriggerPanel::OnDispose() {
  CBBridgePanelBase::OnDispose();
  PlayerResources::Instance()->onDeleteTriggerStage = nullptr;
}

void PlayTriggerPanel::OnShow() {
  CBBridgePanelBase::OnShow();
  ShowList();
}

void PlayTriggerPanel::ShowList() {
  const Handle<PlayerResources> player = PlayerResources::Instance();
  txtCoin->SetText(std::to_string(player->Coin));
  txtStamina->SetText(Format("{0}/{1}", player->Stamina, player->_LimitData.MaxStamina));
  txtDiamond->SetText(std::to_string(player->Diamond));
  gridStage->SetData(GetTriggerStages(), 0);
}

void PlayTriggerPanel::onBack() { CBGameUIManager::Instance()->OpenWindow("BattleMapPanel"); }

std::string PlayTriggerPanel::TriggerStageView::LeftText(int64_t secondsLeft) {
  // Whole minutes, rounded down: 1740 seconds give "29", 150 give "02", 6000 give "100", and the
  // last 59 seconds already read "00".
  return secondsLeft <= 0 ? "00" : Format("{0:D2}", secondsLeft / 60);
}

void PlayTriggerPanel::TriggerStageView::OnReady() {
  GridViewItem::OnReady();
  btnBossTag->AddClickEvent(Bind(this, [this] { bossTagDetail->SetActive(true); }));
  imgBossBgButton->AddClickEvent(Bind(this, &TriggerStageView::HideTips));
  for (const Handle<CBBridgeButton> unfold : {btnNormal, btnSelect}) {
    unfold->AddClickEvent(Bind(this, [this] { parentPanel->gridStage->UnFolder(this); }));
  }
  // The stage is read at the tap, so a card that was given other data explains the stage it shows
  // now.
  btnLock->AddClickEvent(
      Bind(this, [this] { TipsToolPanel::Show(ExtentionNorra::ToI18n(Data().stageConfig->UnlockTips), -1); }));
  btnReadyBattle->AddClickEvent(
      Bind(this, [this] { PlayStages::GoToLineup(*parentPanel, *Data().stageConfig, false); }));
}

void PlayTriggerPanel::TriggerStageView::OnData(const TriggerStageConfig& entry) {
  GridViewItem::OnData(entry);
  if (!HasData() || !entry.stageConfig) {
    imgDetail->SetActive(false);
    btnSelect->Source()->SetActive(false);
    // Stops the countdown of a card that no longer has a stage.
    SetActiveUpdate(false);
    return;
  }
  StageDetail::Of(*this).Show(*entry.stageConfig, StageDetail::Look::Card,
                              parentPanel ? parentPanel->sprTags : nullptr);
  txtStamina->SetText(std::to_string(entry.stageConfig->allEnergy()));
  btnLock->Source()->SetActive(!entry.stageConfig->IsOpen());
  // Needed on every new stage, because onUpdate switches itself off when a countdown ends and the
  // card may be filled again.
  SetActiveUpdate(true);
}

void PlayTriggerPanel::TriggerStageView::onUpdate() {
  if (!HasData() || !Data().stageConfig) return;
  // Start plus stay minus now, in seconds of server time: a start at 1000 with a stay of 3600
  // leaves 1740 at 2860. The text is set before the updates stop, so the final "00" is drawn.
  const int64_t left = Data().startTime + Data().stageConfig->RetainTime - PlayerResources::Instance()->CurServerTime();
  leaveTime->SetText(LeftText(left));
  // The card stays, and may still be started, until the server takes the stage away.
  if (left <= 0) SetActiveUpdate(false);
}

void PlayTriggerPanel::TriggerStageView::HideTips() { StageDetail::Of(*this).HideTips(); }

void PlayTriggerPanel::TriggerStageView::OnChange() {
  GridViewItem::OnChange();
  HideTips();
  imgDetail->SetActive(isUnFolder);
  btnSelect->Source()->SetActive(isUnFolder);
}

}  // namespace vorda
