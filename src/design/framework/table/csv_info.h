#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/containers/key_index.h"
#include "design/framework/table/parsed_column.h"
#include "engine/io/bytes.h"

namespace vorda {

/// A table that cannot be converted, loaded or read as its reader expects.
class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One design table: typed columns, read by row number and column name. Nothing is parsed or copied on reading.
///
/// A getter throws `std::out_of_range` for a column that the table lacks; its message is the column's name. On a column
/// of another kind it gives zero, or none for a text or a list.
class CSVInfo {
 public:
  int GetIntData(int row, std::string_view key) const;
  float GetFloatData(int row, std::string_view key) const;
  Fix64 GetFix64Data(int row, std::string_view key) const;
  UnsafeFix64 GetUnsafeFix64Data(int row, std::string_view key) const;
  std::optional<std::string_view> GetStringData(int row, std::string_view key) const;
  std::optional<std::span<const int>> GetIntArrayData(int row, std::string_view key) const;
  std::optional<std::span<const float>> GetFloatArrayData(int row, std::string_view key) const;
  std::optional<std::span<const UnsafeFix64>> GetUnsafeFix64ArrayData(int row, std::string_view key) const;
  std::optional<std::span<const std::string>> GetStringArrayData(int row, std::string_view key) const;

  /// The cell when the column holds `T`s, else zero or empty: for readers that take a column of another kind as empty.
  template <class T>
  const T& Get(int row, std::string_view key) const {
    return Column(key).Get<T>(row);
  }

  const ParsedColumn& Column(std::string_view key) const;
  /// The column's place in `parsedColumns`, or -1 when the table lacks it.
  int ColumnPosition(std::string_view key) const { return columnIndex.Find(key); }
  /// The first (0), second (1)... of the columns marked as keys.
  const ParsedColumn& KeyColumn(int number) const;

  /// The form in which a bundle stores the table. `Deserialize` throws `TableError` for damaged bytes.
  engine::Bytes Serialize() const;
  static CSVInfo Deserialize(engine::ByteView bytes);

  /// Fills `csvInfo`, whose name is set, from its text: line 1 holds the type descriptors, line 2 the column names,
  /// every further line a row (`CsvLoader` splits the lines). Throws `TableError`, naming the line and the column of a
  /// bad cell. The columns are not indexed by name here, so two columns of one name fail only when the table is loaded
  /// (`OnAfterDeserialize`).
  static void ParseCsv(CSVInfo& csvInfo, std::string_view text);

  /// The name of a column in a spreadsheet: "A" for 0, "AA" for 26.
  static std::string GetColumnName(int index);

  /// Makes the columns findable by name once they are complete. Throws `TableError` when two share a name.
  void OnAfterDeserialize();

  std::string name;
  /// The positions of the key columns, ascending.
  std::vector<int> keyIndexList;
  /// The type descriptor of every column, without the key mark.
  std::vector<std::string> keyTypeList;
  std::vector<std::string> keyNameList;
  int RowCount = 0;
  std::vector<ParsedColumn> parsedColumns;

 private:
  KeyIndex<std::string> columnIndex;
};

}  // namespace vorda
