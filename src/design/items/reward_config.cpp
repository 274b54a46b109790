#include "design/items/reward_config.h"

namespace vorda {

void RewardConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("Reward")) {
    const auto& ids = cells.Ints("ItemID");
    row->itemList = UtilGame::ParseItem(ids, cells.Ints("ItemCount"));
    TryAddItem(row->id, row);
  }
}

RewardWrap::RewardWrap(RewardConfig* config) : config(config) {}

RecoverItemConfig* RecoverItemConfig::InitOllaObjectConfig = engine::FirstValue<InitOllaObjectConfig>(nullptr);

// The table-wide row is taken before the row's cells are read, so a load that fails on a row still leaves it set.
void RecoverItemConfig::InitInstance() {
  const TableRows<RecoverItemConfig> rows = ReadRows("RecoverItem");
  for (int index = 0; index < rows.RowCount(); ++index) {
    RecoverItemConfig* row = NewRow();
    if (!InitOllaObjectConfig) InitOllaObjectConfig = row;
    const RowCells cells = rows.CellsAt(index);
    row->ItemID = cells.Int("ItemID");
    row->RecoverMax = cells.Int("RecoverMax");
    TryAddItem(row->ItemID, row);
  }
}

}  // namespace vorda
