/*
 * Divides the screen by the reference size: 2668 by 1000 over 1334 by 750 gives 2 and 1.33, and
 * Expand takes the smaller.
 */
#include "engine/ui/canvas/canvas_scaler.h"

#include <algorithm>

namespace engine {

float CanvasScaler::ScaleFor(Vector2 pixels) const {
  const Vector2 ratio = pixels / glm::max(referenceResolution, 1.0f);
  if (match == ScreenMatch::Expand) return std::min(ratio.x, ratio.y);
  return match == ScreenMatch::Width ? ratio.x : ratio.y;
}

}  // namespace engine
