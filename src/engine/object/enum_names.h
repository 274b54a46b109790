#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/object/marks.h"
#include "engine/object/type_name.h"

namespace engine {

struct UNREFLECTED Enumerator {
  std::string_view name;
  std::int64_t value;
};

/// An enumeration declared in a header under src/.
struct UNREFLECTED Enum {
  std::string_view qualifiedName;
  std::span<const Enumerator> enumerators;

  /// The first name of that value, or else the value in decimal.
  std::string NameOf(std::int64_t value) const;
  std::optional<std::int64_t> ValueOf(std::string_view name) const;
};

/// By qualified or plain name; null when there is none.
const Enum* FindEnum(std::string_view name);

/// As `FindEnum`, but raises `std::invalid_argument` when there is none.
const Enum& GetEnum(std::string_view name);

template <class E>
const Enum& EnumOf() {
  static const Enum& found = GetEnum(QualifiedName<E>());
  return found;
}

template <class E>
std::string EnumName(E value) {
  return EnumOf<E>().NameOf(static_cast<std::int64_t>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
  const auto value = EnumOf<E>().ValueOf(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace engine
