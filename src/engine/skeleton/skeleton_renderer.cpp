/*
 * Draws the slots and measures their bounds under the same matrix, the transform's own, with no
 * added scale or tint.
 */
#include "engine/skeleton/skeleton_renderer.h"

#include "engine/scene/game_object.h"

namespace engine {

void SkeletonRenderer::Draw(DrawList& list, const Camera*) {
  DrawSlots(list, SharedMaterial().Get(), GetTransform()->LocalToWorld(), Color::kWhite);
}

Rect SkeletonRenderer::WorldBounds() const { return BoundsUnder(GetTransform()->LocalToWorld()); }

void SkeletonRenderer::OnCreate() { Initialize(false); }

}  // namespace engine
