#pragma once

#include "engine/ui/rect_transform.h"

namespace engine {

/// How a screen of another shape than the reference is fitted.
enum class ScreenMatch {
  /// The canvas is never smaller than the reference.
  Expand,
  Width,
  Height,
};

/// Scales the root canvas on its object, so that templates are laid out for one reference size.
class CanvasScaler : public UiComponent {
 public:
  /// Screen pixels per canvas unit on a screen of that size.
  float ScaleFor(Vector2 pixels) const;

  Vector2 referenceResolution{1334, 750};
  ScreenMatch match = ScreenMatch::Expand;
};

}  // namespace engine
