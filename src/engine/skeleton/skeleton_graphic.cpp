/*
 * Advances a skeleton's pose in the animation phase and draws its slots into the canvas list,
 * tinted and faded.
 */
#include "engine/skeleton/skeleton_graphic.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/clock/animation_phase.h"
#include "engine/render/material.h"

namespace engine {

void SkeletonGraphic::OnAnimate() { Advance(ClockDelta()); }

Rect SkeletonGraphic::WorldBounds() const {
  // Has to use the same scale as Paint, or the bounds would not match the picture: 0.5 in the pose
  // is 50 in local units.
  return BoundsUnder(glm::scale(GetTransform()->LocalToWorld(), Vector3(kPixelsPerUnit)));
}

void SkeletonGraphic::Paint(DrawList& list, const PaintContext& context) {
  const Matrix4 toWorld = glm::scale(GetTransform()->LocalToWorld(), Vector3(kPixelsPerUnit));
  DrawSlots(list, GetMaterial().Get(), toWorld, GetColor() * Tint() * Color::kWhite.WithAlpha(context.alpha));
}

void SkeletonGraphic::OnCreate() {
  AnimationPhase<SkeletonGraphic>::Join(this);
  Initialize(false);
}

}  // namespace engine
