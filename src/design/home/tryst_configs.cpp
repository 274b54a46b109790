/*
 * Loads the trysts, turning their two reward columns into one item list, and the pictures shown
 * behind the invitation.
 */
#include "design/home/tryst_configs.h"

namespace vorda {

void TrystConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("Tryst")) {
    // Fetched in a statement of its own because C++ leaves the order of function arguments open;
    // this way `ItemID` is read before `ItemCnt`.
    const auto& ids = cells.Ints("ItemID");
    row->rewardList = UtilGame::ParseItem(ids, cells.Ints("ItemCnt"));
    row->ReadAfterRewards(cells);
    TryAddItem(row->ID, row);
  }
}

void TrystConfig::ReadAfterRewards(const RowCells& cells) {
  Ratio = cells.Int("Ratio");
  FirstRatio = cells.Int("FirstRatio");
  StroyID = cells.Int("StroyID");
  BackGroundIcon = cells.Int("BackGroundIcon");
  Description = cells.String("Description");
  IsShow = cells.Int("IsShow");
  jouneyDes = cells.String("jouneyDes");
}

void TrystBackGroundIconConfig::InitInstance() { ReadTable("TrystBackGroundIcon", &TrystBackGroundIconConfig::ID); }

}  // namespace vorda
