/*
 * Runs the battle screen: a paged picture guide, the hero heads with their bars, and the main
 * panel with stage texts, countdown, wave banners, operation tips, hero lines and autopilot. The
 * main panel reads the running stage through CurrentStage and follows its progress through Herald
 * events, which it hears between OnShow and OnHide; the cut-in events are heard from OnReady until
 * OnDispose. A wave start leads either straight to a hero line or to a timed banner that ends with
 * one. While a banner is up, a shared flag keeps the pause view from opening.
 */
#include "battle/hud/battle_panel.h"

#include <cmath>

#include "assets/pictures.h"
#include "battle/actors/glados.h"
#include "battle/actors/zaku.h"
#include "battle/content/character_config.h"
#include "battle/engine/festra_engine.h"
#include "battle/herald/herald.h"
#include "battle/hud/detail/running_stage.h"
#include "battle/hud/head_hp_bars.h"
#include "battle/hud/pause_info.h"
#include "battle/hud/skill_action_cell.h"
#include "battle/numeric/unit.h"
#include "battle/stage/battle_show_panel.h"
#include "battle/stage/skill_action_template.h"
#include "battle/stage/stage_status.h"
#include "battle/stage/team_prefs.h"
#include "core/events/world_event.h"
#include "core/touch/c_event_touch_distrubtion.h"
#include "core/util/collections.h"
#include "core/util/preferences.h"
#include "design/cards/card_config.h"
#include "design/cards/skill_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/global_design_config.h"
#include "design/stages/stage_config.h"
#include "engine/anim/animator.h"
#include "engine/object/time.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/toggle.h"
#include "platform/sound/sound_manager.h"
#include "player/card.h"
#include "player/function_ids.h"
#include "player/player_resources.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/bridges/cb_bridge_label.h"
#include "ui/framework/bridges/cb_effect_view.h"
#include "ui/framework/bridges/image_bridges.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {

namespace {
using Herald::LorkeEventType;

using detail::CurrentStage;

bool IsSpecialBattle() {
  const auto stage = CurrentStage();
  return stage && stage->isSpecialBattle;
}

// An id without a row in the stage table counts as not Tokoyo.
bool IsTokoyoStage(int stageId) {
  const StageConfig* row = StageConfig::Instance()->GetData(stageId);
  return row && std::ranges::count(BattlePanel::kTokoyoChapters, row->chapterID) > 0;
}
}  // namespace

// The picture guide.

void BattleTipsPanel::Show(Action<> onClosedCallback) {
  // Over the screen that opens it, which stays open.
  const Handle<BattleTipsPanel> panel = CBGameUIManager::Instance()->OpenWindow<BattleTipsPanel>(false);
  if (!panel) return;
  // Drops the callback of an earlier opening, which would otherwise run again when this one
  // closes.
  panel->m_onCloseActon.Clear();
  if (onClosedCallback) panel->m_onCloseActon.Add(std::move(onClosedCallback));
}

void BattleTipsPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  showHelpMaxIndex = GlobalDesignConfig::BattleImgTipsCount;
  hideHelpCanvas->AddClickEvent(Bind(this, &BattleTipsPanel::OnNextClicked));
}

void BattleTipsPanel::OnShow() {
  CBBridgePanelBase::OnShow();
  // The index names the next picture to show, so the call below shows picture 1 and leaves it at
  // 2. With three pictures, two clicks show 2 and 3, and the third click finds 4 above the maximum
  // and closes the guide.
  showHelpIndex = 1;
  OnNextClicked();
}

void BattleTipsPanel::OnNextClicked() {
  if (showHelpIndex > showHelpMaxIndex) {
    // Closing may take the panel with it.
    const engine::UiEvent onClose = m_onCloseActon;
    Close();
    // Raised after Close, so the callback runs once the guide has been told to close.
    onClose.Raise();
    return;
  }
  // The path pattern is a run-time value, hence fmt::runtime, which skips the compile-time format
  // check.
  UtilGame::ShowImage(helpImage, fmt::format(fmt::runtime(helpPath), showHelpIndex));
  ++showHelpIndex;
}

// A hero's head.

void BattleHeroHeadCell::onActive() {
  CBItemCell::onActive();
  for (const Handle<CBBridgeTextue>& buff : {buff1, buff2, buff3}) buff->SetActive(false);
  SetActiveUpdate(true);
}

void BattleHeroHeadCell::onTemplate(const Handle<Zaku>& v) {
  // A hero without info leaves the picture as it was.
  if (v && v->thisInfo) {
    UtilGame::ShowImage(head->Textue(), fmt::format("UIMain/Img/Head/{0}_head", v->thisInfo->characterName));
  }
}

void BattleHeroHeadCell::onUpdate() {
  const Handle<Zaku> hero = Template();
  // The bars are read afresh on each update; with no hero or no unit they keep their last fill.
  if (!hero || !hero->unit()) return;
  _hp->SetFillAmount(hero->unit()->hp.FillRate());
  _mp->SetFillAmount(hero->unit()->mp.FillRate());
}

void BattleHeroHeadCell::SetIsCaptain(bool isCaptain) { captain->SetActive(isCaptain); }

// The battle panel.

void BattlePanel::OnReady() {
  CBBridgePanelBase::OnReady();
  if (const Handle<FestraEngine> engine = FestraEngine::gameEngineBehaviour) {
    // Looked up before ReadyAutoPilot, because setting the toggle there can lead to
    // OnAutoPilotToggle, which switches glados. Without an engine it stays null, and the toggle
    // handler allows for that.
    glados = engine->GetComponent<Glados>();
  }
  pause->AddClickEvent(Bind(this, &BattlePanel::OnPause));
  pause->SetVisible(PlayerResources::Instance()->IsHeadStoryOver());
  animator = Source()->GetComponent<engine::Animator>();
  ReadyAutoPilot();
  ShowSkillHelp();
  // The help button's state depends on these two, so they stay registered while the panel is
  // hidden, unlike the stage events.
  WorldEvent::RegisterEvent(EventConfig::BATTLE_CUTIN_SHOW, Bind(this, &BattlePanel::OnBattleCutInShowCallback));
  WorldEvent::RegisterEvent(EventConfig::BATTLE_CUTIN_HIDE, Bind(this, &BattlePanel::OnBattleCutInHideCallback));
}

void BattlePanel::ReadyAutoPilot() {
  const Handle<FestraEngine> engine = FestraEngine::gameEngineBehaviour;
  const auto stage = CurrentStage();
  // Added ahead of the early returns, so a toggle that is still locked answers a click with the
  // tip.
  autopilot->onValueChanged.Add(Bind(this, &BattlePanel::OnAutoPilotToggle));
  // Without a stage, or in a test battle, the toggle keeps the state it was built with.
  if (!stage || (engine && engine->isTest)) return;
  if (stage->isSpecialBattle) {
    autopilot->GetGameObject()->SetActive(false);
    return;
  }
  PlayerResources& player = *PlayerResources::Instance();
  if (!player.IsFunctionOpen(FunctionID::FunctionID_AutoFight)) {
    if (const Handle<engine::Image> look = autopilot->GetComponentInChildren<engine::Image>()) {
      // Greys the toggle but leaves it clickable; OnAutoPilotToggle then explains that the
      // function is closed.
      look->SetMaterial(player.Gray());
    }
    return;
  }
  // In a Tokoyo stage the player's IsTokoyoAuto flag turns autopilot on whatever the saved setting
  // says; otherwise the saved setting decides.
  const bool isAuto =
      player.IsTokoyoAuto && IsTokoyoStage(stage->stageId) ? true : UtilNorra::ReadPlayerPrefs<bool>(kFightAutoKey);
  autopilot->SetIsOn(isAuto);
}

void BattlePanel::OnShow() {
  CBBridgePanelBase::OnShow();
  // Switched off while the panel is shown; OnHide switches it back on, so the two must stay
  // paired.
  CEventTouchDistrubtion::SetEnabled(false);
  const auto stage = CurrentStage();
  // Without a status the two texts keep what they showed; OnStageStart fills them when the stage
  // begins.
  if (stage && stage->status) {
    levelInfo->SetText(stage->status->stageName);
    round->SetText(stage->status->Progress());
  }
  waveInfo->SetActive(false);
  InitBattleChildPanels();
  SetActiveFixedUpdate(true);
  SetActiveUpdate(true);
  UpdateLimitTime();
  ListenToStage(true);
  WorldEvent::RegisterEvent(EventConfig::UPDATE_BATTLE_OPERATION_TIPS,
                            Bind(this, &BattlePanel::OnUpdateBattleOperationTips));
}

void BattlePanel::OnHide() {
  CEventTouchDistrubtion::SetEnabled(true);
  ListenToStage(false);
  // Has to name the same event and method as the registration in OnShow.
  WorldEvent::UnRegisterEvent(EventConfig::UPDATE_BATTLE_OPERATION_TIPS,
                              Bind(this, &BattlePanel::OnUpdateBattleOperationTips));
  CBBridgePanelBase::OnHide();
}

// One table serves both adding and removing, so an event added here is also dropped on hide.
void BattlePanel::ListenToStage(bool listen) {
  const std::pair<LorkeEventType, Herald::Handler> handlers[] = {
      {LorkeEventType::OnStageStart, Bind(this, &BattlePanel::OnStageStart)},
      {LorkeEventType::OnStageFinish, Bind(this, &BattlePanel::OnStageFinish)},
      {LorkeEventType::OnStageWaveStart, Bind(this, &BattlePanel::OnStageWaveStart)},
      {LorkeEventType::OnStageWaveFinish, Bind(this, &BattlePanel::OnStageWaveFinish)},
      {LorkeEventType::OnShowEmergency, Bind(this, &BattlePanel::OnShowEmergency)}};
  for (const auto& [type, handler] : handlers) {
    if (listen) {
      Herald::AddListener(type, handler);
      continue;
    }
    // A battle that has ended has dropped its listeners already.
    try {
      // Each removal has its own try, so one missing listener does not keep the others from being
      // removed.
      Herald::RemoveListener(type, handler);
    } catch (const Herald::ListenerException&) {
    }
  }
}

void BattlePanel::OnDispose() {
  WorldEvent::UnRegisterEvent(EventConfig::BATTLE_CUTIN_SHOW, Bind(this, &BattlePanel::OnBattleCutInShowCallback));
  WorldEvent::UnRegisterEvent(EventConfig::BATTLE_CUTIN_HIDE, Bind(this, &BattlePanel::OnBattleCutInHideCallback));
  CBBridgePanelBase::OnDispose();
}

void BattlePanel::onUpdate() {
  CBBridgePanelBase::onUpdate();
  UpdateLimitTime();
}

void BattlePanel::InitBattleChildPanels() {
  CBGameUIManager& ui = *CBGameUIManager::Instance();
  // Both banners are opened ahead and hidden, so a wave start merely has to make one visible. A
  // window that failed to open stays null, and ShowBanner copes with that.
  m_warnningPanel = ui.OpenWindow<BattleWarnningPanel>();
  if (m_warnningPanel) m_warnningPanel->SetVisible(false);
  m_bonusPanel = ui.OpenWindow<BattleBonusPanel>();
  if (m_bonusPanel) m_bonusPanel->SetVisible(false);
  if (const Handle<BattleShowPanel> show = ShowPanel()) show->SetVisible(false);
}

// Opens the panel on first need and keeps it. If opening fails, null is returned and the next call
// tries again.
Handle<BattleShowPanel> BattlePanel::ShowPanel() {
  if (m_showPanel) return m_showPanel;
  m_showPanel = CBGameUIManager::Instance()->OpenWindow<BattleShowPanel>(false, false);
  if (m_showPanel) m_showPanel->SetVisible(false);
  return m_showPanel;
}

// The operation tips.

void BattlePanel::ShowSkillHelp() {
  if (IsSpecialBattle()) {
    toggleCanvas->SetActive(false);
    return;
  }
  toggleCanvas->SetActive(FestraEngine::OperationTips);
  // The tips are filled once. If the option is off when the panel gets ready, filling waits for an
  // update event that finds it on.
  if (!FestraEngine::OperationTips || operationTipsInit) return;
  FillOperationTips();
}

void BattlePanel::FillOperationTips() {
  std::vector<const CardConfig*> team;
  for (const std::shared_ptr<Card>& card : TeamPrefs::_()->curTeam()->heroList) {
    // Empty slots are skipped, so the tips close up: a team of A, nothing, B gives A the first
    // place and B the second.
    if (card && card->config) team.push_back(card->config);
  }
  const Handle<Transform> overlay = toggleCanvas->GetTransform();
  if (square.empty()) {
    // The nodes are numbered from 1 and the team from 0, hence the n - 1 below.
    for (int n = 1; n <= std::ssize(team); ++n) {
      const Handle<Transform> image = overlay->Find(fmt::format("bg/bg{0}/square", n));
      // A missing node still adds a null entry, so that square[i] keeps matching team[i].
      square.push_back(image ? image->GetComponent<engine::Image>() : nullptr);
      const Handle<Transform> role = overlay->Find(fmt::format("bg/squareTxt{0}", n));
      if (role) role->GetComponent<engine::Text>()->SetText(team[n - 1]->DisposeType());
    }
  }
  for (int i = 0; i < std::min(std::ssize(team), std::ssize(square)); ++i) {
    if (!square[i]) continue;
    if (const SkillConfig* skill = SkillConfig::Instance()->GetData(team[i]->squareskillid)) {
      UtilGame::ShowImage(square[i], skill->icon);
    }
    // The parent holds the whole entry for this hero, so it is the parent that gets shown, even
    // when the skill has no row and the icon is unchanged.
    square[i]->GetTransform()->Parent()->GetGameObject()->SetActive(true);
  }
  if (const Handle<Transform> button = overlay->Find("bg/Button")) {
    // Stays null when the layout has no such button, which is why the cut-in handlers test it.
    m_helpTipsBtn = AddView<CBBridgeButton>(button->GetGameObject());
    m_helpTipsBtn->AddClickEvent(Bind(this, &BattlePanel::OnHelpTipsBtnClicked));
  }
  operationTipsInit = true;
}

void BattlePanel::OnUpdateBattleOperationTips(const CBEvent&) { ShowSkillHelp(); }

void BattlePanel::OnHelpTipsBtnClicked() {
  // The returned action is kept and run when the guide closes, so it has to be stored before the
  // guide opens.
  m_pauseAction = FestraEngine::PauseTheGame();
  BattleTipsPanel::Show(Bind(this, &BattlePanel::OnBattleTipsPanelClosed));
}

void BattlePanel::OnBattleTipsPanelClosed() {
  // Empties the member before calling the action, so a second close finds nothing to run.
  if (m_pauseAction) std::exchange(m_pauseAction, nullptr)();
}

void BattlePanel::OnBattleCutInShowCallback(const CBEvent&) {
  // From here until the hide event the guide cannot be opened with this button.
  if (m_helpTipsBtn) m_helpTipsBtn->GetButton()->SetInteractable(false);
}

void BattlePanel::OnBattleCutInHideCallback(const CBEvent&) {
  if (m_helpTipsBtn) m_helpTipsBtn->GetButton()->SetInteractable(true);
}

// The time left.

void BattlePanel::UpdateLimitTime() {
  m_timeElapsed += engine::Time::Delta();
  if (m_timeElapsed < m_timeInterval) return;
  // Subtracts the interval instead of resetting to 0, so the excess carries over: with an interval
  // of 0.5, an age of 0.6 leaves 0.1 towards the next refresh. A long frame still gives one
  // refresh per call.
  m_timeElapsed -= m_timeInterval;
  // Emptied first, so a stage without a limit shows no time.
  limitTime->SetText("");
  const auto stage = CurrentStage();
  if (!stage || !stage->limitOpen) return;
  // The time left runs below 0 when the limit is reached; as unsigned seconds that would read as millions of minutes.
  const auto seconds = static_cast<uint32_t>(std::max(0.0f, std::ceil(stage->limitTimes)));
  // The seconds were rounded up, so 12.3 shows as 13 and 0.2 still as 1; the text reaches 0 when
  // no time is left.
  limitTime->SetText(std::string(m_timeStrTools->FormatTime(seconds)));
}

// The stage's events.

void BattlePanel::OnStageStart(StageContext ctx) {
  if (!ctx.StageStatus) return;
  round->SetText(ctx.StageStatus->Progress());
  levelInfo->SetText(ctx.StageStatus->stageName);
}

void BattlePanel::OnStageWaveStart(StageContext ctx) {
  if (!ctx.StageStatus) return;
  const StageStatus& status = *ctx.StageStatus;
  round->SetText(status.Progress());
  // With a total of 3 and a trigger wave of 2, wave 1 goes straight to a hero line, wave 2 shows
  // the bonus banner, and wave 3 brings the time effect and the warning. An index above the total
  // does nothing beyond the round text.
  const int w = status.waveindex;
  const int t = status.totalwave;
  if (w < t) {
    waveInfo->SetTemplate(ctx.StageStatus);
    if (w != status.triggerWaveIndex) {
      PlayHeroLines();
      return;
    }
    // The hero line is left to ShowBanner, which plays it when the banner goes.
    ShowBanner(m_bonusPanel, kBonusSeconds);
  } else if (w == t) {
    FestraEngine::CreateTimeEffect(kLastWaveScale, kLastWaveSeconds);
    ShowBanner(m_warnningPanel, kLastWaveSeconds);
  }
}

void BattlePanel::ShowBanner(Handle<CBBridgePanelBase> banner, float seconds) {
  if (banner) banner->SetVisible(true);
  SoundManager::Instance()->PlayMusic(BGM::boss01, 0, 0);
  // OnPause does nothing while this is set. The flag, the music and the closing hero line do not
  // depend on the banner window existing.
  isWarningDisplaying = true;
  // The lambda holds its own copy of the banner handle, because it runs after this call has
  // returned.
  FestraEngine::DelayedCall(seconds, Bind(this, [this, banner] {
                              if (banner) banner->SetVisible(false);
                              isWarningDisplaying = false;
                              PlayHeroLines();
                            }));
}

void BattlePanel::OnStageWaveFinish(StageContext) {}

void BattlePanel::OnStageFinish(StageContext) {
  if (animator) animator->Play("BattlePanelFadeOut");
  if (const Handle<FestraEngine> engine = FestraEngine::gameEngineBehaviour) engine->blockApplyEnabled = false;
  // Bars each hero still present from using skills once the stage is over.
  for (const Handle<Zaku>& hero : FestraEngine::heroList) {
    if (hero) hero->EnableSkill = false;
  }
}

void BattlePanel::OnShowEmergency(StageContext) {
  // The first event reveals the notice and the next one plays its hide animation.
  if (emergencyActive) {
    emergency->Play("hide");
    return;
  }
  emergencyActive = true;
  emergency->GetGameObject()->SetActive(true);
  const auto stage = CurrentStage();
  // Without a stage the key ends in -1.
  emergency_txt->SetText(ToI18n(fmt::format("emergencyType_{0}", stage ? stage->actionType : -1)));
}

// Hero lines.

void BattlePanel::PlayHeroLines() {
  const std::vector<Handle<Zaku>>& heroes = FestraEngine::heroList;
  if (heroes.empty()) return;
  // The list is built on the first line of the battle. The test of the count keeps a team that
  // gave no ids from being gone through again on later calls.
  if (m_listHeroPaintingIDs.empty() && m_playHeroLinesCount == 0) {
    m_listHeroPaintingIDs.reserve(3);
    for (int i = 0; i < std::ssize(heroes); ++i) {
      if (!heroes[i] || !heroes[i]->card) continue;
      const int id = heroes[i]->card->PaintingID();
      if (i == FestraEngine::captain) {
        // The captain goes to the front and the others keep their order: ids 11, 12 and 13 with
        // the captain at index 1 give 12, 11, 13.
        m_listHeroPaintingIDs.insert(m_listHeroPaintingIDs.begin(), id);
      } else {
        m_listHeroPaintingIDs.push_back(id);
      }
    }
  }
  const int count = std::ssize(m_listHeroPaintingIDs);
  // A script may set the count below nothing, which reads no line before the list and takes a random one as past it.
  const bool inList = m_playHeroLinesCount >= 0 && m_playHeroLinesCount < count;
  // The first calls go through the list in order, so each hero speaks once; after that a random
  // one is taken. Without ids the value is 0.
  const int id = inList      ? m_listHeroPaintingIDs[m_playHeroLinesCount]
                 : count > 0 ? ExtentionBase::GetRandom(m_listHeroPaintingIDs)
                             : 0;
  if (const Handle<BattleShowPanel> show = ShowPanel()) show->PlayLinesEffect(id);
  // Counts the turn even if the panel could not be opened.
  ++m_playHeroLinesCount;
}

// Controls.

void BattlePanel::OnPause() {
  const auto stage = CurrentStage();
  // A finished stage or a banner on screen makes the button do nothing.
  if ((stage && stage->finished) || isWarningDisplaying) return;
  pauseInfo->SetActive(true);
}

void BattlePanel::OnAutoPilotToggle(bool isAuto) {
  if (!PlayerResources::Instance()->IsFunctionOpen(FunctionID::FunctionID_AutoFight)) {
    PopTipsPanel::Show(ToI18n("BattleAutoPlayOff"), nullptr);
    // Leaves before the setting is written, so clicks on a locked toggle do not change the saved
    // choice.
    return;
  }
  if (glados) glados->SetEnabled(isAuto);
  if (isAuto) {
    AutoPilotEffect->PlayEffect(kAutoPilotEffect, 0);
  } else {
    AutoPilotEffect->StopEffect();
  }
  // Read back by ReadyAutoPilot when the next battle panel gets ready.
  UtilNorra::WritePlayerPrefs(kFightAutoKey, isAuto);
}

void BattlePanel::UpdateDropInfo(int coin, int box) {
  // Both numbers are shown as given and replace the old ones, so the caller passes totals, not
  // gains.
  coinTxt->SetText(std::to_string(coin));
  boxTxt->SetText(std::to_string(box));
}

}  // namespace vorda
