#pragma once

#include <vector>

namespace vorda::detail {

/// Moves on from `index` for as long as the next row is open, and gives the index reached.
template <class Row>
int EndOfOpenRun(const std::vector<Row*>& rows, int index) {
  while (index + 1 < std::ssize(rows) && rows[index + 1]->IsOpen()) ++index;
  return index;
}

}  // namespace vorda::detail
