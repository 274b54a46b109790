// Three-way comparisons, which are negative when the first goes first, and sorting by them.
#pragma once

#include <algorithm>
#include <initializer_list>

namespace vorda {

/// -1, 0 or 1. Unlike a subtraction it cannot overflow, and tuples compare by several keys at once.
template <class T>
int Compare(const T& a, const T& b) {
  return (b < a) - (a < b);
}

/// The place of `value` in `order`. All that it does not list share the place after the last.
template <class T>
int RankIn(std::initializer_list<T> order, const T& value) {
  return static_cast<int>(std::ranges::find(order, value) - order.begin());
}

/// Sorts a list of pointers by a comparison of what they point at, as in `SortBy(cards, Card::SortAll)`.
void SortBy(auto& pointers, auto comparison) {
  std::ranges::stable_sort(pointers, [&](const auto& a, const auto& b) { return comparison(*a, *b) < 0; });
}

/// The same by the objects' own `CompareTo`.
void SortNaturally(auto& pointers) {
  SortBy(pointers, [](const auto& a, const auto& b) { return a.CompareTo(b); });
}

}  // namespace vorda
