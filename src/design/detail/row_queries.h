#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

#include "design/framework/table/row_dictionary.h"

namespace vorda::detail {

/// The rows that pass `test`, in table order.
template <class T>
std::vector<T*> RowsWhere(RowRange<T> rows, auto test) {
  std::vector<T*> found;
  std::ranges::copy_if(rows, std::back_inserter(found), test);
  return found;
}

/// The rows whose `field` has that value, in table order.
template <class T>
std::vector<T*> RowsWhere(RowRange<T> rows, auto field, const auto& value) {
  return RowsWhere(rows, [&](const T* row) { return std::invoke(field, row) == value; });
}

/// The first row that passes `test`; null when none does.
template <class T>
T* FirstRow(RowRange<T> rows, auto test) {
  const auto found = std::ranges::find_if(rows, test);
  return found == rows.end() ? nullptr : *found;
}

template <class T>
bool Lists(const std::vector<T>& cell, const T& value) {
  return std::ranges::find(cell, value) != cell.end();
}

}  // namespace vorda::detail
