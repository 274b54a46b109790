/*
 * Rebuilds the pose from the animator's clips each time that its `posed` signal fires, while
 * `OnAnimate` only retries `Connect` for as long as no animator is held.
 */
#include "engine/skeleton/skeleton_animator.h"

#include "engine/anim/animator.h"
#include "engine/clock/animation_phase.h"
#include "engine/scene/game_object.h"

namespace engine {

void SkeletonAnimator::OnAnimate() {
  if (!animator) Connect();
}

void SkeletonAnimator::OnCreate() {
  AnimationPhase<SkeletonAnimator>::Join(this);
  SkeletonRenderer::OnCreate();
  Connect();
}

void SkeletonAnimator::Connect() {
  animator = GetComponent<Animator>();
  if (!animator) return;
  animator->posed.Add(Bind(this, &SkeletonAnimator::ShowPose));
  ShowPose();
}

void SkeletonAnimator::ShowPose() {
  const auto posed = GetSkeleton();
  if (!posed) return;

  // Each clip takes its weight of the share that the clips above it leave.
  samples.clear();
  float share = 1;
  // Goes from the last clip to the first: weights of 0.25 on top and 1 below give shares of 0.25
  // and 0.75, and leave 0 for the rest. The top clip thus becomes the first sample, whose
  // attachments `Blend` shows.
  for (auto sample = animator->Pose().rbegin(); sample != animator->Pose().rend(); ++sample) {
    const AnimationPtr animation = posed->GetData().GetAnimation(sample->clip->ClipName());
    samples.push_back({animation.get(), sample->time, share * sample->weight});
    share *= 1 - sample->weight;
  }
  posed->BeginPose();
  posed->Blend(samples);
  posed->UpdateWorldTransform();
}

}  // namespace engine
