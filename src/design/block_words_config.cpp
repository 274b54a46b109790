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
  std::u16string Lower(std::string_view text) const {
    std::u16string units = Utf16::FromUtf8(text);
    for (char16_t& unit : units) unit = static_cast<char16_t>(std::tolower<wchar_t>(unit, unicode));
    return units;
  }

  std::locale unicode{"C.UTF-8"};
  std::vector<std::u16string> _blockWords;
  bool _init = false;
};

}  // namespace

void Init(bool bReInit) {
  Words& words = engine::Global<Words>();
  if (words._init && !bReInit) return;
  words._blockWords.clear();
  const auto table = CSVMgr::Require("BlockWords");
  for (int row = 0; row < table->RowCount; ++row) {
    words._blockWords.push_back(words.Lower(RowCells(*table, row).String("blockword")));
  }
  words._init = true;
}

bool IsValid(std::string_view targetTxt) {
  if (targetTxt.empty()) return true;
  const Words& words = engine::Global<Words>();
  const std::u16string text = words.Lower(targetTxt);
  return std::ranges::none_of(words._blockWords, [&](const auto& word) { return text.find(word) != text.npos; });
}

}  // namespace vorda::BlockWordsConfig
