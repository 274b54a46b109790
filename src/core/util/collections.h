// Reads that answer the default value on a miss, and small conversions between containers.
#pragma once

#include <tsl/ordered_set.h>

#include <algorithm>
#include <cstdint>
#include <ranges>
#include <span>
#include <string>
#include <vector>

#include "core/math/mersenne_twister.h"
#include "core/text/format.h"
#include "engine/object/any.h"

namespace vorda {
namespace ExtentionBase {

/// The generator behind every random pick. Each run draws another sequence; a script may read it, or put another in its
/// place, from which every later pick draws.
inline MersenneTwister Random;

template <std::ranges::sized_range List>
int GetCount(const List& list) {
  return static_cast<int>(std::ranges::size(list));
}

template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> GetAt(const List& list, int index) {
  if (index < 0 || index >= GetCount(list)) return {};
  return list[index];
}

/// -1 for an empty list.
int _LastIndex(const std::ranges::sized_range auto& list) { return GetCount(list) - 1; }

auto _GetLast(const std::ranges::random_access_range auto& list) { return GetAt(list, _LastIndex(list)); }

auto _GetAt(const auto& list, int index) { return GetAt(list, index); }
auto _Last(const auto& list) { return _GetLast(list); }
auto _LastOrDefault(const auto& list) { return _GetLast(list); }

/// A place of a list of `count` elements, drawn from `Random`.
inline int DrawPlace(int count) { return static_cast<int>(Random.NextUInt32(static_cast<uint32_t>(count))); }

/// Draws nothing unless there is a choice.
auto GetRandom(const std::ranges::random_access_range auto& list) {
  return GetAt(list, GetCount(list) > 1 ? DrawPlace(GetCount(list)) : 0);
}

/// As GetRandom, but never the first place that holds `preItem`, unless it is the only one: it draws again until the
/// place differs.
template <std::ranges::random_access_range List>
auto GetUniqueRandom(const List& list, const std::ranges::range_value_t<List>& preItem) {
  if (GetCount(list) <= 1) return GetRandom(list);
  const auto avoided = std::ranges::find(list, preItem) - std::ranges::begin(list);
  int index = DrawPlace(GetCount(list));
  while (index == avoided) index = DrawPlace(GetCount(list));
  return GetAt(list, index);
}

template <class Map>
typename Map::mapped_type _GetValue(const Map& dic, const typename Map::key_type& key,
                                    const typename Map::mapped_type& defaultValue = {}) {
  const auto found = dic.find(key);
  return found == dic.end() ? defaultValue : found->second;
}

auto _Get(const auto& dic, const auto& key) { return _GetValue(dic, key); }

template <std::ranges::range Range>
std::vector<std::ranges::range_value_t<Range>> _ToList(const Range& range) {
  return {std::ranges::begin(range), std::ranges::end(range)};
}

template <std::ranges::range Range>
tsl::ordered_set<std::ranges::range_value_t<Range>> _ToHash(const Range& range) {
  return {std::ranges::begin(range), std::ranges::end(range)};
}

/// The same elements as values of any type, in order.
template <std::ranges::range Range>
std::vector<engine::Any> _ToObjectList(const Range& list) {
  return std::vector<engine::Any>(std::ranges::begin(list), std::ranges::end(list));
}

inline std::vector<int> _ToIntList(std::span<const int16_t> values) { return {values.begin(), values.end()}; }

inline tsl::ordered_set<int> _ToHashInt(std::span<const int16_t> values) { return {values.begin(), values.end()}; }

/// Format, under the two names this library gives it.
template <typename... Args>
std::string format(std::string_view str, const Args&... args) {
  return Format(str, args...);
}

template <typename... Args>
std::string _Format(std::string_view str, const Args&... args) {
  return Format(str, args...);
}

/// A dump for the log, one line per element.
std::string _Log(const std::ranges::random_access_range auto& arrary) {
  if (std::ranges::empty(arrary)) return "length = 0";
  std::string text = Format("arrary length = {0} \n", GetCount(arrary));
  for (int i = 0; i < GetCount(arrary); ++i) text += Format(" [{0}] = {1} \n", i, arrary[i]);
  return text;
}

}  // namespace ExtentionBase

namespace UtilBase {

template <class T>
std::vector<T> Combine(std::vector<T> a, const std::vector<T>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace UtilBase
}  // namespace vorda
