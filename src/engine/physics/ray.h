/*
 * A half-line along which the distance equals world units, since its direction has length 1.
 */
#pragma once

#include "engine/object/math.h"

namespace engine {

struct Ray {
  Vector3 origin{0};
  /// Of length 1.
  Vector3 direction{0, 0, 1};

  Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
