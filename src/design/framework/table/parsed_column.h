#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/math/fix64.h"

namespace vorda {

/// One column of a design table, with every cell already converted.
///
/// A type descriptor is a kind letter: "N" (int), "F" (float), "D" (`UnsafeFix64`), "S" or "E" (text; "E" holds
/// formulas). "[]" at its end makes every cell a list. A column of any other kind holds nothing.
class ParsedColumn {
 public:
  template <class... Scalars>
  using CellsOf = std::variant<std::monostate, std::vector<Scalars>..., std::vector<std::vector<Scalars>>...>;
  using Cells = CellsOf<int, float, UnsafeFix64, std::string>;

  /// Of kind "N", without a name or cells, until it is given a type.
  ParsedColumn() : ParsedColumn("N") {}
  /// `descriptor` must not be empty.
  explicit ParsedColumn(std::string_view descriptor);

  /// Empties the column and gives it the kind of `typename_`, which must not be empty.
  void InitWithType(std::string_view typename_);

  /// Converts the cell of the next row and appends it; throws when the text is no value of the column's kind.
  ///
  /// The pieces of a list are separated by "|". "nil", "null" and the empty text stand for 0, the empty text or the
  /// empty list, but a single "D" value must be a number.
  void ParseNewValue(std::string_view value);

  /// All cells when each is a `T`, else null.
  template <class T>
  const std::vector<T>* As() const {
    return std::get_if<std::vector<T>>(&cells);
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
    const std::vector<T>* values = As<T>();
    return values ? &values->at(row) : nullptr;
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

  /// The column's name.
  std::string key;
  Cells cells;

 private:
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
  /// The column holds `Scalar`s or lists of them.
  template <class Scalar>
  bool IsOfKind() const {
    return As<Scalar>() || As<std::vector<Scalar>>();
  }

  static std::optional<std::string_view> View(const std::string* cell) {
    return cell ? std::optional<std::string_view>(*cell) : std::nullopt;
  }
  template <class T>
  static std::optional<std::span<const T>> View(const std::vector<T>* cell) {
    return cell ? std::optional<std::span<const T>>(*cell) : std::nullopt;
  }
};

}  // namespace vorda
