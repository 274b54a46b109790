/*
 * Starts animator states and polls late in the frame for their end. Both ways of playing go
 * through `Start`, which replaces the pending callback; the late check takes that callback out,
 * runs it, and may then switch the animator off. Posing a state leaves the pending callback alone.
 */
#include "ui/widgets/animation/animator_event.h"

#include "engine/anim/animator.h"

namespace vorda {

Handle<Animator> AnimatorEvent::animator() const {
  if (!m_animator) m_animator = GetComponent<Animator>();
  return m_animator;
}

void AnimatorEvent::Play(const std::string& stateName, Action<> callback_, float normalizedTime) {
  Start(stateName, std::move(callback_), normalizedTime < 0 ? std::nullopt : std::optional(normalizedTime));
}

void AnimatorEvent::RePlay(const std::string& stateName, float normalizedTime, Action<> callback_) {
  Start(stateName, std::move(callback_), normalizedTime);
}

void AnimatorEvent::Start(const std::string& stateName, Action<> callback_, std::optional<float> normalizedTime) {
  ++plays;
  animator()->SetEnabled(true);
  callback = std::move(callback_);
  animator()->Play(stateName, 0, normalizedTime);
}

void AnimatorEvent::SetState(const std::string& stateName, float normalizedTime) {
  Animator& posed = *animator();
  posed.SetEnabled(true);
  posed.Play(stateName, 0, normalizedTime);
  // A step of zero applies the pose without moving time on. It has to come before the switching
  // off, which is what holds the pose.
  posed.Update(0);
  posed.SetEnabled(false);
}

void AnimatorEvent::OnClipEvent(const std::string& tag) { clipEvent(tag); }

void AnimatorEvent::OnLateFrame() {
  if ((!callback && !autoCompleteDisable) || !HasPlayedThrough()) return;
  const int playsBefore = plays;
  // Taken out before it runs, so that it runs once and a callback stored by a `Play` inside it is
  // not wiped.
  std::exchange(callback, nullptr)();
  // A callback that has begun the next state keeps the animator going, or its own callback would wait for ever.
  if (autoCompleteDisable && plays == playsBefore) animator()->SetEnabled(false);
}

bool AnimatorEvent::HasPlayedThrough() const {
  const Handle<Animator> playing = animator();
  return playing && playing->IsActiveAndEnabled() && playing->CurrentState().normalizedTime >= 1;
}

}  // namespace vorda
