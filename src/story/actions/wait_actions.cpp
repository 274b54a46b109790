/*
 * Runs story steps that hold the story until time passes, a callback arrives, an event names the
 * right screen, or there is nothing to wait for. Their onStart sets the wait up, and the step ends
 * once `_isComplete` is set, whether by onStart itself, by onUpdate or by a bound callback. The
 * steps act on the story panel in `_owner`, hiding or moving parts of it while they run.
 */
#include "story/actions/wait_actions.h"

#include "design/home/task_configs.h"
#include "engine/object/global.h"
#include "engine/object/time.h"
#include "engine/ui/rect_transform.h"
#include "home/incidents/incident_mgr.h"
#include "player/player_resources.h"
#include "story/panels/night_talk_panel.h"
#include "story/panels/story_panel.h"
#include "story/ports.h"
#include "story/runner/c_process.h"
#include "story/runner/c_story_model.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {

void ClockAction::onStart() {
  CActionBaseOf::onStart();
  elapsed = 0;
}

void ClockAction::onUpdate() {
  elapsed += engine::Time::Delta();
  // The comparison is strict, so a delay of 0 still waits for the first update with a positive
  // frame time.
  if (elapsed > realMeta().delay) _isComplete = true;
}

void MoveTalkAction::onStart() {
  CActionBaseOf::onStart();
  panel = _owner;
  elapsed = 0;
  const Handle<engine::RectTransform> box = panel->talkRoot->GetRectTransform();
  // A move time of 0 would divide by zero below, so such a step ends at once and onComplete puts
  // the box in place.
  if (realMeta().moveTime != 0) {
    const float height = box->GetRect().height;
    box->SetAnchoredPosition({0, -height});
    // Units per second: a box 200 high with a move time of 0.5 starts at y -200 and rises at 400,
    // so a frame of 0.1 s lifts it by 40.
    speed = (Vector2(0, 0) - Vector2(0, -height)) / realMeta().moveTime;
  } else {
    _isComplete = true;
  }
  panel->talkRoot->Active();
}

void MoveTalkAction::onUpdate() {
  const float delta = engine::Time::Delta();
  elapsed += delta;
  const Handle<engine::RectTransform> box = panel->talkRoot->GetRectTransform();
  box->SetAnchoredPosition(box->AnchoredPosition() + speed * delta);
  if (elapsed > realMeta().moveTime) _isComplete = true;
}

void MoveTalkAction::onComplete() {
  // The last frame usually carries the box a little past its place, since the move stops only
  // after the time is exceeded; this sets it exactly.
  if (panel) panel->talkRoot->GetRectTransform()->SetAnchoredPosition({0, 0});
}

void NightTalkAction::onStart() {
  CActionBaseOf::onStart();
  if (!_owner) {
    _isComplete = true;
    return;
  }
  _owner->HideBasicMenu();
  _owner->talkRoot->UnActive();
  CBM::Value<NightTalkModel>()->Talk(std::static_pointer_cast<const NightTalkMeta>(_meta),
                                     Bind(this, [this] { _isComplete = true; }), CStoryModel::Instance()->IsAuto);
}

void NightTalkAction::onComplete() {
  CBGameUIManager::Instance()->CloseWindow("NightTalkPanel");
  // The menu hidden in onStart comes back only if the running process allows it at this point.
  if (_owner && AttachProcess && AttachProcess->CanShowBasicMenu()) _owner->ShowBasicMenu();
}

void NightTalkAction::Skip() {
  RemoveDelayStartTask();
  // Only a step that has started and not ended has a screen to close and a menu to restore.
  if (_isStart && !_isComplete) Complete();
  _isComplete = true;
  SetIsSkipDone(true);
}

// Covers a step that is disposed of before it completes, whose screen would otherwise stay open.
void NightTalkAction::OnDispose() { CBGameUIManager::Instance()->CloseWindow("NightTalkPanel"); }

void FirstShowAction::onStart() {
  StoryActionBase::onStart();
  if (_owner) _owner->OpenFirstShowPanel(realMeta().heroID, Bind(this, [this] { _isComplete = true; }));
}

void NameAction::onStart() {
  CActionBaseOf::onStart();
  if (!PlayerResources::Instance()->NeedName()) {
    _isComplete = true;
    return;
  }
  const bool asked = engine::Global<StoryPorts>().askName(Bind(this, [this] {
    _isComplete = true;
    if (!_owner) return;
    // Undoes the UnActive at the end of onStart, then clears the panel's content so that the story
    // resumes on an empty one.
    _owner->Active();
    _owner->HideAll();
  }));
  // No naming screen to ask on: the story goes on rather than wait for a close that never comes.
  if (!asked) {
    _isComplete = true;
    return;
  }
  // Out of sight, not hidden as a panel: that would end its stories.
  if (_owner) _owner->UnActive();
}

bool NameAction::IgnoreWhenSkip() const { return false; }

void OpenPanelAction::onStart() {
  CActionBaseOf::onStart();
  // Registered before the window opens, so that an event sent during the opening is not missed.
  WorldEvent::RegisterEvent(EventConfig::STORY_OPEN_PANEL_OVER, Bind(this, &OpenPanelAction::OnPanelOver));
  CBGameUIManager::Instance()->OpenWindow(realMeta().panelName, -1);
}

void OpenPanelAction::OnPanelOver(const CBEvent& evt) {
  // The event is shared by all screens, so one that names another panel leaves this step waiting
  // and registered.
  if (evt.Body.As<std::string>() != realMeta().panelName) return;
  WorldEvent::UnRegisterEvent(EventConfig::STORY_OPEN_PANEL_OVER, Bind(this, &OpenPanelAction::OnPanelOver));
  _isComplete = true;
}

void OpenPanelAction::OnDispose() {
  // A step dropped before its event came is still registered, and a later event would reach a
  // disposed action.
  WorldEvent::UnRegisterEvent(EventConfig::STORY_OPEN_PANEL_OVER, Bind(this, &OpenPanelAction::OnPanelOver));
}

bool OpenPanelAction::IgnoreWhenSkip() const { return false; }

void ClosePanelAction::onStart() {
  CActionBaseOf::onStart();
  CBGameUIManager::Instance()->CloseWindow(realMeta().panelName, false);
  _isComplete = true;
}

// A skip runs this step too; passing it over would leave the panel open.
bool ClosePanelAction::IgnoreWhenSkip() const { return false; }

void TaskAcceptAction::onStart() {
  CActionBaseOf::onStart();
  const TaskConfig* task = IncidentMgr::Instance()->CurrentTask();
  // Either answer lets the story go on; so does a task screen that does not open, which no answer would ever close.
  const Action<> answered = Bind(this, [this] { _isComplete = true; });
  // The order matters: the task is checked before its question is read, and the screen is asked
  // for last, only when there is a question to show.
  if (!task || task->Question.empty() || !engine::Global<StoryPorts>().askTaskQuestion(*task, answered)) {
    _isComplete = true;
    return;
  }
  if (_owner) _owner->HideBasicMenu();
}

}  // namespace vorda
