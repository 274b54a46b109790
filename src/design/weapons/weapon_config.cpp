/*
 * Loads the weapon prototypes and derives from each row its permitted upgrades, texts and asset
 * names. Loading itself needs the enhance table and the rules ports, because the modifiers are
 * built before a row is registered. The item, star and trait rows are looked up when a getter
 * first asks, and the results stay in mutable fields, so those const getters write to the row.
 */
#include "design/weapons/weapon_config.h"

#include "design/framework/locale/to_i18n.h"
#include "design/items/item_config.h"
#include "design/ports.h"
#include "design/weapons/weapon_growth_configs.h"
#include "design/weapons/weapon_trait_config.h"

namespace vorda {
namespace {

const RulesPorts& Rules() { return engine::Global<RulesPorts>(); }

// Equals 5, the number of quality images, and so bounds both the image lookup and MaxPropCount.
constexpr int kMaxStar = WeaponConfig::RarityHeadResArray.size();

}  // namespace

std::optional<std::string> WeaponAttr::desc() const {
  if (!valid) return std::nullopt;
  return Rules().formatDesc(key, value);
}

std::string WeaponConfig::GetQualityImg(int starLevel) {
  // Levels count from 1 and the array from 0: level 3 reads index 2, level 0 is clamped to 1, and
  // level 9 to 5.
  return std::string(RarityHeadResArray[std::clamp(starLevel, 1, kMaxStar) - 1]);
}

ItemConfig* WeaponConfig::ItemConfig() const {
  // A lookup that finds no row leaves `item` null, so the next call searches again.
  if (!item) item = vorda::ItemConfig::_()->GetData(WeaponPrototypeId);
  return item;
}

WeaponStarConfig* WeaponConfig::StarInfo() const {
  if (!starInfo) starInfo = WeaponStarConfig::_()->GetData(starsLevel);
  return starInfo;
}

// Star levels open features in steps: enhancing and inheritance from 2, soul from 3, inlay from 4.
bool WeaponConfig::CanEnhance() const { return starsLevel > 1; }

bool WeaponConfig::CanInheritance() const { return starsLevel > 1; }

bool WeaponConfig::CanSoul() const { return starsLevel > 2; }

bool WeaponConfig::CanInlay() const { return starsLevel > 3; }

// Out of range gives 0 here and is not clamped as for the image: level 6 has no properties but
// shows the last image.
int WeaponConfig::MaxPropCount() const { return starsLevel >= 1 && starsLevel <= kMaxStar ? starsLevel : 0; }

std::string WeaponConfig::Des() const { return ToI18n(name + "-des"); }

std::string WeaponConfig::ClassName() const { return ToI18n(Format("WeaponClassName{0}", Class)); }

std::string WeaponConfig::AttackText() const { return baseModifier ? Rules().weaponAttackText(*baseModifier) : "0"; }

std::string WeaponConfig::AttackSpeedText() const {
  return baseModifier ? Rules().weaponAttackSpeedText(*baseModifier) : "0";
}

std::string WeaponConfig::TraitLockName() const {
  // The optional tells a text not yet asked for from an empty one, so a weapon without a trait is
  // looked up just once.
  if (!traitLockName) {
    const WeaponTraitConfig* trait = FirstTraitLevel();
    traitLockName = trait ? trait->Name() : "";
  }
  return *traitLockName;
}

std::string WeaponConfig::TraitLockDes() const {
  if (!traitLockDes) {
    const WeaponTraitConfig* trait = FirstTraitLevel();
    traitLockDes = trait ? trait->desc() : "";
  }
  return *traitLockDes;
}

std::string WeaponConfig::Weapon() const { return sdRes; }

std::string WeaponConfig::AtlasName() const { return Format("weapon/{0}_Atlas", Weapon()); }

std::string WeaponConfig::QualityImg() const { return GetQualityImg(starsLevel); }

std::string WeaponConfig::ImgClassRes() const { return Format("UIMain/Common/Common_Icon_zhiye{0}", Class); }

void WeaponConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("WeaponPrototype")) {
    row->attr1 = row->import(cells.Table(), cells.Index(), "attr1", "value1");
    row->attr2 = row->import(cells.Table(), cells.Index(), "attr2", "value2");
    row->attr3 = row->import(cells.Table(), cells.Index(), "attr3", "value3");
    row->starsLevel = cells.Int("star");
    row->Class = static_cast<CardClass>(cells.Int("class"));
    row->sdRes = cells.String("sdRes");
    row->bigIcon = cells.String("bigIcon");
    // Has to follow the star level above, which selects the enhance row. A throw here ends the
    // load before this row is registered.
    row->ReloadModifier();
    TryAddItem(row->WeaponPrototypeId, row);
  }
}

WeaponAttr WeaponConfig::import(const CSVInfo& desc, int index, std::string_view attrName,
                                std::string_view valueName) const {
  const RowCells cells(desc, index);
  const int key = cells.Int(attrName);
  // The value column is not read for an unused attribute.
  if (key == 0) return {};
  return {.valid = true, .key = key, .value = Fix64(cells.Fixed(valueName))};
}

void WeaponConfig::ReloadModifier() {
  const WeaponEnhanceConfig* top = WeaponEnhanceConfig::_()->GetMaxEnhanceConfigByStar(starsLevel);
  if (!top) throw TableError(Format("weapon {0}: star {1} has no enhance row", WeaponPrototypeId, starsLevel));
  // The rate is an increase on top of the base: an attack of 100 at a rate of 0.5 gives 150. The
  // attack speed is passed on unscaled.
  baseModifier = Rules().makeWeaponModifier(attack * (top->atkRate + Fix64::One), attackSpeed);
  attrModifier = Rules().makeModifier();
}

const WeaponTraitConfig* WeaponConfig::FirstTraitLevel() const {
  // Traits are keyed by skill and level, and the 1 picks the first level.
  return SkillID == 0 ? nullptr : WeaponTraitConfig::_()->GetData({SkillID, 1});
}

}  // namespace vorda
