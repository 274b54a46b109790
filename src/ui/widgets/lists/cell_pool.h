#pragma once

#include <vector>

#include "engine/ui/rect_transform.h"

namespace vorda {

/// The free cells of a recycling list: a list of the component's own, which scripts read under its name. The list
/// keeps its bound cells itself, by data index.
class UNREFLECTED CellPool {
 public:
  explicit CellPool(std::vector<Handle<RectTransform>>& free) : free(free) {}

  /// In the order in which they will be taken.
  const std::vector<Handle<RectTransform>>& Free() const { return free; }

  /// These become the free cells.
  void Stock(std::vector<Handle<RectTransform>> cells);
  /// Lines the free cells up by name, and the numbered copies of a template by number.
  void SortFree();
  /// Lines the free cells up by their names, letter by letter: "item (10)" comes before "item (2)".
  void SortFreeByName();

 private:
  std::vector<Handle<RectTransform>>& free;
};

}  // namespace vorda
