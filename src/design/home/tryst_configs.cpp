#include "design/home/tryst_configs.h"

namespace vorda {

void TrystConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("Tryst")) {
    row->rewardList = UtilGame::ParseItem(cells.Ints("ItemID"), cells.Ints("ItemCnt"));
    TryAddItem(row->ID, row);
  }
}

void TrystBackGroundIconConfig::InitInstance() { ReadTable("TrystBackGroundIcon", &TrystBackGroundIconConfig::ID); }

}  // namespace vorda
