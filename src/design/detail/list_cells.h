#pragma once

#include <string_view>

#include "design/framework/table/table_rows.h"

namespace vorda::detail {

/// For two list columns that are read side by side: throws `TableError` when `values` is the shorter in this row.
void RequireParallel(const RowCells& cells, std::string_view keys, std::string_view values);

}  // namespace vorda::detail
