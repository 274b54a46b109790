/*
 * Loads the weapon blueprints and describes the star levels they can yield. The star texts rest on
 * `starMin` and `starMax`: just a minimum below the maximum counts as a range.
 */
#include "design/weapons/weapon_embryo_config.h"

#include "core/text/format.h"
#include "design/detail/list_cells.h"

namespace vorda {

std::string WeaponEmbryoConfig::StarDes() const {
  return starMin < starMax ? Format("{0}~{1}", starMin, starMax) : std::to_string(starMin);
}

int WeaponEmbryoConfig::BigSuccessStar() const { return starMin < starMax ? starMax : -1; }

std::string WeaponEmbryoConfig::IconClass() const { return Format("UIMain/Common/Common_Icon_zhiye{0}_s", Class); }

void WeaponEmbryoConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("WeaponDesign")) {
    detail::RequireParallel(cells, "NeedItem", "NeedCount");
    const auto& ids = cells.Ints("NeedItem");
    row->ParseItem(ids, cells.Ints("NeedCount"));
    row->dropGroups = cells.Ints("WeaponDrop");
    row->dropRatios = cells.Ints("Ratio");
    row->Class = static_cast<CardClass>(cells.Int("Class"));
    row->starMin = cells.Int("StarMin");
    row->starMax = cells.Int("StarMax");
    TryAddItem(row->id, row);
  }
}

// Splits the cost, so `gold` stays null when no entry is gold, and a later gold entry replaces an
// earlier one. The qualified call is needed, as the bare name would mean this method.
void WeaponEmbryoConfig::ParseItem(const std::vector<int>& needItems, const std::vector<int>& needCounts) {
  for (const std::shared_ptr<Item>& item : UtilGame::ParseItem(needItems, needCounts)) {
    if (item->IsGold()) {
      gold = item;
    } else {
      itemList.push_back(item);
    }
  }
}

}  // namespace vorda
