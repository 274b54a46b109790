#include "design/profile/name_config.h"

#include "core/text/utf16.h"
#include "core/util/collections.h"
#include "design/framework/table/csv_mgr.h"
#include "design/framework/table/table_rows.h"
#include "engine/object/global.h"

namespace vorda::NameConfig {
namespace {

struct Words {
  std::vector<std::string> name1List;
  std::vector<std::string> name2List;
  bool init = false;
};

}  // namespace

void Init(bool bReinit) {
  if (engine::Global<Words>().init && !bReinit) return;
  const std::shared_ptr<const CSVInfo> table = CSVMgr::Require("AccountNames");
  Words words{.init = true};
  for (int row = 0; row < table->RowCount; ++row) {
    const RowCells cells(*table, row);
    words.name1List.push_back(cells.String("name1"));
    words.name2List.push_back(cells.String("name2"));
  }
  engine::Global<Words>() = std::move(words);
}

std::string GetRandomName() {
  const Words& words = engine::Global<Words>();
  const std::string first = ExtentionBase::GetRandom(words.name1List);
  return first + ExtentionBase::GetRandom(words.name2List);
}

int Measure(std::string_view name) {
  int width = 0;
  for (const char16_t unit : Utf16::FromUtf8(name)) width += unit < 0x80 ? 1 : 2;
  return width;
}

}  // namespace vorda::NameConfig
