/*
 * Loads the skins, links each to its art series and indexes their ids by heroine, which the two
 * `GetHeroSkins` lookups read.
 */
#include "design/cards/skin_config.h"

#include "design/cards/card_series_design.h"

namespace vorda {

void SkinConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("Skin")) {
    const int series = cells.Int("sid");
    row->SeriesConf = CardSeriesDesign::_()->GetData(series, static_cast<SkinType>(cells.Int("stype")));
    row->RelateID = cells.Int("RelateID");
    DicHeroSkin[row->HeroID].push_back(row->ID);
    TryAddItem(row->ID, row);
  }
}

std::optional<std::vector<int>> SkinConfig::GetHeroSkins(int heroID) const {
  const auto found = DicHeroSkin.find(heroID);
  if (found == DicHeroSkin.end()) return std::nullopt;
  return found->second;
}

std::vector<int> SkinConfig::GetHeroSkins(int heroID, SkinActionType type) const {
  // Filters a copy, so `DicHeroSkin` keeps the full list. Each id in it must have a row, as the
  // filter dereferences the result of `GetData` unchecked.
  std::vector<int> skins = GetHeroSkins(heroID).value_or(std::vector<int>{});
  std::erase_if(skins, [&](int id) { return GetData(id)->ActionType != type; });
  return skins;
}

}  // namespace vorda
