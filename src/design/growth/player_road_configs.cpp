/*
 * Loads the player's growth tree and the look of its awards, and answers lookups on both. Loading
 * fills the keyed table and, beside it, ItemsList in row order. GetSon finds a child by scanning
 * the rows for the parent's id, while the icon and effect getters look up the helper table by the
 * award type's number.
 */
#include "design/growth/player_road_configs.h"

#include "design/detail/list_cells.h"
#include "design/detail/row_queries.h"
#include "design/framework/locale/to_i18n.h"
#include "engine/object/global.h"

namespace vorda {

std::vector<PlayerRoadConfig*> PlayerRoadConfig::ItemsList = engine::FirstValue<ItemsList>();

const std::vector<PlayerRoadConfig*>& PlayerRoadConfig::GetItems() const { return ItemsList; }

PlayerRoadConfig* PlayerRoadConfig::GetSon(const PlayerRoadConfig* wtcs) const {
  return detail::FirstRow(Rows(), [&](auto* node) { return node->parentID == wtcs->gridID; });
}

void PlayerRoadConfig::InitInstance() {
  // Emptied first, since a second load would otherwise append its rows after those of the earlier
  // one.
  ItemsList = {};
  for (auto [row, cells] : ReadRows("PlayerRoad")) {
    detail::RequireParallel(cells, "unlockItemID", "unlockItemCnt");
    row->name = ToI18n(row->name);
    row->unlockdescription = ToI18n("unlock_rp");
    TryAddItem(row->gridID, row);
    ItemsList.push_back(row);
  }
}

std::string PlayerRoadHelperConfig::GetIcon(Game::PlayerRoadAwardType type) const {
  const PlayerRoadHelperConfig* look = GetData(static_cast<int>(type));
  return look ? "UIMain/GrowUp/" + look->iconname : "";
}

int PlayerRoadHelperConfig::GetEffectType(Game::PlayerRoadAwardType type) const {
  const PlayerRoadHelperConfig* look = GetData(static_cast<int>(type));
  return look ? look->effectType : 0;
}

void PlayerRoadHelperConfig::InitInstance() { ReadTable("PlayerRoadHelper", &PlayerRoadHelperConfig::awardType); }

}  // namespace vorda
