#pragma once

#include <vector>

#include "engine/object/math.h"

namespace engine {

struct GradientKey {
  float time = 0;
  Color color;
};

/// A colour that changes over a time from 0 to 1, blending evenly between its keys. White when it has none.
struct Gradient {
  /// In order of time.
  std::vector<GradientKey> keys;

  /// Reads a list of `[time, colour]`.
  static Gradient FromData(const Data& data);

  Color Evaluate(float time) const;
};

}  // namespace engine

namespace vorda {
using engine::Gradient;
}
