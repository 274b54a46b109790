/*
 * Replaces design tables and script constants with text written in a test, and tells which column
 * a reader misses first. ProvideRows completes a partial table from the sample's own columns and
 * passes the result to ProvideTable, which parses it and registers it with the table manager.
 * ExpectFirstMissingColumns builds on both ProvideRows and FirstMissingColumn.
 */
#include "support/tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "core/text/text.h"
#include "design/framework/ports.h"
#include "design/framework/table/csv_loader.h"
#include "design/framework/table/csv_mgr.h"
#include "design/global_design_config.h"
#include "engine/object/global.h"

namespace test {

void ProvideTable(std::string name, std::string_view csv) {
  vorda::CSVInfo table;
  table.name = std::move(name);
  vorda::CSVInfo::ParseCsv(table, csv);
  table.OnAfterDeserialize();
  vorda::CSVMgr::Provide(std::move(table));
}

std::string FirstMissingColumn(const std::function<void()>& read) {
  try {
    read();
  } catch (const std::out_of_range& missing) {
    // The exception's own text is the answer, so the comparison relies on the reader throwing
    // out_of_range with just the column's name.
    return missing.what();
  }
  return "";
}

void ExpectFirstMissingColumns(const std::vector<MissingColumnCase>& cases) {
  for (const MissingColumnCase& each : cases) {
    vorda::CSVMgr::CleanCSVInfoCache();  // each case leaves the sample's columns out anew
    ProvideRows(each.table, each.rows, each.without);
    EXPECT_EQ(FirstMissingColumn(each.read), each.firstMissing) << each.table;
  }
}

void ProvideRows(std::string name, std::string_view csv, const std::vector<std::string>& without) {
  using namespace vorda;
  const auto sample = CSVMgr::Require(name);
  const std::vector<std::string> lines = SplitAny(csv, "\n");
  const std::vector<std::string> given = SplitAny(lines.front(), ",");
  // The sample's key columns stay keys.
  std::vector<std::string> types = sample->keyTypeList;
  // Marks each key column by a prefix: a key of type "N" becomes "KN", the form that the header of
  // kNoItems also uses.
  for (const int key : sample->keyIndexList) types.at(key) = "K" + types.at(key);
  const std::vector<std::string>& names = sample->keyNameList;
  const auto kept = [&](std::vector<std::string> cells) {
    std::vector<std::string> left;
    for (size_t i = 0; i < cells.size(); ++i) {
      // Cells are matched to column names by position, so types, names and rows must all pass
      // through here with the sample's full width.
      if (std::ranges::find(without, names[i]) == without.end()) left.push_back(std::move(cells[i]));
    }
    return Join(left, ",");
  };
  std::string text = kept(types) + "\n" + kept(names);
  for (const std::string& line : std::span(lines).subspan(1)) {
    std::vector<std::string> cells;
    // Starts from a full row of blanks, "0" for kind "D" and "nil" for the others.
    for (const std::string& kind : sample->keyTypeList) cells.push_back(kind == "D" ? "0" : "nil");
    const std::vector<std::string> values = SplitAny(line, ",");
    for (size_t i = 0; i < values.size(); ++i) {
      // With the given columns "id,name", the second value of a line lands wherever the sample has
      // "name". A column unknown to the sample, or a line with more values than the header, makes
      // at() throw.
      cells.at(std::ranges::find(names, given.at(i)) - names.begin()) = values[i];
    }
    text += "\n" + kept(std::move(cells));
  }
  ProvideTable(std::move(name), text);
}

const std::string_view kNoItems =
    "KN,S,N,N,S,N[],S,S,N,N,N,N,N,N[],N,N[]\n"
    "id,name,type,quality,res,param,des,getway,bptype,isshow,iscanuse,iscanbatchuse,batchusemaxcount,gainType,limitnum,"
    "detailWay";

void LoadConstants(std::string_view rows, const std::map<std::string, std::string>& texts) {
  using namespace vorda;
  ProvideTable("GlobalConfig", "KS,N\nconfig,value\n" + std::string(rows));
  auto& loadScript = engine::Global<DesignPorts>().loadScript;
  // The replacement holds a reference to `texts`, so it may serve only during this call; the
  // earlier loader is put back after Init.
  const auto script = std::exchange(loadScript, [&texts](std::string_view) -> DesignPorts::ScriptGlobals {
    return [&texts](std::string_view name) -> std::optional<std::string> {
      const auto text = texts.find(std::string(name));
      if (text == texts.end()) return std::nullopt;
      return text->second;
    };
  });
  GlobalDesignConfig::Init(true);
  loadScript = script;
}

}  // namespace test
