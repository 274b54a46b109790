#pragma once

#include <algorithm>
#include <type_traits>

#include "core/containers/hash_code.h"

namespace vorda {

/// Two values whose order does not count: with parts of one type, (a, b) equals (b, a). For an ordered key see
/// `PairKey`.
template <class T1, class T2>
struct Pair {
  T1 first{};
  T2 second{};

  bool operator==(const Pair& other) const {
    if constexpr (std::is_same_v<T1, T2>) {
      if (first == other.second && second == other.first) return true;
    }
    return first == other.first && second == other.second;
  }

  int32_t GetHashCode() const {
    const auto [low, high] = std::minmax({HashCodeOf(first), HashCodeOf(second)});
    return static_cast<int32_t>(637u + 7u * static_cast<uint32_t>(low) + static_cast<uint32_t>(high));
  }
};

template <class T1, class T2>
Pair(T1, T2) -> Pair<T1, T2>;

}  // namespace vorda
