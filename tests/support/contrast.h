// How well one colour reads on another, as contrast ratios are reckoned.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/object/math.h"

namespace test {

/// The relative luminance of a colour.
inline double Luminance(const vorda::Color& color) {
  const auto linear = [](float channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
}

/// From 1, for one colour on itself, to 21, for black on white.
inline double Contrast(const vorda::Color& x, const vorda::Color& y) {
  const double first = Luminance(x), second = Luminance(y);
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

}  // namespace test
