/*
 * Announces task progress from a queue. A routine on the panel's own object pops a task id, looks
 * up its record and configs, and hands the text and counts to the panel, which fills the banner
 * and starts its animation. The panel returns how long to wait, and the routine sleeps that long
 * before it goes on.
 */
#include "home/chibi/task_notify_panel.h"

#include "core/text/format.h"
#include "design/framework/locale/to_i18n.h"
#include "design/home/task_configs.h"
#include "engine/anim/animator.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "home/hub/hon_jin_god.h"
#include "home/incidents/red_alert.h"

namespace vorda {
namespace {

constexpr char kShow[] = "TaskNotify";
constexpr char kRest[] = "TaskNotifyStop";

/// A finish by items, monsters or stages has a count to announce.
bool CountsSomething(int finishEvent) {
  using enum Game::HonjinTaskFinishEvent;
  const auto kind = static_cast<Game::HonjinTaskFinishEvent>(finishEvent);
  return kind == HonjinTaskFinishEvent_Item || kind == HonjinTaskFinishEvent_Monster ||
         kind == HonjinTaskFinishEvent_Stage;
}

}  // namespace

void TaskNotifyPanel::OnReady() {
  _Animator = Source()->GetComponent<engine::Animator>();
  _TaskNotifyMono = Source()->GetOrAddComponent<TaskNotifyMono>();
  _TaskNotifyMono->_TaskNotifyPanel = this;
}

void TaskNotifyPanel::onActive() {
  CBBridgePanelBase::onActive();
  // Resting here and on closing keeps a cut-off announcement from carrying on when the panel opens
  // again.
  if (_Animator) _Animator->Play(kRest);
}

void TaskNotifyPanel::onUnActive() {
  CBBridgePanelBase::onUnActive();
  if (_Animator) _Animator->Play(kRest);
}

float TaskNotifyPanel::Show(const std::string& text, int cur, int max) {
  tasktarget->SetText(text);
  txtProgress->SetText(Format("{0}/{1}", cur, max));
  // The bar clamps what it is given: a count of a target of 0 fills it, and 0 of 0 leaves it empty.
  _Slider->SetFillAmount(static_cast<float>(cur) / static_cast<float>(max));
  return Play();
}

float TaskNotifyPanel::Play() {
  if (!_Animator) return 1;
  // Read before the switch, so the wait returned is the length of the state being left, or 1
  // second when that is 0.
  const engine::AnimatorStateInfo current = _Animator->CurrentState(0);
  _Animator->Play(current.name);
  _Animator->Play(kShow);
  return current.length > 0 ? current.length : 1;
}

void TaskNotifyMono::OnFirstFrame() { notifying = StartRoutine(Notifying(this)); }

void TaskNotifyMono::OnDestroy() {
  if (notifying) engine::StopRoutine(std::exchange(notifying, nullptr));
}

// Takes a handle because the component can be destroyed while the routine sleeps.
Routine TaskNotifyMono::Notifying(Handle<TaskNotifyMono> mono) {
  while (true) {
    // Each `continue` below comes back to this wait; without it, a run of skipped ids would loop
    // without ever yielding.
    co_await engine::Seconds(1);
    const int id = HonJinGod::Instance()->PopNotify();
    if (!mono) continue;
    const auto& tasks = RedAlert::_().dicTaskData;
    const auto found = tasks.find(id);
    mono->data = found == tasks.end() ? HTaskCell{} : found->second;
    // The id has already left the queue, so one that is skipped here or below is dropped, not
    // tried again.
    if (!mono->data.data) continue;
    const std::shared_ptr<Game::HonjinTaskData> data = mono->data.data;
    const TaskConfig* task = TaskConfig::_()->GetItem(data->TaskID);
    const TaskFinishConfig* finish = TaskFinishConfig::_()->GetData(data->TaskFinishID);
    if (!task || !finish || !CountsSomething(finish->EventID) || !mono->_TaskNotifyPanel) continue;
    const float wait =
        mono->_TaskNotifyPanel->Show(ToI18n(task->Desc), data->TaskProcessData.Param, data->TaskFinishData.Param);
    // This adds to the wait at the top: after a 2 second announcement the next id is popped 3
    // seconds after the banner started.
    co_await engine::Seconds(wait);
  }
}

}  // namespace vorda
