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

void RecoverItemConfig::InitInstance() {
  ReadTable("RecoverItem", &RecoverItemConfig::ItemID);
  if (!InitOllaObjectConfig && !Rows().empty()) InitOllaObjectConfig = Rows()[0];
}

}  // namespace vorda
