/*
 * Compares the lengths of two list cells in a row without the caller having to name their element
 * types.
 */
#include "design/detail/list_cells.h"

#include "core/text/format.h"

namespace vorda::detail {
namespace {

// A null from `Find` counts as length 0.
template <class Element>
size_t LengthAs(const ParsedColumn& column, int row) {
  const std::vector<Element>* list = column.Find<std::vector<Element>>(row);
  return list ? list->size() : 0;
}

size_t Length(const RowCells& cells, std::string_view name) {
  const ParsedColumn& column = cells.Column(name);
  const int row = cells.Index();
  // Each element type is tried in turn, and those that find no list add nothing.
  return LengthAs<int>(column, row) + LengthAs<float>(column, row) + LengthAs<UnsafeFix64>(column, row) +
         LengthAs<std::string>(column, row);
}

}  // namespace

void RequireParallel(const RowCells& cells, std::string_view keys, std::string_view values) {
  const size_t keyCount = Length(cells, keys);
  // Extra values pass: 3 keys with 4 values are accepted, 3 with 2 throw.
  if (Length(cells, values) >= keyCount) return;
  throw TableError(
      Format("{0}, row {1}: {2} is shorter than {3}", cells.Table().name, cells.Index() + 1, values, keys));
}

}  // namespace vorda::detail
