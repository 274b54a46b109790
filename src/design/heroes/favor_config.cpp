/*
 * Loads the favor curves and the tips shown at favor levels. Curve rows are found by a text key
 * made of curve and level, tips by heroine and level.
 */
#include "design/heroes/favor_config.h"

#include "core/text/text.h"
#include "core/util/collections.h"
#include "design/framework/locale/to_i18n.h"
#include "engine/object/global.h"

namespace vorda {

std::map<int, int> FavorConfig::maxFavorLev = engine::FirstValue<maxFavorLev>();

void FavorConfig::InitInstance() {
  maxFavorLev = {};
  for (auto [row, cells] : ReadRows("HeroFavorLevel")) {
    TryAddItem(GetKey(row->FavorType, row->Level), row);
    // A curve's entry starts at 0 and only rises, so rows may come in any order: levels 1, 3, 2
    // leave 3.
    maxFavorLev[row->FavorType] = std::max(maxFavorLev[row->FavorType], row->Level);
  }
}

// The separator keeps pairs apart: curve 1 level 12 is "1_12", curve 11 level 2 is "11_2". Loading
// and lookup must both use this key.
std::string FavorConfig::GetKey(int favorType, int level) { return Format("{0}_{1}", favorType, level); }

FavorConfig* FavorConfig::GetData(int favorType, int level) { return _()->GetData(GetKey(favorType, level)); }

int FavorConfig::getMaxFavorLev(int favorType) {
  _();  // Loading the table finds the maxima.
  return ExtentionBase::_GetValue(maxFavorLev, favorType);
}

void FavorUnlockTipsConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("HeroFavorUnlockTips")) {
    for (std::string& tip : row->Tips) Localise(tip);
    Localise(row->ShortTips);
    TryAddItem({row->HeroID, row->FavorLevel}, row);
  }
}

FavorUnlockTipsConfig* FavorUnlockTipsConfig::GetData(int heroID, int favorLevel) const {
  return GetData({heroID, favorLevel});
}

std::string FavorUnlockTipsConfig::GetFavorUnlockTipsString(std::string_view seperation) const {
  return Join(Tips, seperation);
}

}  // namespace vorda
