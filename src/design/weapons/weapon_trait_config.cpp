/*
 * Loads the trait and trait-effect tables and builds a trait's texts from them; the top row of
 * each trait id is noted during loading, so finding it later takes one lookup.
 */
#include "design/weapons/weapon_trait_config.h"

#include "core/util/collections.h"
#include "design/detail/list_cells.h"
#include "design/framework/locale/to_i18n.h"

namespace vorda {

std::string WeaponTraitConfig::Name() const { return ToI18n(name); }

std::string WeaponTraitConfig::desc() const {
  std::string text;
  for (size_t i = 0; i < dataID.size(); ++i) {
    const WeaponTraitDataConfig* effect = WeaponTraitDataConfig::_()->GetData({dataID[i], dataLV[i]});
    if (!effect) continue;
    text += effect->desc;
    if (i + 1 < dataID.size()) text += ';';
  }
  return text;
}

std::string WeaponTraitConfig::TraitLevel() const { return _ToI18nFormate("TraitLevel", level); }

WeaponTraitConfig* WeaponTraitConfig::GetMaxTraitConfigByID(int id) const {
  return ExtentionBase::_GetValue(maxLevel, id);
}

void WeaponTraitConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("WeaponTrait")) {
    // `desc` reads both lists with one index, so they must be equally long.
    detail::RequireParallel(cells, "dataID", "dataLV");
    TryAddItem({row->id, row->level}, row);
    WeaponTraitConfig*& highest = maxLevel[row->id];
    // Rows may come in any order: levels 1, 3, 2 leave 3. Of equal levels the first stays.
    if (!highest || row->level > highest->level) highest = row;
  }
}

void WeaponTraitDataConfig::InitInstance() {
  ReadTable("WeaponTraitData", &WeaponTraitDataConfig::id, &WeaponTraitDataConfig::level);
  for (WeaponTraitDataConfig* row : Rows()) row->desc = ToI18n(row->desc);
}

}  // namespace vorda
