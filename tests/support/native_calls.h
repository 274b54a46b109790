#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace test {

/// The calls made to one native class since the last reset, oldest first, as "method arg arg...".
std::vector<std::string> CallsTo(std::string_view className);

}  // namespace test
