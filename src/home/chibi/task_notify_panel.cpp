#include "home/chibi/task_notify_panel.h"

#include "core/text/format.h"
#include "engine/anim/animator.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "home/hub/hon_jin_god.h"

namespace vorda {
namespace {

constexpr char kShow[] = "TaskNotify";
constexpr char kRest[] = "TaskNotifyStop";

}  // namespace

void TaskNotifyPanel::OnReady() {
  _Animator = Source()->GetComponent<engine::Animator>();
  _TaskNotifyMono = Source()->GetOrAddComponent<TaskNotifyMono>();
  _TaskNotifyMono->_TaskNotifyPanel = this;
}

void TaskNotifyPanel::onActive() {
  CBBridgePanelBase::onActive();
  if (_Animator) _Animator->Play(kRest);
}

void TaskNotifyPanel::onUnActive() {
  CBBridgePanelBase::onUnActive();
  if (_Animator) _Animator->Play(kRest);
}

float TaskNotifyPanel::Show(const std::string& text, int cur, int max) {
  tasktarget->SetText(text);
  txtProgress->SetText(Format("{0}/{1}", cur, max));
  _Slider->SetFillAmount(max > 0 ? static_cast<float>(cur) / static_cast<float>(max) : 0);
  return Play();
}

float TaskNotifyPanel::Play() {
  if (!_Animator) return 1;
  const engine::AnimatorStateInfo current = _Animator->CurrentState(0);
  _Animator->Play(current.name);
  _Animator->Play(kShow);
  return current.length > 0 ? current.length : 1;
}

void TaskNotifyMono::OnFirstFrame() { notifying = StartRoutine(Notifying(this)); }

void TaskNotifyMono::OnDestroy() {
  if (notifying) engine::StopRoutine(std::exchange(notifying, nullptr));
}

Routine TaskNotifyMono::Notifying(Handle<TaskNotifyMono> mono) {
  while (true) {
    co_await engine::Seconds(1);
    const int id = HonJinGod::Instance()->PopNotify();
    if (id < 0) continue;
    // TODO(RedAlert): look the task up in dicTaskData; for a finish of items, monsters or stages (2, 3, 4), wait for
    // Show of the description, the count and the target. Without the task cache no task is announced.
  }
}

}  // namespace vorda
