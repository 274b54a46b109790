#pragma once

#include "design/items/item.h"

namespace vorda::detail {

/// As `UtilGame::ParseItem`, but an id without a count is dropped.
inline ItemList CountedItems(std::vector<int> ids, const std::vector<int>& counts) {
  if (ids.size() > counts.size()) ids.resize(counts.size());
  return UtilGame::ParseItem(ids, counts);
}

}  // namespace vorda::detail
