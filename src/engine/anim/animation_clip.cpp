/*
 * Finds a clip's short name and poses an object once by applying a temporary `MotionPlayer` at
 * full weight.
 */
#include "engine/anim/animation_clip.h"

#include "engine/anim/detail/motion_player.h"

namespace engine {

AnimationClip::AnimationClip(std::string name, Motion motion) : Motion(std::move(motion)) { SetName(std::move(name)); }

std::string_view AnimationClip::ClipName() const { return std::string_view(Name()).substr(Name().rfind('/') + 1); }

void AnimationClip::Sample(Handle<GameObject> root, float time) const {
  // The player counts in periods: 3 s into a 2 s clip is 1.5.
  MotionPlayer(root, *this, time / MotionPlayer::PeriodOf(*this)).Apply(*this, 1);
}

}  // namespace engine
