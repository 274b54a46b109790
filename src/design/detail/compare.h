#pragma once

namespace vorda::detail {

/// The result of a `CompareTo`: -1, 0 or 1. Unlike a subtraction, it cannot overflow.
template <class T>
int Compare(const T& a, const T& b) {
  return (b < a) - (a < b);
}

}  // namespace vorda::detail
