/*
 * Keeps two word lists read from the `AccountNames` table and joins one random word of each into a
 * suggested name. `Init` has to run before `GetRandomName` has words to draw from; `Measure` needs
 * no table.
 */
#include "design/profile/name_config.h"

#include "core/text/utf16.h"
#include "core/util/collections.h"
#include "design/framework/table/csv_mgr.h"
#include "design/framework/table/table_rows.h"
#include "engine/object/global.h"

namespace vorda::NameConfig {
std::vector<std::string> _name1List = engine::FirstValue<_name1List>();

std::vector<std::string> _name2List = engine::FirstValue<_name2List>();

bool _init = engine::FirstValue<_init>(false);

void Init(bool bReinit) {
  if (_init && !bReinit) return;
  const std::shared_ptr<const CSVInfo> table = CSVMgr::Require("AccountNames");
  // Emptied first, so that a forced reload replaces the words instead of adding them a second
  // time.
  _name1List = {};
  _name2List = {};
  _name1List.reserve(table->RowCount);
  _name2List.reserve(table->RowCount);
  for (int row = 0; row < table->RowCount; ++row) {
    const RowCells cells(*table, row);
    _name1List.push_back(cells.String("name1"));
    _name2List.push_back(cells.String("name2"));
  }
  _init = true;
}

namespace {

/// A word at a place drawn from the whole list: a list of one word takes its draw too.
std::string DrawWord(const std::vector<std::string>& words) {
  return ExtentionBase::GetAt(words, ExtentionBase::DrawPlace(ExtentionBase::GetCount(words)));
}

}  // namespace

std::string GetRandomName() {
  // Drawn in its own statement because the operands of `+` have no fixed order; this way the first
  // list takes its draw first.
  const std::string first = DrawWord(_name1List);
  return first + DrawWord(_name2List);
}

int Measure(std::string_view name) {
  int width = 0;
  // Two ASCII letters and a Chinese character give 1 + 1 + 2 = 4.
  for (const char16_t unit : Utf16::FromUtf8(name)) width += unit < 0x80 ? 1 : 2;
  return width;
}

}  // namespace vorda::NameConfig
