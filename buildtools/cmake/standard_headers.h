// Precompiled for every source file, for speed alone: each file still includes what it uses.
#pragma once

// libstdc++ gives its namespaces default visibility, which would keep its inline functions interposable, and so out of
// line, in hot-fixable code (see toolchain.cmake).
#include <version>
#ifdef __GLIBCXX__
#undef _GLIBCXX_VISIBILITY
#define _GLIBCXX_VISIBILITY(V)
#include <algorithm>  // Ahead of <cmath>, which would include part of it under a visibility pragma.
#endif

#include <fmt/format.h>
#include <tsl/ordered_map.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <coroutine>
#include <cstdint>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <random>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>
