#include "support/tables.h"

#include <algorithm>

#include "core/text/text.h"
#include "design/framework/table/csv_loader.h"
#include "design/framework/table/csv_mgr.h"

namespace test {

void ProvideTable(std::string name, std::string_view csv) {
  vorda::CSVMgr::Provide(vorda::CsvLoader::ParseCsv(std::move(name), csv));
}

void ProvideRows(std::string name, std::string_view csv, const std::vector<std::string>& without) {
  using namespace vorda;
  const auto sample = CSVMgr::Require(name);
  const std::vector<std::string> lines = SplitAny(csv, "\n");
  const std::vector<std::string> given = SplitAny(lines.front(), ",");
  // The sample's key columns stay keys.
  std::vector<std::string> types = sample->keyTypeList;
  for (const int key : sample->keyIndexList) types.at(key) = "K" + types.at(key);
  const std::vector<std::string>& names = sample->keyNameList;
  const auto kept = [&](std::vector<std::string> cells) {
    std::vector<std::string> left;
    for (size_t i = 0; i < cells.size(); ++i) {
      if (std::ranges::find(without, names[i]) == without.end()) left.push_back(std::move(cells[i]));
    }
    return Join(left, ",");
  };
  std::string text = kept(types) + "\n" + kept(names);
  for (const std::string& line : std::span(lines).subspan(1)) {
    std::vector<std::string> cells;
    for (const std::string& kind : sample->keyTypeList) cells.push_back(kind == "D" ? "0" : "nil");
    const std::vector<std::string> values = SplitAny(line, ",");
    for (size_t i = 0; i < values.size(); ++i) {
      cells.at(std::ranges::find(names, given.at(i)) - names.begin()) = values[i];
    }
    text += "\n" + kept(std::move(cells));
  }
  ProvideTable(std::move(name), text);
}

}  // namespace test
