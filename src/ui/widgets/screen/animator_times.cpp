/*
 * Reads clip lengths and progress from an animator, either for what it is playing now or for a
 * clip looked up by name. Each function gives 0 instead of failing when the animator or its
 * controller is absent.
 */
#include "ui/widgets/screen/animator_times.h"

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"

namespace vorda::UtilGame {

float GetAnimatorTime(Handle<engine::Animator> animator) {
  if (!animator || !animator->Controller()) return 0;
  const engine::AnimatorStateInfo state = animator->CurrentState();
  return state.clip ? state.length : 0;
}

float GetAnimatorTime(Handle<engine::Animator> animator, std::string_view name) {
  if (!animator || !animator->Controller()) return 0;
  const Handle<AnimationClip> clip = animator->Controller()->FindClip(name);
  return clip ? clip->Length() : 0;
}

float GetAnimatorPlayTime(Handle<engine::Animator> animator, std::string_view name) {
  if (!animator || !animator->Controller()) return 0;
  const engine::AnimatorStateInfo state = animator->CurrentState();
  // A 0 can mean that the state has only just begun or that another one is playing. The value is a
  // share of the clip, so 0.5 in a clip of 2 seconds is one second in.
  return state.name == name ? state.normalizedTime : 0;
}

}  // namespace vorda::UtilGame
