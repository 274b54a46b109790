/*
 * Guards the running experience total of a level table.
 */
#include "design/detail/level_experience.h"

#include <fmt/format.h>

#include <limits>

#include "design/framework/table/csv_info.h"

namespace vorda::detail {

void AddLevelExperience(int64_t& sum, int experience, std::string_view table, int level) {
  // The sum is 64-bit, so adding an int to a total that passed the last check cannot overflow
  // before the test below.
  sum += experience;
  if (experience < 0 || sum > std::numeric_limits<int>::max()) {
    throw TableError(fmt::format("{}: level {} needs {} experience, and no sum of levels may be negative or pass {}",
                                 table, level, experience, std::numeric_limits<int>::max()));
  }
}

}  // namespace vorda::detail
