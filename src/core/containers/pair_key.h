#pragma once

#include <string>
#include <type_traits>

#include "core/containers/hash_code.h"
#include "core/text/format.h"
#include "engine/object/enum_names.h"

namespace vorda {
namespace detail {

template <class T>
std::string KeyPartText(const T& part) {
  if constexpr (std::is_enum_v<T>) {
    return engine::EnumName(part);
  } else {
    return FormatArg(part).ToString();
  }
}

}  // namespace detail

/// A key of two parts, or of three, such as a card and a star. Unlike in a `Pair`, the order counts.
template <class K1, class K2, class K3 = void>
struct PairKey {
  K1 first{};
  K2 second{};
  K3 third{};

  bool operator==(const PairKey&) const = default;

  int32_t GetHashCode() const {
    return HashCodeHelper::CombineHashCodes(HashCodeOf(first), HashCodeOf(second), HashCodeOf(third));
  }

  std::string ToString() const {
    using detail::KeyPartText;
    return Format("<{0},{1},{2}>", KeyPartText(first), KeyPartText(second), KeyPartText(third));
  }
};

template <class K1, class K2>
struct PairKey<K1, K2> {
  K1 first{};
  K2 second{};

  bool operator==(const PairKey&) const = default;

  int32_t GetHashCode() const { return HashCodeHelper::CombineHashCodes(HashCodeOf(first), HashCodeOf(second)); }

  /// "<3,-4>"; an enumerator is written by its name.
  std::string ToString() const { return Format("<{0},{1}>", detail::KeyPartText(first), detail::KeyPartText(second)); }
};

}  // namespace vorda
