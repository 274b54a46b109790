/*
 * Reads, edits and compares a value held in one variant. The scalar readers try the alternatives
 * that fit, then a conversion, and end in `ThrowNot` when nothing does. Keyed access goes through
 * `Find`, a linear search over ordered pairs, and the editing methods reuse the const readers and
 * cast the constness away.
 */
#include "engine/object/data.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace engine {
namespace {

template <class Number>
std::optional<Number> ParseWhole(const std::string* text) {
  if (!text) return std::nullopt;
  Number number{};
  const char* end = text->data() + text->size();
  const auto [stop, error] = std::from_chars(text->data(), end, number);
  // The number must use up the whole text: "12" parses, while "12a", " 12" and a value too large
  // for the type do not.
  return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

}  // namespace

Data::Data(List list) : value(std::move(list)) {}

Data::Data(Map map) : value(std::move(map)) {}

bool Data::AsBool() const {
  if (IsBool()) return std::get<bool>(value);
  if (*this == Data("true") || *this == Data("false")) return *this == Data("true");
  ThrowNot("true or false");
}

std::int64_t Data::AsInteger() const {
  if (IsInteger()) return std::get<std::int64_t>(value);
  if (const auto parsed = ParseWhole<std::int64_t>(std::get_if<std::string>(&value))) return *parsed;
  const double* number = std::get_if<double>(&value);
  // 3.0 reads as 3, but 3.5 and NaN fail the truncation test. The bound keeps out infinity and
  // 2^63, whose cast would be undefined; -2^63 as a double is refused too.
  if (number && std::trunc(*number) == *number && std::abs(*number) < 0x1p63) return static_cast<std::int64_t>(*number);
  ThrowNot("an integer");
}

double Data::AsNumber() const {
  // Comes first because `IsNumber` also holds for integers, on which `std::get<double>` would
  // throw.
  if (IsInteger()) return static_cast<double>(AsInteger());
  if (IsNumber()) return std::get<double>(value);
  if (const auto parsed = ParseWhole<double>(std::get_if<std::string>(&value))) return *parsed;
  ThrowNot("a number");
}

std::string Data::AsString() const {
  if (IsString()) return std::get<std::string>(value);
  if (IsBool()) return fmt::to_string(AsBool());
  if (IsInteger()) return fmt::to_string(AsInteger());
  if (IsNumber()) return fmt::to_string(AsNumber());
  ThrowNot("a text");
}

const Data::List& Data::AsList() const {
  static const List kEmpty;
  if (IsNull()) return kEmpty;
  if (!IsList()) ThrowNot("a list");
  return std::get<List>(value);
}

const Data::Map& Data::AsMap() const {
  static const Map kEmpty;
  if (IsNull()) return kEmpty;
  if (!IsMap()) ThrowNot("a map");
  return std::get<Map>(value);
}

Data::List& Data::EditList() {
  if (IsNull()) value = List();
  // A null has been replaced by now, so the cast never exposes the shared `kEmpty` to writing.
  return const_cast<List&>(AsList());
}

Data::Map& Data::EditMap() {
  if (IsNull()) value = Map();
  return const_cast<Map&>(AsMap());
}

const Data* Data::Find(std::string_view key) const {
  const Map& map = AsMap();
  const auto found = std::ranges::find(map, key, &Map::value_type::first);
  return found == map.end() ? nullptr : &found->second;
}

const Data& Data::operator[](std::string_view key) const {
  // Static, so the reference stays valid and lookups can be chained through missing keys.
  static const Data kNull;
  const Data* entry = Find(key);
  return entry ? *entry : kNull;
}

Data& Data::Edit(std::string_view key) {
  if (const Data* entry = Find(key)) return const_cast<Data&>(*entry);
  // Appending may move the other entries, so references from earlier `Edit` calls on this map may
  // dangle afterwards.
  return EditMap().emplace_back(key, Data()).second;
}

void Data::Erase(std::string_view key) {
  std::erase_if(EditMap(), [&](const auto& entry) { return entry.first == key; });
}

// The alternative counts as well as the value: integer 1 differs from 1.0 and from "1".
bool Data::operator==(const Data& other) const { return value == other.value; }

void Data::ThrowNot(std::string_view expected) const {
  // `AsString` cannot come back here, since the three kinds it refuses are handled before it.
  const std::string found = IsNull() ? "nothing" : IsList() ? "a list" : IsMap() ? "a map" : '"' + AsString() + '"';
  throw DataError(fmt::format("expected {}, found {}", expected, found));
}

}  // namespace engine
