/*
 * Runs the screen where the player picks a chapter of an activity, then one of its stages, and
 * goes on to the lineup. OnReady gathers the chapters, FreshChapter lists them with the detail
 * view hidden, and OnClickChapter either plays a story not yet seen or lists the stages and opens
 * the detail view. The row views turn taps on locked rows away with a toast and pass the others to
 * the panel through the grids' OnClick. Stage events and the panel's return to the front run the
 * same methods again, so these have to bear repeated calls.
 */
#include "features/stage/activity_stage_panel.h"

#include <algorithm>

#include "battle/lineup/lineup_panel.h"
#include "battle/stage/stage_loading.h"
#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "core/text/format.h"
#include "core/visuals/looks.h"
#include "design/activities/operation_config.h"
#include "design/activities/operation_feature_configs.h"
#include "design/cards/card_enums.h"
#include "design/cards/card_series_design.h"
#include "design/framework/locale/number_texts.h"
#include "design/framework/locale/to_i18n.h"
#include "design/heroes/painting_config.h"
#include "design/stages/chapter_config.h"
#include "design/stages/stage_config.h"
#include "engine/render/render_texture.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/canvas/raw_image.h"
#include "engine/ui/text/text.h"
#include "features/portrait/painting/painting_mgr.h"
#include "features/stage/stage_detail.h"
#include "home/hub/hon_jin_god.h"
#include "home/hub/hon_jin_manager.h"
#include "net/requests/battle_protocols.h"
#include "player/activities/activity_helper.h"
#include "player/player_resources.h"
#include "story/runner/c_process.h"
#include "story/runner/c_story_model.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/goods/item_tips.h"
#include "ui/displays/info_tips_panels.h"
#include "ui/displays/item_widgets.h"
#include "ui/displays/resource_counters.h"
#include "ui/displays/scene_flags.h"
#include "ui/displays/shop_buying.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/help/help_info.h"

namespace vorda {
namespace {

// The parameters of such an activity are ids of further operations, and the parameters of those
// are chapter ids.
constexpr int kActivityKind = 101;
/// An activity of this kind raises the drops of the drop groups in its parameters.
constexpr int kDropUpActivity = 8;
/// The heroine who keeps the player company here.
constexpr int kShownCard = 20800;
constexpr int kQuickBuyItem = 203;
constexpr int kShopID = 7;
constexpr int kShopSubID = 702;
// The two portraits have a layer each, so the boss can be cleared and redrawn for every selected
// stage while the companion stays.
constexpr int kCompanionLayer = 1;
constexpr int kBossLayer = 2;
constexpr Vector2 kCompanionOffset{0, 1.2f};

void Toast(const std::string& text) { TipsToolPanel::Show(text, -1); }

/// The drop group that holds the chapter; 0 for none.
int DropGroupOf(const ChapterConfig* chapter) { return chapter ? OperationDropGroup::_()->GetDataID(chapter->id) : 0; }

// Gives 0 for an unknown series, and callers hand that on to ShowUIPainting as it is.
int PaintingOf(int seriesID) {
  const CardSeriesDesign* series = CardSeriesDesign::_()->GetData(seriesID, SkinType::Normal);
  return series ? series->PaintingID : 0;
}

}  // namespace

// Binds the buttons and gathers the chapters, but fills no grid; that is left to FreshChapter.
void ActivityStagePanel::OnReady() {
  btnBack->AddClickEvent(Bind(this, &ActivityStagePanel::OnBack));
  ticketbg->AddClickEvent(Bind(this, [this] {
    const Handle<PlayerResources> player = PlayerResources::Instance();
    RecoveryTipsPanel::Show(ticketbg->Source()->GetTransform()->Position(), player->StaminaTicketNextTime,
                            player->StaminaTicketTotalTime);
  }));
  btnShop->AddClickEvent(Bind(this, [] { UtilGame::GoToShop(kShopID, kShopSubID, "", 0); }));
  btnBuyQuick->AddClickEvent(Bind(this, [] { UtilGame::ShowBuyItem(kQuickBuyItem, nullptr, false); }));
  btnReadyBattle->AddClickEvent(Bind(this, &ActivityStagePanel::StartStage));
  btnBackTo->AddClickEvent(Bind(this, &ActivityStagePanel::FreshChapter));
  gridChapter->OnClick = Bind(this, &ActivityStagePanel::OnClickChapter);
  gridStage->OnClick = Bind(this, &ActivityStagePanel::OnSelectStage);
  HelpInfoManager::Instance().Regist(btnHelp);
  detail->SetActive(false);

  const Handle<PlayerResources> player = PlayerResources::Instance();
  const std::vector<const OperationConfig*> activities = player->GetActivityByType(kActivityKind);
  // Follows two levels of ids. An activity with parameters 11 and 12, where 11 lists chapters 501
  // and 502 and 12 lists 503, gives 501, 502, 503 in that order. Ids without a row are skipped,
  // and a chapter listed twice appears twice.
  for (const OperationConfig* activity : activities) {
    for (const int partID : activity->Param) {
      const OperationConfig* part = OperationConfig::_()->GetData(partID);
      if (!part) continue;
      for (const int chapterID : part->Param) {
        if (ChapterConfig* row = ChapterConfig::_()->GetData(chapterID)) chapterList.push_back(row);
      }
    }
  }
  // ShowTimeLeft takes the front of the same list, which must not be empty.
  if (!activities.empty()) ShowTimeLeft();
  UtilGame::SetItemIcon(ticketItemIcon, nullptr, ticketItemID, 0, true, false);
  UtilGame::SetItemIcon(ticketItemIcon1, nullptr, ticketItemID, 0, true, false);
  WorldEvent::RegisterEvent(EventConfig::Sakura_EVENT, Bind(this, &ActivityStagePanel::updateRes));
  WorldEvent::RegisterEvent(EventConfig::UPDATE_STAGE, Bind(this, &ActivityStagePanel::updateStage));
}

// Needs at least one running activity and counts only the first one's close. One unit is shown: 2
// days 5 hours gives 2 with the day word, 5 hours 40 minutes gives 5 with the hours word, and the
// last hour gives 0. The text is a snapshot and doesn't count down by itself.
void ActivityStagePanel::ShowTimeLeft() {
  const OperationConfig* first = PlayerResources::Instance()->GetActivityByType(kActivityKind).front();
  const TimeSpan left = first->DateCloseTime - PlayerResources::Instance()->Now();
  // After the close the span, and so what shows, is below nothing.
  const bool inDays = left.Days() != 0;
  activityTime->SetText(std::to_string(inDays ? left.Days() : left.Hours()));
  activityTime1->SetText(ExtentionNorra::ToI18n(inDays ? "Day" : "Hours"));
}

void ActivityStagePanel::OnShow() {
  CBBridgePanelBase::OnShow();
  FreshChapter();
}

void ActivityStagePanel::onActive() {
  CBBridgePanelBase::onActive();
  BecomeActive();
}

void ActivityStagePanel::OnUnlock() {
  CBBridgePanelBase::OnUnlock();
  BecomeActive();
}

// Shared by onActive and OnUnlock. An open detail view is refreshed in place, so a player who
// comes back to it stays in the same chapter; otherwise the chapters are listed afresh.
void ActivityStagePanel::BecomeActive() {
  updateRes({});
  if (detail->IsActiveSelf()) {
    updateStage({});
  } else {
    FreshChapter();
  }
  // This runs on every activation, so the previous companion is cleared from its layer before the
  // next is drawn.
  PaintingMgr::ClearUIPainting(kCompanionLayer);
  RawImage1->SetTexture(PaintingMgr::ShowUIPainting(PaintingOf(kShownCard), SceneType::Normal, true, kCompanionOffset,
                                                    "", "", kCompanionLayer));
  if (const Handle<PaintingMgr> portraits = PaintingMgr::Instance()) portraits->isShowUIPainting = true;
}

void ActivityStagePanel::OnDispose() {
  CBBridgePanelBase::OnDispose();
  PaintingMgr::ClearUIPainting(kCompanionLayer);
  PaintingMgr::ClearUIPainting(kBossLayer);
  if (const Handle<PaintingMgr> portraits = PaintingMgr::Instance()) portraits->isShowUIPainting = false;
  PaintingMgr::SafeClose();
  // The handlers are bound to this panel, so they must come off with it, or a later event would
  // reach a panel that is gone. Event and method have to match those registered in OnReady.
  WorldEvent::UnRegisterEvent(EventConfig::Sakura_EVENT, Bind(this, &ActivityStagePanel::updateRes));
  WorldEvent::UnRegisterEvent(EventConfig::UPDATE_STAGE, Bind(this, &ActivityStagePanel::updateStage));
}

void ActivityStagePanel::updateRes(const CBEvent&) { UtilGame::ShowStamina(txtTicket); }

// Repeats the whole chapter click, so the open and locked stages are read anew. The selection
// moves back to the latest open stage, even if the player had chosen another.
void ActivityStagePanel::updateStage(const CBEvent&) {
  if (chapter) OnClickChapter(chapter);
}

// Also makes the last open chapter the current one without clicking it. With an empty list there
// is nothing to index, and chapter keeps its value.
void ActivityStagePanel::FreshChapter() {
  gridChapter->SetData(chapterList, 0);
  if (!chapterList.empty()) chapter = chapterList[ExtentionGame::_LastOpenIndex(chapterList)];
  detail->SetActive(false);
}

// The first story still in the locked state is played in place of opening the chapter. With
// stories 31 and 32 and only 31 seen, this tap plays 32, and a tap after that state has changed
// opens the stages. While a story runs, the check is skipped.
void ActivityStagePanel::OnClickChapter(ChapterConfig* clicked) {
  if (!currentCProcess) {
    const Handle<PlayerResources> player = PlayerResources::Instance();
    const auto unseen = std::ranges::find_if(clicked->ActivityStory, [&player](int storyID) {
      return player->GetActivityStoryState(storyID) == Game::HeroInfoState::HeroInfoState_Lock;
    });
    if (unseen != clicked->ActivityStory.end()) {
      PlayeStory(*unseen);
      hasStory = false;
      return;
    }
  }
  // Set before the test for stages, so a chapter without any still becomes the current one while
  // the grid and the detail view stay as they were.
  chapter = clicked;
  const std::vector<StageConfig*>& stages = chapter->Stages();
  if (stages.empty()) return;
  const int latest = ExtentionGame::_LastOpenIndex(stages);
  gridStage->SetData(stages, latest);
  // The stage is shown directly as well as clicked, so the details are filled whether or not the
  // click reports back. The detail view is switched on last, when its content is ready.
  FreshStageInfo(stages[latest]);
  gridStage->Click(latest);
  detail->SetActive(true);
}

// Plays one story at a time: the call is dropped without notice while another runs or the loading
// effect plays.
void ActivityStagePanel::PlayeStory(int storyID) {
  if (currentCProcess || CProcess::IsPlayLoadingEffect) return;
  sendStoryID = storyID;
  currentCProcess = CStoryModel::Instance()->CreateLivingStory(
      Game::StoryClass::StoryClass_Activity, storyID, Bind(this, &ActivityStagePanel::FinishStory),
      Bind(this, &ActivityStagePanel::SkipStory), false, false);
}

// Goes back to the chapter list, where the next tap looks for a further unseen story. Resetting
// currentCProcess is essential in both endings, as PlayeStory starts nothing while it is set.
void ActivityStagePanel::FinishStory(Handle<CProcess>) {
  FreshChapter();
  HonJinGod::Instance()->EndRun();
  currentCProcess = nullptr;
}

// Does the same clean-up as FinishStory but leaves the list and the current chapter as they are.
void ActivityStagePanel::SkipStory(Handle<CProcess>) {
  HonJinGod::Instance()->EndRun();
  currentCProcess = nullptr;
}

void ActivityStagePanel::OnSelectStage(StageConfig* selected) { FreshStageInfo(selected); }

// A null stage is still stored in StageLoading, which makes StartStage do nothing; the widgets
// then keep their old content.
void ActivityStagePanel::FreshStageInfo(StageConfig* shown) {
  StageLoading::Instance()->StageConfig = shown;
  stage = shown;
  if (!shown) return;
  txtChatperName->SetText(chapter ? chapter->Name() : "");
  PaintingMgr::ClearUIPainting(kBossLayer);
  const Handle<engine::RenderTexture> boss = PaintingMgr::ShowUIPainting(
      PaintingOf(shown->BossCardID), SceneType::Battle, true, Vector2(0), "", "", kBossLayer);
  RawImage2->SetTexture(boss);
  RawImage3->SetTexture(boss);
  txtBossName->SetText(shown->BossName());
  txtBossLevel->SetText(std::to_string(shown->bossLevel));
  txtCostCount->SetText(std::to_string(shown->allEnergy()));
  imgFirstReward->SetActive(false);
  imgNormalReward->SetActive(true);
  // Walks the widgets, not the rewards, so that leftovers are emptied. With 5 widgets and 3
  // rewards, widgets 0 to 2 are filled and 3 and 4 get null; rewards beyond the last widget aren't
  // shown.
  for (int i = 0; i < rewardList->Count(); ++i) {
    rewardList->Item(i)->Fresh(i < std::ssize(shown->normalRewardList) ? shown->normalRewardList[i].get() : nullptr,
                               false);
  }
  ActivityHelper::CheckActivityShow(kDropUpActivity, DropGroupOf(chapter));
}

// Checks in turn that the stage is open, that its needed items are there and that the stamina
// suffices. The first check to fail shows its hint and ends the call before anything is handed to
// the lineup.
void ActivityStagePanel::StartStage() {
  const StageConfig* shown = StageLoading::Instance()->StageConfig;
  if (!shown) return;
  if (!shown->IsOpen()) return Toast(ExtentionNorra::ToI18n(shown->UnlockTips));
  for (const std::shared_ptr<Item>& item : shown->needItemList) {
    if (!item->MeetNeed()) return UtilGame::ShowGainWay(item->ItemID);
  }
  // Having exactly the cost is enough: for a cost of 10, a count of 10 passes and 9 leads to the
  // ways to gain more.
  if (PlayerResources::Instance()->GetItemCount(ticketItemID) < shown->allEnergy()) {
    return UtilGame::ShowGainWay(ticketItemID);
  }
  HonJinGod::Instance()->LockBattleBack("ActivityStagePanel");
  // The lineup takes its input from static fields, so all three are set before the panel is
  // opened; otherwise values from an earlier stage would remain.
  LineupPanel::OnFormateReady = PlayStages::StartAction();
  LineupPanel::cardUpHash = shown->cardUpHash;
  LineupPanel::recommendLev = shown->bossLevel;
  GotoPanel("LineupPanel", true, true, true);
}

void ActivityStagePanel::OnBack() {
  Close();
  // In the main city, or with a HonJinManager present, opening a window is enough; from elsewhere
  // the scene has to be switched.
  if (HonJinManager::_ || UtilGame::IsMainCity()) {
    CBGameUIManager::Instance()->OpenWindow("HonJinPanel");
  } else {
    HonJinGod::Instance()->SwitchScene(HonJinGod::Instance()->_HonjinBack());
  }
}

void ActivityStagePanel::ChapterView::OnReady() {
  GridViewItem::OnReady();
  btnCheck->AddClickEvent(Bind(this, &ChapterView::OnTap));
}

void ActivityStagePanel::ChapterView::OnData(ChapterConfig* const& shown) {
  GridViewItem::OnData(shown);
  if (!HasData()) return;
  btnCheck->Source()->SetActive(true);
  txtTitle->SetText(shown->Name());
  imgUp->SetActive(ActivityHelper::GetActivityByParam(kDropUpActivity, DropGroupOf(shown)));
  // An empty lock text means that the chapter is open; OnTap goes by the same rule.
  isLock->SetActive(!shown->GetLockDes().empty());
}

// Reads the lock text again at the tap, so a chapter that has opened since the row was drawn can
// be entered.
void ActivityStagePanel::ChapterView::OnTap() {
  const std::string lock = Data()->GetLockDes();
  if (!lock.empty()) return Toast(lock);
  Click();
}

void ActivityStagePanel::StageView::OnReady() {
  GridViewItem::OnReady();
  btn->AddClickEvent(Bind(this, &StageView::OnTap));
}

void ActivityStagePanel::StageView::OnData(StageConfig* const& shown) {
  GridViewItem::OnData(shown);
  if (!HasData()) return;
  txtTitle->SetText(UtilGame::NumberWord(shown->OrderInChapter));
  imgbg->SetColor(Color::kGrey);
  const bool open = shown->IsOpen();
  // An open stage passes null instead of skipping the call, so a row that was grey before loses
  // the effect.
  ExtentionNorra::SetUIGray(Source(), open ? nullptr : PlayerResources::Instance()->Gray());
  isLock->SetActive(!open);
  Text->SetActive(open);
  txtTitle->GetGameObject()->SetActive(open);
}

void ActivityStagePanel::StageView::OnChange() {
  GridViewItem::OnChange();
  select->SetActive(isSelect);
}

// Covers taps only. OnClickChapter selects a stage without passing here, which is why StartStage
// tests IsOpen again.
void ActivityStagePanel::StageView::OnTap() {
  if (!Data()->IsOpen()) return Toast(ExtentionNorra::ToI18n("ActivityStageLock"));
  Click();
}

}  // namespace vorda
