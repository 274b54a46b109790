#pragma once

#include <functional>
#include <vector>

namespace test {

/// One field of each row, to compare a list of rows with a list of ids.
template <class Rows, class Field>
auto Each(const Rows& rows, Field field) {
  std::vector<std::decay_t<decltype(std::invoke(field, *rows.begin()))>> values;
  for (const auto& row : rows) values.push_back(std::invoke(field, row));
  return values;
}

}  // namespace test
