#include "support/tables.h"

#include <algorithm>

#include "core/text/text.h"
#include "design/framework/table/csv_loader.h"
#include "design/framework/table/csv_mgr.h"

namespace test {

void ProvideTable(std::string name, std::string_view csv) {
  vorda::CSVMgr::Provide(vorda::CsvLoader::ParseCsv(std::move(name), csv));
}

void ProvideRows(std::string name, std::string_view csv) {
  using namespace vorda;
  const auto sample = CSVMgr::Require(name);
  const std::vector<std::string> lines = SplitAny(csv, "\n");
  const std::vector<std::string> given = SplitAny(lines.front(), ",");
  // The sample's key columns stay keys.
  std::vector<std::string> types = sample->keyTypeList;
  for (const int key : sample->keyIndexList) types.at(key) = "K" + types.at(key);
  std::string text = Join(types, ",") + "\n" + Join(sample->keyNameList, ",");
  for (const std::string& line : std::span(lines).subspan(1)) {
    std::vector<std::string> cells;
    for (const std::string& kind : sample->keyTypeList) cells.push_back(kind == "D" ? "0" : "nil");
    const std::vector<std::string> values = SplitAny(line, ",");
    for (size_t i = 0; i < values.size(); ++i) {
      cells.at(std::ranges::find(sample->keyNameList, given.at(i)) - sample->keyNameList.begin()) = values[i];
    }
    text += "\n" + Join(cells, ",");
  }
  ProvideTable(std::move(name), text);
}

}  // namespace test
