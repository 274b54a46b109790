// Three-way comparisons, which are negative when the first goes first, and sorting by them.
#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <list>
#include <ranges>
#include <type_traits>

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

/// Sorts `list` by `less`, keeping the order of ties. A script's hot-fix may answer the comparison in no consistent
/// order, past which a sort in place can read beyond the list's ends; a linked list's sort only follows its links, and
/// keeps each entry once whatever it hears.
void SortSafely(auto& list, auto less) {
  using Entry = std::ranges::range_value_t<std::remove_cvref_t<decltype(list)>>;
  std::list<Entry> linked(std::make_move_iterator(std::ranges::begin(list)),
                          std::make_move_iterator(std::ranges::end(list)));
  linked.sort([&](const Entry& a, const Entry& b) { return std::invoke(less, a, b); });
  std::ranges::move(linked, std::ranges::begin(list));
}

/// Sorts a list of pointers by a comparison of what they point at, as in `SortBy(cards, Card::SortAll)`.
void SortBy(auto& pointers, auto comparison) {
  SortSafely(pointers, [&](const auto& a, const auto& b) { return comparison(*a, *b) < 0; });
}

/// The same by the objects' own `CompareTo`.
void SortNaturally(auto& pointers) {
  SortBy(pointers, [](const auto& a, const auto& b) { return a.CompareTo(b); });
}

}  // namespace vorda
