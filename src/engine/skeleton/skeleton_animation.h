#pragma once

#include "engine/skeleton/skeleton_renderer.h"

namespace engine {

/// A skeleton in the scene that plays its tracks by itself.
class SkeletonAnimation : public SkeletonRenderer {
 public:
  void OnAnimate();

 protected:
  void OnCreate() override;
};

}  // namespace engine
