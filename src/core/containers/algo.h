#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

/// Combinations and permutations.
namespace vorda::Algo {

/// Every choice of `count` elements, those with the first element first: 2 of (a, b, c) are (b, a), (c, a), (b, c).
/// Throws `std::out_of_range` unless `count` is between 1 and the number of elements.
template <class T>
std::vector<std::vector<T>> MakeCombinations(int count, const std::vector<T>& elements) {
  std::vector<std::vector<T>> result;
  if (count == 1) {
    for (const T& element : elements) result.push_back({element});
    return result;
  }
  if (std::cmp_equal(count, elements.size())) return {elements};
  if (count < 1 || std::cmp_greater(count, elements.size())) throw std::out_of_range("count");

  const std::vector<T> rest(elements.begin() + 1, elements.end());
  result = MakeCombinations(count - 1, rest);
  for (std::vector<T>& choice : result) choice.push_back(elements.front());
  for (std::vector<T>& choice : MakeCombinations(count, rest)) result.push_back(std::move(choice));
  return result;
}

/// Every ordering of the elements, in lexicographic order of their positions; none for no elements.
template <class T>
std::vector<std::vector<T>> MakePermutations(const std::vector<T>& elements) {
  if (elements.size() == 1) return {elements};
  std::vector<std::vector<T>> result;
  for (size_t head = 0; head < elements.size(); ++head) {
    std::vector<T> rest = elements;
    rest.erase(rest.begin() + head);
    for (std::vector<T>& ordering : MakePermutations(rest)) {
      ordering.insert(ordering.begin(), elements[head]);
      result.push_back(std::move(ordering));
    }
  }
  return result;
}

/// A flag as its bits.
struct FlagValue {
  int32_t value = 0;

  explicit FlagValue(int32_t v) : value(v) {}
  /// The bits of each, in order.
  static std::vector<int32_t> cast(std::span<const FlagValue> collection) {
    std::vector<int32_t> values;
    for (const FlagValue flag : collection) values.push_back(flag.value);
    return values;
  }
};

/// The bitwise OR of every choice of `count` flags, in the order of `MakeCombinations`: 2 of (1, 2, 4) give 3, 5, 6.
/// Throws `std::out_of_range` unless `count` is between 1 and the number of flags, and `std::invalid_argument` for a
/// count of 0 and no flags, which leaves nothing to combine.
inline std::vector<FlagValue> GetFlagCombs(int count, std::span<const FlagValue> elements) {
  if (count == 1) return {elements.begin(), elements.end()};
  if (std::cmp_equal(count, elements.size())) {
    if (elements.empty()) throw std::invalid_argument("Sequence contains no elements");
    int32_t bits = 0;
    for (const FlagValue flag : elements) bits |= flag.value;
    return {FlagValue(bits)};
  }
  if (elements.empty()) throw std::out_of_range("count");
  const FlagValue first = elements.front();
  const std::span<const FlagValue> rest = elements.subspan(1);
  std::vector<FlagValue> result;
  for (const FlagValue other : GetFlagCombs(count - 1, rest)) result.emplace_back(first.value | other.value);
  for (const FlagValue other : GetFlagCombs(count, rest)) result.push_back(other);
  return result;
}

/// Every combination of the flags of T. A flag type lists no flags of its own here, so there are none to combine.
template <class T>
std::vector<T> GetAllFlagCombinations() {
  return {};
}

}  // namespace vorda::Algo
