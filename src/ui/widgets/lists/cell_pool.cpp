/*
 * Fills and orders a list of free cells that belongs to the owning component, so each call changes
 * that component's own list.
 */
#include "ui/widgets/lists/cell_pool.h"

#include <algorithm>
#include <tuple>

namespace vorda {
namespace {

/// By its letters alone, "item (10)" would come before "item (2)".
auto SortKey(Handle<RectTransform> cell) {
  const std::string_view name = cell->Name();
  // "item (2)" and "item (10)" share the part before the bracket, so the lengths 8 and 9 decide;
  // equal lengths fall back to the full name.
  return std::tuple(name.substr(0, name.find('(')), name.size(), name);
}

}  // namespace

void CellPool::Stock(std::vector<Handle<RectTransform>> cells) { free = std::move(cells); }

void CellPool::SortFree() { std::ranges::stable_sort(free, {}, SortKey); }

void CellPool::SortFreeByName() {
  std::ranges::stable_sort(free, {}, [](Handle<RectTransform> cell) { return std::string_view(cell->Name()); });
}

}  // namespace vorda
