#pragma once

#include <vector>

#include "engine/skeleton/skeleton_renderer.h"

namespace engine {

class Animator;

/// A skeleton in the scene that the `Animator` on its object poses: each clip stands for the animation of its name.
/// The animator may be added later. The skeleton's own tracks and events play no part.
class SkeletonAnimator : public SkeletonRenderer {
 public:
  void OnAnimate();

 protected:
  void OnCreate() override;

 private:
  void Connect();
  void ShowPose();

  Handle<Animator> animator;
  std::vector<PoseSample> samples;
};

}  // namespace engine
