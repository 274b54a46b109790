/*
 * Loads the room backgrounds and tells whether the player may use one, from the item count at the
 * time of the call.
 */
#include "design/home/house_backgroud_config.h"

#include "design/framework/locale/to_i18n.h"
#include "design/framework/table/csv_info_indexer.h"
#include "design/framework/table/csv_mgr.h"
#include "design/ports.h"
#include "engine/object/global.h"

namespace vorda {

void HouseBackgroudConfig::InitInstance() {
  const CSVInfoIndexer_Int uniqueIDs(CSVMgr::Require("HouseBackground"));
  ReadTable("HouseBackground", &HouseBackgroudConfig::ID);
}

std::string HouseBackgroudConfig::Name() const { return ExtentionNorra::ToI18n(NameImg); }

bool HouseBackgroudConfig::IsUnlock() const {
  // For other types `ItemID` is ignored and the player's state is not asked.
  return TypeID != kUnlockedByItem || engine::Global<PlayerStatePort>().itemCount(ItemID) > 0;
}

}  // namespace vorda
