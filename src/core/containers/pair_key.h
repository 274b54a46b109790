#pragma once

#include <string>
#include <type_traits>

#include "core/containers/hash_code.h"
#include "core/text/format.h"
#include "engine/object/enum_names.h"
#include "engine/object/marks.h"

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
struct REFLECTED PairKey {
  REFLECTED K1 first{};
  REFLECTED K2 second{};
  // The reflection reads this form's members for the two-part form too, which has no third part, so scripts do not
  // reach it.
  K3 third{};

  bool operator==(const PairKey&) const = default;

  REFLECTED int32_t GetHashCode() const {
    return HashCodeHelper::CombineHashCodes(HashCodeOf(first), HashCodeOf(second), HashCodeOf(third));
  }

  REFLECTED std::string ToString() const {
    using detail::KeyPartText;
    return Format("<{0},{1},{2}>", KeyPartText(first), KeyPartText(second), KeyPartText(third));
  }
};

template <class K1, class K2>
struct REFLECTED PairKey<K1, K2> {
  REFLECTED K1 first{};
  REFLECTED K2 second{};

  bool operator==(const PairKey&) const = default;

  REFLECTED int32_t GetHashCode() const {
    return HashCodeHelper::CombineHashCodes(HashCodeOf(first), HashCodeOf(second));
  }

  /// "<3,-4>"; an enumerator is written by its name.
  REFLECTED std::string ToString() const {
    return Format("<{0},{1}>", detail::KeyPartText(first), detail::KeyPartText(second));
  }
};

}  // namespace vorda
