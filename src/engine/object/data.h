#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// Raised when data does not have the shape that its reader expects.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A tree of plain values, as JSON and YAML describe them. Maps keep their order.
///
/// Reading converts between scalars where nothing is lost ("12" is an integer, 12 is a text) and raises `DataError`
/// otherwise. A missing key reads as null, and null reads as an empty list or map.
class Data {
 public:
  using List = std::vector<Data>;
  using Map = std::vector<std::pair<std::string, Data>>;

  Data() = default;
  Data(bool flag) : value(flag) {}
  Data(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
  Data(double number) : value(number) {}
  Data(const char* text) : value(std::string(text)) {}
  Data(std::string_view text) : value(std::string(text)) {}
  Data(std::string text) : value(std::move(text)) {}
  Data(List list);
  Data(Map map);

  bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
  bool IsBool() const { return std::holds_alternative<bool>(value); }
  bool IsInteger() const { return std::holds_alternative<std::int64_t>(value); }
  bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value); }
  bool IsString() const { return std::holds_alternative<std::string>(value); }
  bool IsList() const { return std::holds_alternative<List>(value); }
  bool IsMap() const { return std::holds_alternative<Map>(value); }

  bool AsBool() const;
  std::int64_t AsInteger() const;
  double AsNumber() const;
  float AsFloat() const { return static_cast<float>(AsNumber()); }
  std::string AsString() const;
  const List& AsList() const;
  const Map& AsMap() const;

  /// For editing; null becomes an empty list or map.
  List& EditList();
  Map& EditMap();

  const Data* Find(std::string_view key) const;
  const Data& operator[](std::string_view key) const;

  /// The entry of that key, added as null when it is missing.
  Data& Edit(std::string_view key);
  void Set(std::string_view key, Data entry) { Edit(key) = std::move(entry); }
  void Erase(std::string_view key);

  bool operator==(const Data& other) const;

 private:
  [[noreturn]] void ThrowNot(std::string_view expected) const;

  std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Map> value;
};

}  // namespace engine
