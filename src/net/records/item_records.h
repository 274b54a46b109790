// Items and currencies.
#pragma once

#include <cstdint>
#include <vector>

#include "net/records/wire_record.h"

namespace Game {

/// One item entry.
struct ItemData {
  int32_t ItemID = 0;
  int32_t ItemUID = 0;  // the weapon or dish that the item stands for, otherwise 0
  int32_t Count = 0;    // the new total in the snapshot and ITEM_CHANGE_NTF; the amount gained in a reward list

  WIRE_RECORD;
};

struct ItemDataList {
  std::vector<ItemData> ItemDatas;

  WIRE_RECORD;
};

/// Use an item.
struct ItemUseData {
  int32_t ItemID = 0;
  int32_t Count = 0;

  WIRE_RECORD;
};

/// The state of an item that restores over time.
struct ItemRestoreData {
  int32_t ItemID = 0;
  int32_t ItemLimit = 0;
  int64_t NextTime = 0;
  int64_t TotolTime = 0;

  WIRE_RECORD;
};

}  // namespace Game
