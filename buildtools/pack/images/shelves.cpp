/*
 * Places rectangles on shelves from left to right, going down the page and on to a new one when it
 * is full. It works through a sorted list of indices, so that the places can be stored in the
 * caller's order.
 */
#include "pack/images/shelves.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace pack {

Shelves::Shelves(std::span<const glm::ivec2> sizes, int maxSide) : places(sizes.size()), pageSizes(1, glm::ivec2(0)) {
  std::vector<std::size_t> tallestFirst(sizes.size());
  std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
  std::ranges::stable_sort(tallestFirst, std::greater(), [&](std::size_t index) { return sizes[index].y; });

  double area = 0;
  for (const glm::ivec2 size : sizes) area += size.x * size.y;
  // Four squares of side 100 have an area of 40000, which gives a width of 240: two fit on a shelf
  // and the page becomes 200 by 200.
  const int shelfWidth = std::min(static_cast<int>(std::sqrt(area) * 1.2), maxSide);

  glm::ivec2 next(0);
  for (const std::size_t index : tallestFirst) {
    const glm::ivec2 size = sizes[index];
    if (next.x + size.x > shelfWidth) next = {0, pageSizes.back().y};
    // On an empty page even a rectangle that is too tall is placed, as a new page would not help.
    if (next.y > 0 && next.y + size.y > maxSide) next = pageSizes.emplace_back(0);
    places[index] = {static_cast<int>(pageSizes.size()) - 1, next};
    pageSizes.back() = glm::max(pageSizes.back(), next + size);
    next.x += size.x;
  }
}

}  // namespace pack
