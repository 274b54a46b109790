#pragma once

#include <cstdint>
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

/// The bitwise OR of every choice of `count` flags, in the order of `MakeCombinations`.
template <class Flag>
std::vector<Flag> GetFlagCombs(int count, const std::vector<Flag>& flags) {
  std::vector<Flag> result;
  for (const std::vector<Flag>& choice : MakeCombinations(count, flags)) {
    int32_t bits = 0;
    for (const Flag flag : choice) bits |= static_cast<int32_t>(flag);
    result.push_back(static_cast<Flag>(bits));
  }
  return result;
}

/// Every non-empty combination of the flags, smallest first.
template <class Flag>
std::vector<Flag> GetAllFlagCombinations(const std::vector<Flag>& flags) {
  std::vector<Flag> result;
  for (int count = 1; std::cmp_less_equal(count, flags.size()); ++count) {
    for (const Flag combined : GetFlagCombs(count, flags)) result.push_back(combined);
  }
  return result;
}

}  // namespace vorda::Algo
