#pragma once

#include <vector>

#include "engine/object/math.h"

namespace engine {

struct ShakeSettings {
  /// The largest displacement along each axis.
  Vector3 strength{1};
  /// Jolts per second.
  int vibrato = 10;
  /// How far, in degrees, a jolt may stray from going straight back.
  float randomness = 90;
  /// The direction of the first jolt, in degrees from the x axis; random when negative.
  float initialAngle = -1;
  /// Makes each jolt weaker than the one before.
  bool fadeOut = true;
};

/// The zigzag of one shake: it leaves the origin, swings from side to side, and ends at the origin.
class ShakePath {
 public:
  ShakePath(float duration, const ShakeSettings& settings);

  /// The displacement at a progress from 0 to 1.
  Vector3 OffsetAt(float progress) const;

 private:
  std::vector<Vector3> corners;
};

}  // namespace engine
