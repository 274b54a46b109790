// Items and currencies.
#pragma once

#include <cstdint>
#include <vector>

namespace Game {

/// One item entry.
struct ItemData {
  int32_t ItemID = 0;
  int32_t ItemUID = 0;  // the weapon or dish that the item stands for, otherwise 0
  int32_t Count = 0;    // the new total in the snapshot and ITEM_CHANGE_NTF; the amount gained in a reward list
};

struct ItemDataList {
  std::vector<ItemData> ItemDatas;
};

/// Use an item.
struct ItemUseData {
  int32_t ItemID = 0;
  int32_t Count = 0;
};

/// The state of an item that restores over time.
struct ItemRestoreData {
  int32_t ItemID = 0;
  int32_t ItemLimit = 0;
  int64_t NextTime = 0;
  int64_t TotolTime = 0;
};

}  // namespace Game
