/*
 * Loads the home locations, delegations, daily lines and portrait layouts. A location row is
 * completed while it loads: its portrait lines are filtered and its heroine and chibi event are
 * looked up, so users can follow the pointers without a search.
 */
#include "design/home/hon_jin_config.h"

#include "core/text/format.h"
#include "design/heroes/dialog_config.h"
#include "design/heroes/hero_config.h"
#include "design/home/sd_configs.h"
#include "engine/object/global.h"

namespace vorda {

bool IsWalkingEvent(HonJinConfigType type) {
  using enum HonJinConfigType;
  return type == HonjinEventType_Move || type == HonjinEventType_DelegationMove || type == HonjinEventType_DailyMove ||
         type == HonjinEventType_DailyRelateMove;
}

HonJinConfig* HonJinConfig::GetItem(int id, std::string& errmsg) const {
  HonJinConfig* location = GetData(id);
  errmsg = location ? "" : Format("HonJinConfig No ID: {0}", id);
  return location;
}

void HonJinConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("Honjin")) {
    // An absent cell counts as an empty list here.
    row->PaintingID = DialogConfig::RemoveInvalidDialogID(row->PaintingID.value_or(std::vector<int>{}));
    row->HC = HeroConfig::_()->GetData(row->HID);
    row->SDE = row->SDEC = SDEventConfig::LoadSDEventCSV(row->SDEventID);
    TryAddItem(row->HonjinID, row);
  }
}

void HonjinDelegationConfig::InitInstance() { ReadTable("HonjinDelegation", &HonjinDelegationConfig::ID); }

void HonjinDailyConfig::InitInstance() { ReadTable("HonjinDaily", &HonjinDailyConfig::id); }

void HonjinAssConfig::InitInstance() {
  engine::ForgetAtReset<InitHonjinAssConfig>();
  // The pointer is static and outlives a table object. It must be cleared before the loop, which
  // sets it only while null, or a reload would keep the row of the earlier load.
  InitHonjinAssConfig = nullptr;
  for (const auto [row, cells] : ReadRows("HonjinAss")) {
    if (!InitHonjinAssConfig) InitHonjinAssConfig = row;
    TryAddItem(row->PaintingID, row);
  }
}

}  // namespace vorda
