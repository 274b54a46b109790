/*
 * Reads cells of a design table by resolving the column name to a position and letting the typed
 * column answer for the row. The name index behind this is built by `OnAfterDeserialize`, which
 * must run once the columns are complete and before any read by name.
 */
#include "design/framework/table/csv_info.h"

#include <fmt/format.h>

namespace vorda {

int CSVInfo::GetIntData(int row, std::string_view key) const { return Column(key).GetIntData(row); }

float CSVInfo::GetFloatData(int row, std::string_view key) const { return Column(key).GetFloatData(row); }

Fix64 CSVInfo::GetFix64Data(int row, std::string_view key) const { return Fix64(GetUnsafeFix64Data(row, key)); }

UnsafeFix64 CSVInfo::GetUnsafeFix64Data(int row, std::string_view key) const {
  return Column(key).GetUnsafeFix64Data(row);
}

std::optional<std::string_view> CSVInfo::GetStringData(int row, std::string_view key) const {
  return Column(key).GetStringData(row);
}

std::optional<std::span<const int>> CSVInfo::GetIntArrayData(int row, std::string_view key) const {
  return Column(key).GetIntArrayData(row);
}

std::optional<std::span<const float>> CSVInfo::GetFloatArrayData(int row, std::string_view key) const {
  return Column(key).GetFloatArrayData(row);
}

std::optional<std::span<const UnsafeFix64>> CSVInfo::GetUnsafeFix64ArrayData(int row, std::string_view key) const {
  return Column(key).GetUnsafeFix64ArrayData(row);
}

std::optional<std::span<const std::string>> CSVInfo::GetStringArrayData(int row, std::string_view key) const {
  return Column(key).GetStringArrayData(row);
}

const ParsedColumn& CSVInfo::Column(std::string_view key) const {
  const int position = ColumnPosition(key);
  if (position < 0) throw std::out_of_range(std::string(key));
  return parsedColumns[position];
}

// Two steps: `number` picks an entry of `keyIndexList`, and that entry is the column's position.
// Either one out of range throws `std::out_of_range`.
const ParsedColumn& CSVInfo::KeyColumn(int number) const { return parsedColumns.at(keyIndexList.at(number)); }

std::string CSVInfo::GetColumnName(int index) {
  constexpr int kLetters = 26;
  // The last letter is the remainder, and the rest is named by the same rule, less one because
  // there is no zero letter: 27 gives "B" after the name of 0, so "AB".
  const char last = static_cast<char>('A' + index % kLetters);
  return (index < kLetters ? "" : GetColumnName(index / kLetters - 1)) + last;
}

void CSVInfo::OnAfterDeserialize() {
  // Cleared first, so that a repeated call does not meet its own names as duplicates.
  columnIndex.Clear();
  for (const ParsedColumn& column : parsedColumns) {
    if (!columnIndex.Add(column.key)) throw TableError(fmt::format("{0}表头有重复的名字", name));
  }
}

}  // namespace vorda
