#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/math/fix64.h"
#include "engine/object/marks.h"

namespace vorda {

/// One column of a design table, with every cell already converted.
///
/// A type descriptor is a kind letter: "N" (int), "F" (float), "D" (`UnsafeFix64`), "S" or "E" (text; "E" holds
/// formulas). "[]" at its end makes every cell a list. A column of any other kind holds nothing.
class ParsedColumn {
 public:
  /// One cell of a list column, stored as a record of its own.
  template <class T>
  struct Wrapper {
    REFLECTED std::vector<T> items;
  };
  struct Strings : Wrapper<std::string> {
    Strings() = default;
    explicit Strings(std::vector<std::string> items) : Wrapper{std::move(items)} {}
  };
  struct Ints : Wrapper<int> {
    Ints() = default;
    explicit Ints(std::vector<int> items) : Wrapper{std::move(items)} {}
  };
  struct Floats : Wrapper<float> {
    Floats() = default;
    explicit Floats(std::vector<float> items) : Wrapper{std::move(items)} {}
  };
  struct Decimals : Wrapper<UnsafeFix64> {
    Decimals() = default;
    explicit Decimals(std::vector<UnsafeFix64> items) : Wrapper{std::move(items)} {}
  };

  /// Of kind "N", without a name or cells, until it is given a type.
  ParsedColumn() { Init(); }
  /// `descriptor` must not be empty.
  explicit ParsedColumn(std::string_view descriptor);

  /// Empties the column and gives it the kind of `typename_`, which must not be empty.
  void InitWithType(std::string_view typename_);

  /// Converts the cell of the next row and appends it; throws when the text is no value of the column's kind.
  ///
  /// The pieces of a list are separated by "|". "nil", "null" and the empty text stand for 0, the empty text or the
  /// empty list, but a single "D" value must be a number.
  void ParseNewValue(std::string_view value);

  /// All cells when each is a `T` (a value, or a list of values), else null. A list cell is kept in its record.
  template <class T>
  const auto* As() const {
    return Holds<T>() ? &ListOf<T>(*this) : nullptr;
  }

  /// Calls `visit` with the list of the column's cells, or with nothing for a column of an unknown kind.
  template <class Visit>
  decltype(auto) VisitCells(Visit&& visit) const {
    return VisitCells(*this, visit);
  }
  template <class Visit>
  decltype(auto) VisitCells(Visit&& visit) {
    return VisitCells(*this, visit);
  }

  /// The cell when the column holds `T`s, else zero or empty. Only then can `row` be out of range, and throw.
  template <class T>
  const T& Get(int row) const {
    const T* cell = Find<T>(row);
    return cell ? *cell : Nothing<T>();
  }

  /// The cell when the column holds `T`s, else null. Only then can `row` be out of range, and throw.
  template <class T>
  const T* Find(int row) const {
    const auto* values = As<T>();
    if (!values) return nullptr;
    if constexpr (kIsList<T>) {
      return &values->at(row).items;
    } else {
      return &values->at(row);
    }
  }

  // A text or a list is none on a column of another kind, and otherwise the cell itself, uncopied.
  int GetIntData(int row) const { return Get<int>(row); }
  float GetFloatData(int row) const { return Get<float>(row); }
  UnsafeFix64 GetUnsafeFix64Data(int row) const { return Get<UnsafeFix64>(row); }
  std::optional<std::string_view> GetStringData(int row) const { return View(Find<std::string>(row)); }
  std::optional<std::span<const int>> GetIntArrayData(int row) const { return View(Find<std::vector<int>>(row)); }
  std::optional<std::span<const float>> GetFloatArrayData(int row) const { return View(Find<std::vector<float>>(row)); }
  std::optional<std::span<const UnsafeFix64>> GetUnsafeFix64ArrayData(int row) const {
    return View(Find<std::vector<UnsafeFix64>>(row));
  }
  std::optional<std::span<const std::string>> GetStringArrayData(int row) const {
    return View(Find<std::vector<std::string>>(row));
  }

  /// What a getter gives in place of a cell.
  template <class T>
  static const T& Nothing() {
    static const T nothing{};
    return nothing;
  }

  /// The descriptor ended with "[]": every cell is a list.
  bool isArray = false;
  /// The kind letter.
  char16_t type = u'N';
  /// The column's name.
  std::string key;
  // Every column has all eight lists; only those of its kind hold cells, one a row.
  std::vector<std::string> strValues;
  std::vector<int> intValues;
  std::vector<float> floatValues;
  std::vector<UnsafeFix64> decimalValues;
  std::vector<Strings> strsValues;
  std::vector<Ints> intsValues;
  std::vector<Floats> floatsValues;
  std::vector<Decimals> decimalsValues;

 private:
  template <class T>
  static constexpr bool kIsList = requires { typename T::value_type; } && !std::is_same_v<T, std::string>;

  /// The list that holds the cells of a `T` column.
  template <class T, class Column>
  static auto& ListOf(Column& column) {
    if constexpr (std::is_same_v<T, std::string>) return column.strValues;
    if constexpr (std::is_same_v<T, int>) return column.intValues;
    if constexpr (std::is_same_v<T, float>) return column.floatValues;
    if constexpr (std::is_same_v<T, UnsafeFix64>) return column.decimalValues;
    if constexpr (std::is_same_v<T, std::vector<std::string>>) return column.strsValues;
    if constexpr (std::is_same_v<T, std::vector<int>>) return column.intsValues;
    if constexpr (std::is_same_v<T, std::vector<float>>) return column.floatsValues;
    if constexpr (std::is_same_v<T, std::vector<UnsafeFix64>>) return column.decimalsValues;
  }

  /// Whether the column's kind letter is that of `Scalar` values.
  template <class Scalar>
  bool IsOfKind() const {
    if constexpr (std::is_same_v<Scalar, int>) return type == u'N';
    if constexpr (std::is_same_v<Scalar, float>) return type == u'F';
    if constexpr (std::is_same_v<Scalar, UnsafeFix64>) return type == u'D';
    if constexpr (std::is_same_v<Scalar, std::string>) return type == u'S' || type == u'E';
  }

  /// The column's cells are `T`s.
  template <class T>
  bool Holds() const {
    if constexpr (kIsList<T>) {
      return isArray && IsOfKind<typename T::value_type>();
    } else {
      return !isArray && IsOfKind<T>();
    }
  }

  template <class Column, class Visit>
  static decltype(auto) VisitCells(Column& column, Visit& visit) {
    const auto visitAs = [&]<class Scalar>() -> decltype(auto) {
      if (column.isArray) return visit(ListOf<std::vector<Scalar>>(column));
      return visit(ListOf<Scalar>(column));
    };
    switch (column.type) {
      case u'N': return visitAs.template operator()<int>();
      case u'F': return visitAs.template operator()<float>();
      case u'D': return visitAs.template operator()<UnsafeFix64>();
      case u'S':
      case u'E': return visitAs.template operator()<std::string>();
      default: return visit(std::monostate());
    }
  }

  /// Empties the column: of kind "N", no list, no name and no cells.
  void Init();

  /// Converts one cell into the column's kind.
  struct Appender;

  /// Absent, "nil" and "null" count as empty cells; "Nil" or "NULL" are ordinary texts.
  static bool IsStringEmpty(std::string_view str);
  // The conversions of one cell. Each gives its default when the column is not of its kind.
  std::optional<std::string> ParseToString(std::string_view value) const;
  int ParseToInt(std::string_view value) const;
  float ParseToFloat(std::string_view value) const;
  /// No cell is empty here: "nil" or "" is no number.
  UnsafeFix64 ParseToUnsafeFix64(std::string_view value) const;

  static std::optional<std::string_view> View(const std::string* cell) {
    return cell ? std::optional<std::string_view>(*cell) : std::nullopt;
  }
  template <class T>
  static std::optional<std::span<const T>> View(const std::vector<T>* cell) {
    return cell ? std::optional<std::span<const T>>(*cell) : std::nullopt;
  }
};

}  // namespace vorda
