#include "design/framework/table/csv_loader.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/text/text.h"

namespace vorda::CsvLoader {
namespace {

constexpr size_t kNowhere = std::string_view::npos;
constexpr int kHeaderLines = 2;
constexpr char kKeyMark = 'K';

struct Field {
  std::string_view value;
  /// What follows the field's comma.
  std::string_view rest;
};

size_t FindClosingQuote(std::string_view text) {
  for (size_t i = 1; i < text.size(); ++i) {
    if (text[i] == text.front()) return i;
    if (text[i] == '\\') ++i;
  }
  return kNowhere;
}

/// The field at the start of `text`, which is trimmed and not empty.
std::optional<Field> MatchField(std::string_view text) {
  Field field;
  if (text.front() == '"' || text.front() == '\'') {
    const size_t closing = FindClosingQuote(text);
    if (closing == kNowhere) return std::nullopt;
    field = {text.substr(1, closing - 1), Trim(text.substr(closing + 1))};
  } else {
    const size_t end = std::min(text.find_first_of(",'\"\\"), text.size());
    field = {Trim(text.substr(0, end)), text.substr(end)};
  }
  if (field.rest.empty()) return field;
  if (field.rest.front() != ',') return std::nullopt;
  return Field{field.value, field.rest.substr(1)};
}

/// Removes the first line from `text`. A line ends at a line feed, a carriage return or both.
std::string_view TakeLine(std::string_view& text) {
  const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
  text.remove_prefix(line.size());
  if (text.starts_with('\r')) text.remove_prefix(1);
  if (text.starts_with('\n')) text.remove_prefix(1);
  return line;
}

void ReadDescriptors(CSVInfo& table, std::string_view line) {
  for (std::string& descriptor : SplitCsvLine(line)) {
    if (descriptor.starts_with(kKeyMark)) {
      table.keyIndexList.push_back(static_cast<int>(table.parsedColumns.size()));
      descriptor.erase(0, 1);
    }
    if (descriptor.empty()) throw TableError(fmt::format("表头填错都不检查吗? {0}:{1}", table.name, descriptor));
    table.parsedColumns.emplace_back(descriptor);
    table.keyTypeList.push_back(std::move(descriptor));
  }
  // A table without columns could neither name nor read one.
  if (table.parsedColumns.empty()) throw TableError(fmt::format("table {} has no column types", table.name));
}

void ReadNames(CSVInfo& table, std::string_view line) {
  table.keyNameList = SplitCsvLine(line);
  // Naming every column would read past the names.
  if (table.keyNameList.size() < table.parsedColumns.size()) {
    throw TableError(fmt::format("table {} has fewer column names than column types", table.name));
  }
  for (size_t i = 0; i < table.parsedColumns.size(); ++i) table.parsedColumns[i].key = table.keyNameList[i];
}

void ReadRow(CSVInfo& table, std::string_view line) {
  const std::vector<std::string> fields = SplitCsvLine(line);
  for (size_t i = 0; i < table.parsedColumns.size(); ++i) {
    try {
      if (i >= fields.size()) throw TableError("the cell is missing; an empty last cell is written as nil");
      table.parsedColumns[i].ParseNewValue(fields[i]);
    } catch (const std::exception&) {
      // The cause goes along as the nested exception.
      std::throw_with_nested(TableError(fmt::format("table {2} line {0} column {1}", kHeaderLines + table.RowCount + 1,
                                                    CSVInfo::GetColumnName(static_cast<int>(i)), table.name)));
    }
  }
  ++table.RowCount;
}

engine::Any ValueOf(std::monostate) { return {}; }

template <class Cell>
engine::Any ValueOf(const std::vector<Cell>& cells) {
  return engine::Any(cells.front());
}

/// A list column's cell, in its record.
template <class Record>
  requires requires(const Record& record) { record.items; }
engine::Any ValueOf(const std::vector<Record>& cells) {
  return engine::Any(cells.front().items);
}

/// A single cell's decimals are battle numbers, with the raw values of the column's.
engine::Any ValueOf(const std::vector<UnsafeFix64>& cells) { return engine::Any(Fix64(cells.front())); }

/// The pieces of a list cell, each through `parseSingle`; "nil" or "null" is the empty list.
template <class Item>
engine::Any PiecesOf(std::string_view typeDesc, std::string_view value) {
  std::vector<Item> items;
  if (value == "nil" || value == "null") return items;
  for (const std::string& piece : SplitAny(value, "|")) {
    const engine::Any single = parseSingle(typeDesc, piece);
    if constexpr (std::is_same_v<Item, std::optional<std::string>>) {
      items.push_back(single.As<std::string>());
    } else {
      items.push_back(single.Get<Item>());
    }
  }
  return items;
}

}  // namespace

}  // namespace vorda::CsvLoader

namespace vorda {

void CSVInfo::ParseCsv(CSVInfo& csvInfo, std::string_view text) {
  using namespace CsvLoader;
  csvInfo.RowCount = 0;
  csvInfo.keyIndexList.clear();
  csvInfo.keyTypeList.clear();
  csvInfo.parsedColumns.clear();
  ReadDescriptors(csvInfo, TakeLine(text));
  ReadNames(csvInfo, TakeLine(text));
  while (!text.empty()) ReadRow(csvInfo, TakeLine(text));
}

}  // namespace vorda

namespace vorda::CsvLoader {

std::vector<std::string> SplitCsvLine(std::string_view line) {
  std::vector<std::string> values;
  for (line = Trim(line); !line.empty(); line = Trim(line)) {
    const std::optional<Field> field = MatchField(line);
    if (field) values.emplace_back(field->value);
    line = field ? field->rest : line.substr(1);
  }
  while (!values.empty() && values.back().empty()) values.pop_back();
  return values;
}

engine::Any parseGeneral(std::string_view typeDesc, std::string_view value) {
  if (!typeDesc.ends_with("[]")) return parseSingle(typeDesc, value);
  switch (typeDesc.front()) {
    case 'N': return PiecesOf<int>(typeDesc, value);
    case 'F': return PiecesOf<float>(typeDesc, value);
    case 'D': return PiecesOf<Fix64>(typeDesc, value);
    case 'S':
    case 'E': return PiecesOf<std::optional<std::string>>(typeDesc, value);
    default: return {};
  }
}

engine::Any parseSingle(std::string_view typeDesc, std::string_view value) {
  ParsedColumn cell(typeDesc.substr(0, 1));
  if (cell.As<std::string>() && (value == "nil" || value == "null")) return {};
  cell.ParseNewValue(value);
  return cell.VisitCells([](const auto& cells) { return ValueOf(cells); });
}

}  // namespace vorda::CsvLoader
