/*
 * Joins the animation phase on creation and advances the tracks by the clock's delta whenever
 * `OnAnimate` runs.
 */
#include "engine/skeleton/skeleton_animation.h"

#include "engine/clock/animation_phase.h"

namespace engine {

void SkeletonAnimation::OnAnimate() { Advance(ClockDelta()); }

void SkeletonAnimation::OnCreate() {
  AnimationPhase<SkeletonAnimation>::Join(this);
  SkeletonRenderer::OnCreate();
}

}  // namespace engine
