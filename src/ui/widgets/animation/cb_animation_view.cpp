/*
 * Forwards calls to the controller that `OnReady` finds or adds on the source object. Calls made
 * before that are dropped, not queued, so listeners have to be registered once the view is ready.
 */
#include "ui/widgets/animation/cb_animation_view.h"

#include "ui/widgets/animation/animation_event_controller.h"

namespace vorda {

CBAnimationView::CBAnimationView(std::string controlName, bool isAuto) : CBView(std::move(controlName), isAuto) {}

void CBAnimationView::Play(const std::string& stateName, float starttime) {
  if (!_controller) return;
  // `Close` switches the controller off, so it is switched on again here for its frame checks to
  // resume.
  _controller->SetEnabled(true);
  _controller->Play(stateName, starttime);
}

void CBAnimationView::Close() {
  if (_controller) _controller->SetEnabled(false);
}

void CBAnimationView::AddFrameEvent(const std::string& stateName, float time, Action<> callback) {
  if (_controller) _controller->AddFrameEvent(stateName, time, std::move(callback));
}

void CBAnimationView::AddAnimationClipEvent(Action<int> callback) {
  if (_controller) _controller->AddAnimationClipEvent(std::move(callback));
}

void CBAnimationView::SetVarible(const std::string& variable, const Any& value) {
  if (!_controller) return;
  // The type held picks the parameter kind, without conversion: `true` sets a flag, 1.0f sets a
  // number, and an int 1 matches neither line.
  if (value.Find<bool>()) _controller->SetParam<bool>(variable, value);
  if (value.Find<float>()) _controller->SetParam<float>(variable, value);
}

void CBAnimationView::OnReady() { _controller = Source()->GetOrAddComponent<AnimationEventController>(); }

}  // namespace vorda
