#include "design/block_words_config.h"

#include <algorithm>
#include <locale>

#include "core/text/utf16.h"
#include "design/framework/table/csv_mgr.h"
#include "design/framework/table/table_rows.h"
#include "engine/object/global.h"

namespace vorda::BlockWordsConfig {
namespace {

struct Words {
  /// Players type in any script, so ASCII case is not enough here.
  /// A word found among the bytes of a text is found among its characters too, since no character's bytes begin
  /// inside another's.
  std::string Lower(std::string_view text) const {
    std::u16string units = Utf16::FromUtf8(text);
    for (char16_t& unit : units) unit = static_cast<char16_t>(std::tolower<wchar_t>(unit, unicode));
    return Utf16::ToUtf8(units);
  }

  std::locale unicode{"C.UTF-8"};
};

}  // namespace

std::vector<std::string> _blockWords = engine::FirstValue<_blockWords>();

bool _init = engine::FirstValue<_init>(false);

void Init(bool bReInit) {
  if (_init && !bReInit) return;
  _blockWords.clear();
  const auto table = CSVMgr::Require("BlockWords");
  for (int row = 0; row < table->RowCount; ++row) {
    _blockWords.push_back(engine::Global<Words>().Lower(RowCells(*table, row).String("blockword")));
  }
  _init = true;
}

bool IsValid(std::string_view targetTxt) {
  if (targetTxt.empty()) return true;
  const std::string text = engine::Global<Words>().Lower(targetTxt);
  return std::ranges::none_of(_blockWords, [&](const std::string& word) { return text.find(word) != text.npos; });
}

}  // namespace vorda::BlockWordsConfig
