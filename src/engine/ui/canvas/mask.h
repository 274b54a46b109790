#pragma once

#include "engine/ui/rect_transform.h"

namespace engine {

enum class MaskShape {
  /// The object's rectangle, kept upright. It is the cheaper of the two.
  Rectangle,
  /// The opaque part of the object's own graphic.
  Graphic,
};

/// Cuts off the graphics below its object, and takes no pointers for them outside its rectangle. A canvas that
/// overrides sorting escapes it.
class Mask : public UiComponent {
 public:
  MaskShape shape = MaskShape::Rectangle;
  /// Whether the object's own graphic is drawn too.
  bool showGraphic = true;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
