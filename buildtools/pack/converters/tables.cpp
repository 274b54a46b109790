// content/tables/**/<Name>.csv -> the design table <Name>.
#include <filesystem>
#include <map>

#include "design/framework/table/csv_loader.h"
#include "design/framework/table/csv_mgr.h"
#include "pack/converter.h"

namespace pack {
namespace {

using vorda::CSVInfo;

template <class Cell>
void Append(std::vector<Cell>& cells, const std::vector<Cell>& more) {
  cells.insert(cells.end(), more.begin(), more.end());
}

/// The columns are of one kind: the lists of the others are empty in both.
void AppendCells(vorda::ParsedColumn& column, const vorda::ParsedColumn& more) {
  Append(column.strValues, more.strValues);
  Append(column.intValues, more.intValues);
  Append(column.floatValues, more.floatValues);
  Append(column.decimalValues, more.decimalValues);
  Append(column.strsValues, more.strsValues);
  Append(column.intsValues, more.intsValues);
  Append(column.floatsValues, more.floatsValues);
  Append(column.decimalsValues, more.decimalsValues);
}

/// Files of one name in several folders make one table, so that each feature can keep its rows to itself.
class TableConverter : public Converter {
  struct Table {
    Location where;
    CSVInfo info;
  };

  void Convert(const Source& source, Output&) override {
    const std::string name = std::filesystem::path(source.path).filename();
    CSVInfo rows;
    rows.name = name;
    vorda::CSVInfo::ParseCsv(rows, source.ReadText());
    rows.OnAfterDeserialize();  // Columns of one name fail here, as the game's load would fail on them.
    if (const auto known = tables.find(name); known != tables.end()) {
      AppendRows(known->second, rows, source.Where());
    } else {
      tables.emplace(name, Table{source.Where(), std::move(rows)});
    }
  }

  static void AppendRows(Table& table, const CSVInfo& more, const Location& where) {
    CSVInfo& info = table.info;
    if (more.keyTypeList != info.keyTypeList || more.keyIndexList != info.keyIndexList ||
        more.keyNameList != info.keyNameList) {
      throw PackError(where, "the two header lines differ from those of {}", table.where.file);
    }
    for (size_t i = 0; i < info.parsedColumns.size(); ++i) {
      AppendCells(info.parsedColumns[i], more.parsedColumns[i]);
    }
    info.RowCount += more.RowCount;
  }

  void Finish(Output& output) override {
    for (const auto& [name, table] : tables) {
      output.AddAsset(table.where,
                      {.path = vorda::CSVMgr::PathOf(name), .type = "CSVAsset", .payload = table.info.Serialize()});
    }
  }

  std::map<std::string, Table> tables;
};

const Registration<TableConverter> kTables("tables", {".csv"});

}  // namespace
}  // namespace pack
