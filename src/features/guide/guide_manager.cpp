/*
 * Keeps the big steps still to be played and decides which guide is on screen. OnTrigger asks the
 * held big steps whether they can show and opens the panel for the ready one with the lowest id;
 * StepNextGuide moves the current one on, and save events go to those whose start condition holds.
 * A big step that ends calls back into OnBigStepOver and leaves the map, so code that may end one
 * works on a copied list or its own shared pointer. The state outlives a login, so Init resets it
 * before the handlers are registered.
 */
#include "features/guide/guide_manager.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "engine/object/global.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "features/guide/guide_big_step.h"
#include "features/guide/guide_panel.h"
#include "player/player_resources.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

constexpr char kGuidePanel[] = "GuidePanel";

/// What each login adds to the overlay's lists of panels.
constexpr std::array<std::string_view, 3> kMutexPanels = {"UnlockPanel", "DailyCheckinPanel", "ActivityPanel"};

constexpr std::array<std::string_view, 13> kIgnorePanels = {"GuidePanel",
                                                            "StoryPanel",
                                                            "PopTipsPanel",
                                                            "TipsToolPanel",
                                                            "SeeSBRefreshPanel",
                                                            "BlackFadeOutPanel",
                                                            "BlackFadeInPanel",
                                                            "UnlockPanel",
                                                            "TaskNotifyPanel",
                                                            "PlayerNetWorkBusying",
                                                            "StageLoadingPanel",
                                                            "CollectTipsPanel",
                                                            "HeroFavorLvUpNotificationPanel"};

bool IsAmong(const auto& names, std::string_view name) { return std::ranges::find(names, name) != names.end(); }

Handle<GuidePanel> ShownPanel() {
  const Handle<CBGameUIManager> panels = CBGameUIManager::Instance();
  return panels ? panels->GetPanel<GuidePanel>() : nullptr;
}

Handle<GuidePanel> OpenGuidePanel() {
  const Handle<CBGameUIManager> panels = CBGameUIManager::Instance();
  return panels ? panels->OpenWindow<GuidePanel>(true, false, nullptr) : nullptr;
}

}  // namespace

void GuideManager::Init(const std::vector<Game::IntPairWrap>& guideSteps, bool initTaskFinish) {
  // A later login appends them again; only membership is ever tested.
  _mutexPanels.insert(_mutexPanels.end(), kMutexPanels.begin(), kMutexPanels.end());
  _ignorePanels.insert(_ignorePanels.end(), kIgnorePanels.begin(), kIgnorePanels.end());
  // What the last login left on screen belongs to it: a restriction kept in force would lock every panel of this one,
  // and the kept touch records name objects that are gone.
  _currentGuideConf = nullptr;
  _canvasGroupBackup.clear();
  _specialUI = nullptr;
  _specialUIStatus = CanvasGroupStatus::None;
  _isBlockTouch = false;
  _preTriggerPanel.reset();
  InitGuideStep(guideSteps);
  InitTaskFinish = initTaskFinish;
  if (IsGuideOver()) return;
  // Drops the handlers of an earlier login first, so that one event is not handled twice.
  Over();
  RegisterHandlers();
}

void GuideManager::InitGuideStep(const std::vector<Game::IntPairWrap>& guideSteps) {
  _todoBigSteps.clear();
  _triggerList.clear();
  std::vector<const GuideBigStepConfig*> rows;
  for (const GuideBigStepConfig* row : GuideBigStepConfig::_()->Rows()) rows.push_back(row);
  // Stored from the last row to the first: later walks run in that order.
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    _todoBigSteps[(*row)->ID] = std::make_shared<GuideBigStep>(*row);
  }
  for (const Game::IntPairWrap& saved : guideSteps) {
    // The pointer from Find keeps the big step alive if InitServerSubStep finds it finished and
    // its entry is erased meanwhile. Saved ids without an entry are skipped.
    if (const std::shared_ptr<GuideBigStep> bigStep = Find(saved.Key)) bigStep->InitServerSubStep(saved.Value);
  }
}

void GuideManager::RegisterHandlers() {
  WorldEvent::RegisterEvent(EventConfig::GUIDE_TRIGGER_EVENT, &GuideManager::OnTrigger);
  WorldEvent::RegisterEvent(EventConfig::GUIDE_TRIGGER_CANCEL_EVENT, &GuideManager::OnTriggerCancel);
  WorldEvent::RegisterEvent(EventConfig::GUIDE_SAVE_EVENT, &GuideManager::OnSaveEvent);
}

void GuideManager::Over() {
  WorldEvent::UnRegisterEvent(EventConfig::GUIDE_TRIGGER_EVENT, &GuideManager::OnTrigger);
  WorldEvent::UnRegisterEvent(EventConfig::GUIDE_TRIGGER_CANCEL_EVENT, &GuideManager::OnTriggerCancel);
  WorldEvent::UnRegisterEvent(EventConfig::GUIDE_SAVE_EVENT, &GuideManager::OnSaveEvent);
}

std::shared_ptr<GuideBigStep> GuideManager::Find(int bigStepID) {
  const auto& steps = _todoBigSteps;
  const auto found = steps.find(bigStepID);
  return found == steps.end() ? nullptr : found->second;
}

bool GuideManager::IsGuideOver() { return _todoBigSteps.empty(); }

bool GuideManager::IsBigStepOver(int bigStepID) {
  const std::shared_ptr<GuideBigStep> bigStep = Find(bigStepID);
  // An id without an entry counts as over, whether its big step has ended or the table lacks it.
  return !bigStep || bigStep->IsOver();
}

void GuideManager::OnServerNtf(const Game::IntPairWrap& data) {
  // Records how far the server is, which SendSaveMsg compares with; the player's own position does
  // not move.
  if (const std::shared_ptr<GuideBigStep> bigStep = Find(data.Key)) bigStep->ServerSubStepID = data.Value;
}

bool GuideManager::IsTempLock(int funcId, std::string& lockTips) {
  for (const auto& [id, bigStep] : _todoBigSteps) {
    if (bigStep->IsTempLock(funcId, lockTips)) return true;
  }
  return false;
}

GuideBigStepConfig::WorldDayNight GuideManager::WorldDayNight() {
  const auto& steps = _todoBigSteps;
  // The lowest id alone decides: with big steps 3 and 5 left and 3 not started, the result is None
  // even if 5 has a setting.
  const auto lowest = std::ranges::min_element(steps, {}, [](const auto& entry) { return entry.first; });
  return lowest == steps.end() ? GuideBigStepConfig::WorldDayNight::None : lowest->second->WorldDayNight();
}

bool GuideManager::IsShowing() {
  const Handle<GuidePanel> panel = ShownPanel();
  return panel && panel->Source() && panel->Source()->IsActiveInHierarchy();
}

const GuideConfig* GuideManager::CurrentGuideConf() { return _currentGuideConf; }

void GuideManager::SetCurrentGuideConf(const GuideConfig* conf) { _currentGuideConf = conf; }

void GuideManager::RaiseTrigger(TriggerType type, std::string param, Handle<engine::GameObject> paramGO) {
  if (IsGuideOver()) return;
  WorldEvent::Dispatcher(EventConfig::GUIDE_TRIGGER_EVENT, Any(GuideTrigger(type, std::move(param), paramGO)));
}

void GuideManager::RaiseTriggerCancel(std::string param) {
  if (IsGuideOver()) return;
  // Sent as an InitOver trigger, since OnTriggerCancel ignores other types.
  WorldEvent::Dispatcher(EventConfig::GUIDE_TRIGGER_CANCEL_EVENT,
                         Any(GuideTrigger(TriggerType::InitOver, std::move(param))));
}

void GuideManager::RaiseSave(SaveCondition condition, int32_t param) {
  if (IsGuideOver()) return;
  WorldEvent::Dispatcher(EventConfig::GUIDE_SAVE_EVENT, Any(GuideSaveEvent{condition, param}));
}

void GuideManager::RaiseStageSave(int32_t stageID) {
  WorldEvent::Dispatcher(EventConfig::GUIDE_SAVE_EVENT, Any(GuideSaveEvent{SaveCondition::Stage, stageID}));
}

void GuideManager::OnTrigger(const CBEvent& evt) {
  const GuideTrigger trigger = evt.Body.Get<GuideTrigger>();
  if (trigger.triggerType == TriggerType::NewPanel) {
    // A panel can be in both lists: UnlockPanel closes the guide here and then returns at the next
    // test, so no new guide is chosen for it.
    if (IsAmong(_mutexPanels, trigger.param)) CloseGuide();
    if (IsIgnorePanel(trigger.param)) return;
    if (_isBlockTouch) OnNewPanel(trigger.param);
  }
  // Recorded before the returns below, so HasTrigger and GetTriggerGameObject know the target
  // later even if no guide can show now.
  if (trigger.triggerType == TriggerType::InitOver && !trigger.param.empty()) _triggerList.push_back(trigger);
  if (PlayerResources::Instance()->CanUnseal()) return;
  const std::shared_ptr<GuideBigStep> chosen = ChooseBigStep(trigger);
  if (!chosen) {
    CloseGuide();
    return;
  }
  const GuideConfig* current = chosen->CurrentSubStepConfig();
  if (IsShowing() && CurrentGuideConf() == current) return;
  // Set after the choice, so CanShowGuide has compared with the panel of an earlier trigger;
  // StepNextGuide passes on the new one.
  if (trigger.triggerType == TriggerType::NewPanel) _preTriggerPanel = trigger.param;
  ShowGuide(current);
}

std::shared_ptr<GuideBigStep> GuideManager::ChooseBigStep(const GuideTrigger& trigger) {
  std::vector<std::shared_ptr<GuideBigStep>> steps;
  // A copy, because CanShowGuide can end a big step and erase it from the map during the walk.
  for (const auto& [id, bigStep] : _todoBigSteps) steps.push_back(bigStep);
  std::shared_ptr<GuideBigStep> chosen;
  // Every big step is asked, since asking may end one.
  for (const std::shared_ptr<GuideBigStep>& bigStep : steps) {
    if (!bigStep->CanShowGuide(&trigger, _preTriggerPanel)) continue;
    // The lowest id wins, whatever the order of the walk: if 7 and 4 are both ready, 4 is chosen.
    if (!chosen || bigStep->Config()->ID < chosen->Config()->ID) chosen = bigStep;
  }
  return chosen;
}

void GuideManager::OnNewPanel(const std::string& panelName) {
  const Handle<CBGameUIManager> panels = CBGameUIManager::Instance();
  if (panels) DisableUITouch(panels->GetPanel(panelName), "");
}

bool GuideManager::IsIgnorePanel(const std::string& panelName) { return IsAmong(_ignorePanels, panelName); }

void GuideManager::OnTriggerCancel(const CBEvent& evt) {
  const std::optional<GuideTrigger> trigger = evt.Body.As<GuideTrigger>();
  if (!trigger || trigger->triggerType != TriggerType::InitOver || trigger->param.empty()) return;
  // Removes all records of that target, since one announced twice is listed twice.
  std::erase_if(_triggerList, [&](const GuideTrigger& entry) { return entry.param == trigger->param; });
}

bool GuideManager::HasTrigger(const std::string& param) {
  return std::ranges::find(_triggerList, param, &GuideTrigger::param) != _triggerList.end();
}

Handle<engine::GameObject> GuideManager::GetTriggerGameObject(const GuideConfig* conf) {
  const std::vector<GuideTrigger>& announced = _triggerList;
  for (size_t i = 0; i < conf->TriggerType.size(); ++i) {
    if (conf->TriggerType[i] != TriggerType::InitOver) continue;
    // Newest first, so that a target announced again takes precedence over its older object;
    // records without an object are passed over.
    for (auto entry = announced.rbegin(); entry != announced.rend(); ++entry) {
      if (entry->param == conf->TriggerParam[i] && entry->paramGO) return entry->paramGO;
    }
  }
  return nullptr;
}

void GuideManager::ShowGuide(const GuideConfig* conf) {
  if (!conf) return;
  // Set even if nothing is opened below: StepNextGuide takes the sub-step from here, also for a
  // lone NowAndNoBlock, which opens no panel.
  SetCurrentGuideConf(conf);
  if (conf->TriggerType.size() == 1 && conf->TriggerType[0] == TriggerType::NowAndNoBlock) return;
  Handle<engine::GameObject> target = GetTriggerGameObject(conf);
  const Handle<GuidePanel> shown = ShownPanel();
  if (shown && shown->IsShowing(conf)) return;
  // The path is a fallback for a target that was not announced with an object.
  if (!target && !conf->ClickObjPath.empty()) target = engine::Scenes::FindObject(conf->ClickObjPath);
  // With no story, images or target there is nothing to show, so it returns before
  // StartSpecialTouch can run.
  if (conf->GuideStory.empty() && conf->GuideImages.empty() && !target) return;
  if (conf->IsForceClick) StartSpecialTouch(target);
  const Handle<GuidePanel> panel = OpenGuidePanel();
  if (!panel) {
    CloseGuide();
    return;
  }
  panel->Show(conf, target);
}

void GuideManager::CloseGuide() {
  if (IsShowing()) CBGameUIManager::Instance()->CloseWindow(kGuidePanel);
  // Runs even if no panel is shown: ShowGuide relies on this when the panel fails to open after
  // StartSpecialTouch. The current conf is kept.
  EndSpecialTouch();
}

void GuideManager::StepNextGuide(bool isBroken) {
  const GuideConfig* conf = CurrentGuideConf();
  // EndSpecialTouch runs when there is no current guide, the row asks for it or the guide was
  // broken off; otherwise RestoreSpecialUITouch runs instead.
  if (!conf || conf->IsCloseTouchMaskImmediately || isBroken) {
    EndSpecialTouch();
  } else {
    RestoreSpecialUITouch();
  }
  if (!conf) return;
  const std::shared_ptr<GuideBigStep> bigStep = Find(conf->BigStepConfig->ID);
  if (!bigStep) return;
  bigStep->StepNextGuide(false);
  // An unchanged id means a loop or a sub-step still waiting to be saved, so nothing new is shown.
  // Otherwise the successor is tried at once with _triggerNow, without waiting for an event.
  if (bigStep->CurrentGuideID() != conf->ID && bigStep->CanShowGuide(&_triggerNow, _preTriggerPanel)) {
    ShowGuide(bigStep->CurrentSubStepConfig());
  }
  // The current conf is read again because the calls above may have replaced it; a guide of
  // another big step stays open.
  if (bigStep->IsOver() && CurrentGuideConf()->BigStepConfig == bigStep->Config()) CloseGuide();
}

void GuideManager::OnSaveEvent(const CBEvent& evt) {
  _tmpTodoBigSteps.clear();
  // The list is settled before the first handler runs: a big step that becomes ready because this
  // event ends another one does not receive the event.
  for (const auto& [id, bigStep] : _todoBigSteps) {
    if (bigStep->CheckStartCondition()) _tmpTodoBigSteps.push_back(bigStep);
  }
  // A copy, since handling may end big steps; and the handlers may save again, which refills the scratch list.
  const std::vector<std::shared_ptr<GuideBigStep>> started = _tmpTodoBigSteps;
  for (const std::shared_ptr<GuideBigStep>& bigStep : started) bigStep->OnSaveEvent(evt);
}

void GuideManager::OnBigStepOver(int bigStepID) {
  // SetIsOver can report the same big step more than once; erasing a missing id does nothing.
  _todoBigSteps.erase(bigStepID);
  // With this cleared, OnTrigger stops passing new panels to OnNewPanel.
  _isBlockTouch = false;
  _preTriggerPanel.reset();
}

}  // namespace vorda
