/*
 * Runs the screen on which a team and its assists are arranged, either for a chosen stage or on
 * its own. OnReady wires buttons and events, OnShow selects the team that the stage's chapter
 * uses, and FreshTeam redraws the slots, always from the current team in TeamPrefs. Taps on slots
 * go out through BattlePorts to pick a card, and changes come back as events that lead to
 * FreshTeam again. The ready button passes its checks in OnClickReady before OnRealReady hands
 * over to OnFormateReady. What the opener asked for stays in flags that ClearOpenerFlags resets on
 * the way out.
 */
#include "battle/lineup/lineup_panel.h"

#include "battle/hud/battle_panel.h"
#include "battle/lineup/potion_panel.h"
#include "battle/ports.h"
#include "battle/stage/stage_loading.h"
#include "battle/stage/team_prefs.h"
#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "core/util/preferences.h"
#include "core/util/values.h"
#include "design/cards/card_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/stages/chapter_config.h"
#include "design/stages/reward_task_config.h"
#include "design/stages/stage_config.h"
#include "engine/object/global.h"
#include "engine/ui/canvas/graphic.h"
#include "engine/ui/text/text.h"
#include "home/hub/hon_jin_god.h"
#include "platform/sound/sound_manager.h"
#include "player/card.h"
#include "player/function_ids.h"
#include "player/player_resources.h"
#include "player/ports.h"
#include "ui/dialogs/card_filter.h"
#include "ui/dialogs/dialog_panel.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

/// The members' row moves aside for the assists when they are open; the template lays the row out so that alone it
/// stands in the middle of the screen.
constexpr Vector2 kRowWithAssists{0, 0};
constexpr Vector2 kRowAlone{-220, 0};

// False also for a null stage or one without a chapter, so callers may pass StageConfig as it is.
bool IsTowerStage(const StageConfig* stage) {
  return stage && stage->Chapter() && stage->Chapter()->type == BattlePlayType::TokoyoTower;
}

// Guides are raised only until the tutorial is over. OnDispose cancels the keys that this panel
// raises, so a new key needs its cancel there.
void RaiseGuide(const char* key) {
  const PlayerPorts& ports = engine::Global<PlayerPorts>();
  if (!ports.isTutorialOver()) ports.raiseTutorialTrigger(GuideEnums::TriggerType::InitOver, key);
}

void CancelGuide(const char* key) {
  const PlayerPorts& ports = engine::Global<PlayerPorts>();
  if (!ports.isTutorialOver()) ports.raiseTutorialTriggerCancel(key);
}

}  // namespace

tsl::ordered_set<int> LineupPanel::cardUpHash = engine::FirstValue<cardUpHash>();

Action<> LineupPanel::OnFormateReady = engine::FirstValue<OnFormateReady>();

// Called on leaving by the back button, on finishing a team-only visit and on disposal, so that
// the wishes of one opener do not reach the next opening.
void LineupPanel::ClearOpenerFlags() {
  onlySetTeam = false;
  forceAssist = false;
  cardUpHash.clear();
  recommendLev = 0;
  fromPvp = false;
}

void LineupPanel::OnReady() {
  CardFilter::InitFilters(_saveFilter);
  btnReady->AddClickEvent(Bind(this, &LineupPanel::OnClickReady));
  btnSetCaptain->AddClickEvent(Bind(this, &LineupPanel::onBtnSetCaptainClick));
  btnSetCancle->AddClickEvent(Bind(this, &LineupPanel::LeaveCaptainMode));
  btnInformation->AddClickEvent(Bind(this, [] { BattleTipsPanel::Show(nullptr); }));
  btnHeroList->AddClickEvent(Bind(this, [] { CBGameUIManager::Instance()->OpenWindow("HeroListPanel"); }));
  firstTip_BtnClose->AddClickEvent(Bind(this, [this] { FirstTipSetActive(false); }));
  btnShowCaptainTips->AddClickEvent(Bind(this, [this] { FirstTipSetActive(true); }));
  btnBossTips->AddClickEvent(Bind(this, [this] { typeInfo->Source()->SetActive(true); }));
  typeInfo->AddClickEvent(Bind(this, [this] { typeInfo->Source()->SetActive(false); }));
  Btn_Back->AddClickEvent(Bind(this, &LineupPanel::onBtnBackClick));
  for (int i = 0; i < teamPositionList->Count(); ++i) {
    const Handle<LineupTeamPosition> position = teamPositionList->Item(i);
    // The index ties a slot to its data: FreshTeam uses it to look up the card, and the card
    // picker receives it as the place to fill.
    position->index = i;
    position->onSelect = Bind(this, &LineupPanel::onClickHero);
  }
  for (int i = 0; i < assistTeamPositionList->Count(); ++i) {
    const Handle<LineupAssistTeamPosition> position = assistTeamPositionList->Item(i);
    position->index = i;
    position->onSelect = Bind(this, &LineupPanel::onClickAssist);
    position->FreshLock();
  }
  bossTagInfo->lineupPanel = this;
  IsTokoyoTower = IsTowerStage(StageLoading::Instance()->StageConfig);
  // OnDispose undoes these three registrations with the same method bound; one added here needs
  // its counterpart there.
  Model()->RegisterEvent(LineupPanelModel::SELECTE_CHANGE_EVENT, Bind(this, &LineupPanel::onChange));
  // A team that the server pushes: without a redraw the screen would go on showing the team that the push replaced,
  // which the battle no longer takes.
  WorldEvent::RegisterEvent(EventConfig::UPDATE_LINEUP, Bind(this, &LineupPanel::onChange));
  // A reconnect's login brings every card and team anew: the cards drawn before it are no longer the store's, and a
  // card window opened from one would show what later changes never reach.
  WorldEvent::RegisterEvent(EventConfig::NETWORK_RECONNECT_SUCCESS, Bind(this, &LineupPanel::onChange));
}

void LineupPanel::onActive() {
  CBModelPanel::onActive();
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  ui->ResetEffectLayer(teamPositionList->Source());
  ui->ResetEffectLayer(assistTeamPositionList->Source());
}

void LineupPanel::OnShow() {
  CBModelPanel::OnShow();
  // The opening story battle offers no way back out of the line-up.
  Btn_Back->Source()->SetActive(!IsOpeningStoryBattle());
  const StageConfig* stage = StageLoading::Instance()->StageConfig;
  if (stage) {
    // The team is selected before anything below draws, because FreshTeam and the level display
    // read whichever team is current.
    TeamPrefs::_()->TeamID = stage->Chapter()->teamID;
    TeamPrefs::_()->CheckTeam();
    bossTagInfo->UpdateData();
  } else {
    bossTagInfo->Source()->SetActive(false);
  }
  if (onlySetTeam && forceAssist) bossTagInfo->UpdateData();
  // Done ahead of FreshPanel, whose redraw then shows the team as AddNpc leaves it.
  if (stage && !stage->npcGroupIDs.empty()) LineupPanelModel::AddNpc();
  UpdateAssistInfo();
  FreshPanel();
  PotionPanel::Regist(btnPotion);
}

bool LineupPanel::IsOpeningStoryBattle() const { return engine::Global<BattlePorts>().isHeadStoryInBattle(); }

// In place of the base's, which announces the panel as opened again.
void LineupPanel::BackShow() { FreshPanel(); }

void LineupPanel::OnRefresh() {
  CBModelPanel::OnRefresh();
  // The flag is cleared before the redraw: several marks between two refreshes cost one redraw,
  // and a mark made during it is kept for the next refresh.
  if (std::exchange(m_isDirty, false)) FreshTeam();
}

void LineupPanel::OnUnlock() {
  CBModelPanel::OnUnlock();
  if (preLockPanel.empty()) return;
  // The name is emptied as it is handed over, so a second unlock does not lock the same panel
  // again.
  HonJinGod::Instance()->LockBattleBack(std::exchange(preLockPanel, ""));
}

void LineupPanel::OnDispose() {
  CBModelPanel::OnDispose();
  LineupPanelModel::ClearZaku();
  PotionPanel::UnRegist(btnPotion);
  Model()->UnRegisterEvent(LineupPanelModel::SELECTE_CHANGE_EVENT, Bind(this, &LineupPanel::onChange));
  WorldEvent::UnRegisterEvent(EventConfig::UPDATE_LINEUP, Bind(this, &LineupPanel::onChange));
  WorldEvent::UnRegisterEvent(EventConfig::NETWORK_RECONNECT_SUCCESS, Bind(this, &LineupPanel::onChange));
  IsTokoyoTower = false;
  ClearOpenerFlags();
  CancelGuide("btnTeamSwitch");
  CancelGuide("firstTipInactive");
}

// The assists' part goes first, since it decides whether their row is shown and where the members
// stand; FreshTeam then fills both rows.
void LineupPanel::FreshPanel() {
  UpdateAssistInfo();
  FreshTeam();
}

// Settles whether assists are open and records the answer in StageLoading as sihunSkillOpen. While
// the assist function is locked it returns at once and changes nothing.
void LineupPanel::UpdateAssistInfo() {
  const Handle<PlayerResources> player = PlayerResources::Instance();
  if (player->IsStatusLocked(FunctionID::FunctionID_Assist)) return;
  Model()->maxAssist = player->MaxAssist();
  const StageConfig* stage = StageLoading::Instance()->StageConfig;
  // With neither a stage nor a request from the opener, the assists and the note about them are
  // all hidden, and the members stand alone.
  if (!forceAssist && !stage) {
    StageLoading::Instance()->sihunSkillOpen = false;
    assistTeamPositionList->Source()->SetActive(false);
    assist_unsupport->SetActive(false);
    otherTeamInfo->SetActive(false);
    team->SetAnchoredPosition(kRowAlone);
    return;
  }
  // A stage's own support setting wins over forceAssist. Without a stage this point is reached
  // only when forceAssist is true, so the assists are open.
  const bool assistsOpen = stage ? stage->support : forceAssist;
  StageLoading::Instance()->sihunSkillOpen = assistsOpen;
  // With a stage the note belongs to the tower, whose teams stand alone.
  assist_unsupport->SetActive(stage ? IsTowerStage(stage) : !assistsOpen);
  otherTeamInfo->SetActive(assistsOpen);
  assistTeamPositionList->Source()->SetActive(assistsOpen);
  // Dividing by 100.0 keeps the fraction, so a stored 150 is shown as 1.5.
  assistExpExtraText->SetText(
      ExtentionNorra::_ToI18nFormate("Assist_ExtraExp", Format("{0}", player->_LimitData.AssistExtraExp / 100.0)));
  team->SetAnchoredPosition(assistsOpen ? kRowWithAssists : kRowAlone);
  RaiseGuide("btnTeamSwitch");
}

void LineupPanel::FreshTeam() {
  const TeamPrefs& lineup = *TeamPrefs::_()->curTeam();
  for (const Handle<LineupTeamPosition> position : *teamPositionList) {
    // heroList has no gaps, so slots past its end are given null: with two heroes, the slot at
    // index 2 is emptied and a removed card does not stay on screen.
    position->SetCard(position->index < std::ssize(lineup.heroList) ? lineup.heroList[position->index] : nullptr);
  }
  for (const Handle<LineupAssistTeamPosition> position : *assistTeamPositionList) {
    // Assists are keyed by slot and may leave gaps; a slot without an entry is emptied just like
    // one past the members' end.
    const auto assist = lineup.assistHeroList.find(position->index);
    position->SetCard(assist != lineup.assistHeroList.end() ? assist->second : nullptr);
  }
  bossTagInfo->UpdateData();
  ShowRecommendLev();
}

// Shows the recommended level and colours it by how far the team's average lies from it. An empty
// team averages 0.
void LineupPanel::ShowRecommendLev() {
  int levels = 0;
  for (const std::shared_ptr<Card>& card : TeamPrefs::_()->curTeam()->heroList) levels += card->Level;
  // Always out of a full team, so that a short one reads as weak.
  const int average = levels / TeamPrefs::kMembers;
  const StageConfig* stage = StageLoading::Instance()->StageConfig;
  // Without a stage the opener's recommendLev stands in for the boss's level.
  const int recommended = stage ? stage->bossLevel : recommendLev;
  // A difference of up to 2 either way keeps the middle colour. An average of 50 against 48 is a
  // lead of 2 and stays there; against 47 it takes the first colour, and against 53 the second.
  const int lead = average - recommended;
  const Color color = UtilGame::FormatColor(lead > 2 ? "abf14fff" : lead < -2 ? "ea8760ff" : "e8d995ff");
  txt_Level->SetColor(color);
  txt_Level1->SetColor(color);
  txt_Level->SetText(Format("{0}{1}", recommended, ExtentionNorra::ToI18n("_txt_GrowRoadPlayerTree_txtLv_(1)")));
  bgLevel->SetActive(!fromPvp);
}

// Tells whether some member's BattleFunction equals the type; false for an empty team.
bool LineupPanel::hasSuggestionCard(int type) const {
  return std::ranges::any_of(TeamPrefs::_()->curTeam()->heroList, [type](const std::shared_ptr<Card>& card) {
    return card->config->BattleFunction == type;
  });
}

// The checks run from hard to soft: too few members ends the attempt with a tip, while empty
// assist places only bring up a question that can still lead to OnRealReady.
void LineupPanel::OnClickReady() {
  // With no stage there is nothing to fight, so the button acts as the back button, which does its
  // own canMove check.
  if (!StageLoading::Instance()->StageConfig) return onBtnBackClick();
  if (!canMove) return;
  const TeamPrefs& lineup = *TeamPrefs::_()->curTeam();
  if (std::ssize(lineup.heroList) < TeamPrefs::kMembers) {
    return PopTipsPanel::Show(ExtentionNorra::ToI18n("Lineup_not_enough_cant_fight"), nullptr);
  }
  // Slots may be present with a null card, so the map's size would count too many.
  const auto assists =
      std::ranges::count_if(lineup.assistHeroList, [](const auto& slot) { return slot.second != nullptr; });
  // UpdateAssistInfo shows otherTeamInfo just when assists are open, so its state serves as that
  // test. With a maxAssist of 2 and one assist set, the dialog appears.
  if (otherTeamInfo->IsActiveSelf() && assists < Model()->maxAssist) {
    return DialogPanel::Show(ExtentionNorra::ToI18n("Assist_Exist_Empty"), ExtentionNorra::ToI18n("Fight_Directly"),
                             ExtentionNorra::ToI18n("Add_Assist"), Bind(this, &LineupPanel::OnRealReady), nullptr,
                             "LineupSkipDialog");
  }
  OnRealReady();
}

void LineupPanel::OnRealReady() {
  // A visit only to set the team ends here, so neither the battle callback nor the battle music
  // starts.
  if (onlySetTeam) {
    ClearOpenerFlags();
    Back();
    return;
  }
  if (OnFormateReady) OnFormateReady();
  const Handle<SoundManager> sound = SoundManager::Instance();
  if (!sound) return;
  sound->PlayMusic(BGM::Battle01);
  sound->PlayUISFX(UI::ui_battle_start);
}

// Enters the mode in which the next tap on a member names the captain. It needs a full team, as
// the battle does.
void LineupPanel::onBtnSetCaptainClick() {
  if (!canMove) return;
  if (std::ssize(TeamPrefs::_()->curTeam()->heroList) != TeamPrefs::kMembers) {
    return PopTipsPanel::Show(ExtentionNorra::ToI18n("Lineup_not_enough_cant_setcaptain"), nullptr);
  }
  isSetingCaptain = true;
  FreshMask();
}

void LineupPanel::LeaveCaptainMode() {
  isSetingCaptain = false;
  FreshMask();
}

// Brings the buttons, fingers and card marks in line with isSetingCaptain; call it after each
// change of that flag.
void LineupPanel::FreshMask() {
  btnSetCancle->Source()->SetActive(isSetingCaptain);
  btnSetCaptainMask->Source()->SetActive(isSetingCaptain);
  btnSetCaptain->Source()->SetActive(!isSetingCaptain);
  for (const Handle<LineupTeamPosition> position : *teamPositionList) {
    if (position->imgFinger) position->imgFinger->SetActive(isSetingCaptain && position->ShowFinger());
    const Handle<Transform> holder = position->transCard->Source()->GetTransform();
    for (const char* part :
         {"items#ItemBigCardLineup/lineup/imgDisposeType", "items#ItemBigCardLineup/lineup/captainEffect"}) {
      // The lookup by path may find nothing in a holder, and that mark is then skipped.
      if (const Handle<Transform> mark = holder->Find(part)) mark->GetGameObject()->SetActive(isSetingCaptain);
    }
  }
}

void LineupPanel::onClickHero(Handle<LineupTeamPosition> position) {
  // In captain mode any tap on a slot ends the mode, but only one on a slot with a card changes
  // the captain.
  if (isSetingCaptain) {
    if (position && position->GetCard()) {
      TeamPrefs::_()->ChangeTeamCaptain(position->GetCard());
      FreshTeam();
    }
    return LeaveCaptainMode();
  }
  // A card whose instanceID is -1 cannot be exchanged. An empty slot passes this check and goes on
  // with a null card, so that it can be filled.
  if (position->GetCard() && position->GetCard()->instanceID == -1) return;
  engine::Global<BattlePorts>().pickLineupCard(position->GetCard(), position->index, false);
}

void LineupPanel::onClickAssist(Handle<LineupAssistTeamPosition> position) {
  // The last argument tells the picker that the slot is an assist's; onClickHero passes false
  // there.
  engine::Global<BattlePorts>().pickLineupCard(position->GetCard(), position->index, true);
}

void LineupPanel::onChange(const CBEvent&) { FreshTeam(); }

void LineupPanel::onBtnBackClick() {
  if (PlayerResources::Instance()->IsFunctionLocked(FunctionID::FunctionID_LineupExit, true) || !canMove) return;
  ClearOpenerFlags();
  if (storyBreakCallback) {
    // Taken out of the member before closing, so that it runs from a local copy whatever Close
    // does to the panel, and cannot run a second time.
    const Action<> callback = std::exchange(storyBreakCallback, nullptr);
    Close();
    callback();
    return;
  }
  const Handle<CBBridgePanelBase> previous = Back();
  const StageConfig* stage = StageLoading::Instance()->StageConfig;
  // The wanted window is opened again only when going back lands on the battle map and the stage
  // is a wanted one.
  if (previous && previous->PanelName() == "BattleMapPanel" && stage &&
      RewardTaskDetailConfig::IsWantedStage(stage->id)) {
    CBGameUIManager::Instance()->OpenWindow("WantedPanel");
  }
}

void LineupPanel::OnNoWeaponClick(int position) {
  const Handle<LineupTeamPosition> member = teamPositionList->Item(position);
  if (!member || !member->GetCard()) return;
  // FreshTeam is passed along as the callback, so that changes made in the card window can be
  // redrawn here.
  engine::Global<BattlePorts>().openCardWindow(this, member->GetCard(), 1, Bind(this, &LineupPanel::FreshTeam));
}

void LineupPanel::OnCaptainFirstToggle(bool isAuto) { UtilNorra::WritePlayerPrefs("CaptainFirstTip", isAuto); }

void LineupPanel::FirstTipSetActive(bool active) {
  firstTip->SetActive(active);
  // Closing the tip is what a running tutorial is told about; opening it raises nothing.
  if (!active) RaiseGuide("firstTipInactive");
}

}  // namespace vorda
