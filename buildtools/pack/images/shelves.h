#pragma once

#include <span>
#include <vector>

#include "engine/object/math.h"

namespace pack {

/// Where rectangles go in an atlas so that none overlaps another: in rows, the tallest first.
struct Shelves {
  struct Place {
    int page = 0;
    /// From the page's top-left corner.
    glm::ivec2 corner{0};
  };

  /// Pages are about square and no larger than they need be. Only a rectangle that is itself larger exceeds `maxSide`.
  Shelves(std::span<const glm::ivec2> sizes, int maxSide);

  /// In the order of `sizes`.
  std::vector<Place> places;
  std::vector<glm::ivec2> pageSizes;
};

}  // namespace pack
