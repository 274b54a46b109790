#pragma once

#include "engine/object/math.h"

namespace engine {

/// Where content sits in a larger area.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The part of the spare room that lies to the left of the content, and above it.
Vector2 LeadingShare(Alignment alignment);

/// Distances from the four edges of a rectangle.
struct Insets {
  /// One number for all edges, [sides, top and bottom], or [left, top, right, bottom].
  static Insets FromData(const Data& data);

  Vector2 Leading() const { return {left, top}; }
  Vector2 Total() const { return {left + right, top + bottom}; }

  float left = 0, top = 0, right = 0, bottom = 0;
};

}  // namespace engine
