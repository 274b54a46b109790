#pragma once

#include "engine/skeleton/skeleton_component.h"
#include "engine/ui/canvas/graphic.h"

namespace engine {

/// A skeleton in the UI that plays its tracks by itself. It stands on the pivot, whatever the rectangle's size.
class SkeletonGraphic : public Graphic, public SkeletonComponent {
 public:
  static constexpr float kPixelsPerUnit = 100;

  void OnAnimate();
  /// The rectangle that the pose's attachments cover, in world units.
  Rect WorldBounds() const;
  UNREFLECTED void Paint(DrawList& list, const PaintContext& context) override;

 protected:
  void OnCreate() override;
  /// The pose changes in every frame, so there is no shape to keep.
  UNREFLECTED void BuildShape(Mesh&, float) override {}
};

}  // namespace engine
