#pragma once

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
    const std::vector<T>* values = As<T>();
    return values ? values->at(row) : Nothing<T>();
  }

  int GetIntData(int row) const { return Get<int>(row); }
  float GetFloatData(int row) const { return Get<float>(row); }
  UnsafeFix64 GetUnsafeFix64Data(int row) const { return Get<UnsafeFix64>(row); }
  const std::string& GetStringData(int row) const { return Get<std::string>(row); }
  const std::vector<int>& GetIntArrayData(int row) const { return Get<std::vector<int>>(row); }
  const std::vector<float>& GetFloatArrayData(int row) const { return Get<std::vector<float>>(row); }
  const std::vector<UnsafeFix64>& GetUnsafeFix64ArrayData(int row) const { return Get<std::vector<UnsafeFix64>>(row); }
  const std::vector<std::string>& GetStringArrayData(int row) const { return Get<std::vector<std::string>>(row); }

  /// What a getter gives in place of a cell.
  template <class T>
  static const T& Nothing() {
    static const T nothing{};
    return nothing;
  }

  /// The column's name.
  std::string key;
  Cells cells;
};

}  // namespace vorda
