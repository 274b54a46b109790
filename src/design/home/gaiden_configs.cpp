/*
 * Loads the gaiden tables and the fatigue table, each under its own key. Only the award table
 * needs a second step, which turns its id and count columns into item lists.
 */
#include "design/home/gaiden_configs.h"

namespace vorda {

void HonjinGaidenConfig::InitInstance() {
  ReadTable("HonjinGaiden", &HonjinGaidenConfig::ID, &HonjinGaidenConfig::SeriesID);
}

void HonjinGaidenAwardConfig::InitInstance() {
  ReadTable("HonjinGaidenAward", &HonjinGaidenAwardConfig::AwardID);
  // Must follow ReadTable, since it works on the columns of the rows just loaded.
  for (HonjinGaidenAwardConfig* row : Rows()) {
    row->rewardList = UtilGame::ParseItem(row->ItemID, row->ItemCnt);
    row->TriggerRewardList = UtilGame::ParseItem(row->TriggerItemID, row->TriggerItemCnt);
  }
}

// The pair has to keep the order of the key given at loading, gaiden first and heroine second.
// Both are plain ints, so a swap would compile and look up the wrong row.
HonjinGaidenDesConfig* HonjinGaidenDesConfig::GetData(int gid, int hid) const { return GetData({gid, hid}); }

void HonjinGaidenDesConfig::InitInstance() {
  ReadTable("HonjinGaidenDes", &HonjinGaidenDesConfig::GaidenID, &HonjinGaidenDesConfig::HeroID);
}

void HonjinGaidenSlotConfig::InitInstance() { ReadTable("HonjinGaidenSlot", &HonjinGaidenSlotConfig::ID); }

void HonjinGaidenPosUnlockConfig::InitInstance() {
  ReadTable("HonjinGaidenPosUnlock", &HonjinGaidenPosUnlockConfig::Pos);
}

void FatigueModityConfig::InitInstance() { ReadTable("FatigueModity", &FatigueModityConfig::ID); }

}  // namespace vorda
