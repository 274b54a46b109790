// Counts for soak tests and benchmarks, which watch them come back to their level.
#pragma once

#include <cstddef>

namespace engine {

/// The objects that have been made and not yet freed, dead ones among them.
std::size_t LiveObjectCount();

}  // namespace engine
