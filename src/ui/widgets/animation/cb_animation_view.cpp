#include "ui/widgets/animation/cb_animation_view.h"

#include "ui/widgets/animation/animation_event_controller.h"

namespace vorda {

CBAnimationView::CBAnimationView(std::string controlName, bool isAuto) : CBView(std::move(controlName), isAuto) {}

void CBAnimationView::Play(const std::string& stateName, float starttime) {
  if (!controller) return;
  controller->SetEnabled(true);
  controller->Play(stateName, starttime);
}

void CBAnimationView::Close() {
  if (controller) controller->SetEnabled(false);
}

void CBAnimationView::AddFrameEvent(const std::string& stateName, float time, Action<> callback) {
  if (controller) controller->AddFrameEvent(stateName, time, std::move(callback));
}

void CBAnimationView::AddAnimationClipEvent(Action<int> callback) {
  if (controller) controller->AddAnimationClipEvent(std::move(callback));
}

void CBAnimationView::SetVarible(const std::string& variable, const Any& value) {
  if (!controller) return;
  if (value.Find<bool>()) controller->SetParam<bool>(variable, value);
  if (value.Find<float>()) controller->SetParam<float>(variable, value);
}

void CBAnimationView::OnReady() { controller = Source()->GetOrAddComponent<AnimationEventController>(); }

}  // namespace vorda
