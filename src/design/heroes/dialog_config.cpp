/*
 * Loads the spoken lines and the table that ties events to them. Lines keep their texts
 * untranslated, and the getters translate at each call; an event reaches its cue through the
 * line's id.
 */
#include "design/heroes/dialog_config.h"

#include "design/detail/row_queries.h"
#include "design/framework/locale/to_i18n.h"

namespace vorda {

void DialogConfig::InitInstance() {
  // A row that is not shown is not read beyond its mark.
  const TableRows<DialogConfig> rows = ReadRows("DialogConfig");
  for (int index = 0; index < rows.RowCount(); ++index) {
    if (!rows.CellsAt(index).Flag("isShow")) continue;
    DialogConfig* row = rows.MakeAt(index);
    TryAddItem(row->id, row);
  }
}

std::string DialogConfig::Text() const { return ToI18n(text); }

std::string DialogConfig::SoundDes() const { return ToI18n(sounddes); }

std::string DialogConfig::SoundUnlockDes() const { return ToI18n(soundunlockdes); }

std::vector<DialogConfig*> DialogConfig::GetItems(int heroid) const {
  return detail::RowsWhere(Rows(), &DialogConfig::HeroID, heroid);
}

std::optional<std::vector<int>> DialogConfig::RemoveInvalidDialogID(std::vector<int> dialogIDs) {
  // With rows for 5 and 7 only, {5, 9, 7} becomes {5, 7} and {9} gives none. A line left out for
  // its isShow mark counts as missing.
  std::erase_if(dialogIDs, [](int id) { return !_()->ContainsKey(id); });
  if (dialogIDs.empty()) return std::nullopt;
  return dialogIDs;
}

void FunctionVoiceConfig::InitInstance() {
  ReadTable("FunctionVoice", &FunctionVoiceConfig::functionID, &FunctionVoiceConfig::cardID);
}

std::string FunctionVoiceConfig::GetCue() const {
  const DialogConfig* line = DialogConfig::_()->GetData(dialogID);
  return line ? line->soundID : "0";
}

}  // namespace vorda
