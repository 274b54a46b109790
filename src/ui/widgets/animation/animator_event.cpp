#include "ui/widgets/animation/animator_event.h"

#include "engine/anim/animator.h"

namespace vorda {

Handle<Animator> AnimatorEvent::animator() const { return GetComponent<Animator>(); }

void AnimatorEvent::Play(const std::string& stateName, Action<> callback_, float normalizedTime) {
  callback = std::move(callback_);
  animator()->SetEnabled(true);
  animator()->Play(stateName, 0, normalizedTime < 0 ? std::nullopt : std::optional(normalizedTime));
}

void AnimatorEvent::RePlay(const std::string& stateName, float normalizedTime, Action<> callback_) {
  Play(stateName, std::move(callback_), normalizedTime);
}

void AnimatorEvent::SetState(const std::string& stateName, float normalizedTime) {
  Animator& posed = *animator();
  posed.SetEnabled(true);
  posed.Play(stateName, 0, normalizedTime);
  posed.Update(0);
  posed.SetEnabled(false);
}

void AnimatorEvent::OnClipEvent(const std::string& tag) { clipEvent(tag); }

void AnimatorEvent::OnLateFrame() {
  if ((!callback && !autoCompleteDisable) || !HasPlayedThrough()) return;
  std::exchange(callback, nullptr)();
  // Asked again, as the callback may have begun the next state.
  if (autoCompleteDisable && HasPlayedThrough()) animator()->SetEnabled(false);
}

bool AnimatorEvent::HasPlayedThrough() const {
  const Handle<Animator> playing = animator();
  return playing && playing->IsActiveAndEnabled() && playing->CurrentState().normalizedTime >= 1;
}

}  // namespace vorda
