#pragma once

#include <cstdint>
#include <string_view>

namespace vorda::detail {

/// Adds one level's experience to `sum`, the experience of the table's levels so far. Throws TableError when the
/// level's is negative or the sum passes what an int holds, so that any sum of levels that a reader or a query makes
/// stays a number.
void AddLevelExperience(int64_t& sum, int experience, std::string_view table, int level);

}  // namespace vorda::detail
