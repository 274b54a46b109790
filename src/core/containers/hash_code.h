#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>

namespace vorda {

template <class T>
concept HasHashCode = requires(const T& value) {
  { value.GetHashCode() } -> std::same_as<int32_t>;
};

/// The 32-bit hash of a key part. Integers and enumerators are their own hash. Never store or send one: the hash of a
/// text holds for one run only.
template <class T>
constexpr int32_t HashCodeOf(const T& value) {
  if constexpr (HasHashCode<T>) {
    return value.GetHashCode();
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    return static_cast<int32_t>(value);
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return static_cast<int32_t>(std::hash<std::string_view>{}(value));
  } else {
    return static_cast<int32_t>(std::hash<T>{}(value));
  }
}

namespace HashCodeHelper {

constexpr int32_t CombineHashCodes(int32_t h1, int32_t h2) {
  return static_cast<int32_t>(static_cast<uint32_t>(h1) * 33u) ^ h2;
}

constexpr int32_t CombineHashCodes(int32_t h1, int32_t h2, int32_t h3) {
  return CombineHashCodes(CombineHashCodes(h1, h2), h3);
}

/// Four to eight hashes: the first four form one half, the others the second.
template <std::same_as<int32_t>... Rest>
  requires(sizeof...(Rest) <= 4)
constexpr int32_t CombineHashCodes(int32_t h1, int32_t h2, int32_t h3, int32_t h4, Rest... rest) {
  const int32_t firstFour = CombineHashCodes(CombineHashCodes(h1, h2), CombineHashCodes(h3, h4));
  if constexpr (sizeof...(rest) == 0) {
    return firstFour;
  } else if constexpr (sizeof...(rest) == 1) {
    return CombineHashCodes(firstFour, rest...);
  } else {
    return CombineHashCodes(firstFour, CombineHashCodes(rest...));
  }
}

}  // namespace HashCodeHelper
}  // namespace vorda

/// Whatever has a `GetHashCode()` can key a hash map.
template <vorda::HasHashCode T>
struct std::hash<T> {
  size_t operator()(const T& value) const { return static_cast<uint32_t>(value.GetHashCode()); }
};
