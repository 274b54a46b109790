#pragma once

#include "engine/render/renderer.h"
#include "engine/skeleton/skeleton_component.h"

namespace engine {

/// Draws a skeleton in the scene. What poses it is up to the derived class.
class SkeletonRenderer : public Renderer, public SkeletonComponent {
 public:
  UNREFLECTED void Draw(DrawList& list, const Camera* camera) override;
  /// The rectangle that the pose's attachments cover, in world units.
  Rect WorldBounds() const;

 protected:
  void OnCreate() override;
};

}  // namespace engine
