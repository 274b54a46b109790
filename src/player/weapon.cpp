/*
 * Keeps a weapon's state from a server record or a design row, and turns it into the numbers that
 * combat and the texts use. Fresh copies a record and then calls ReloadModifier, which rebuilds
 * both modifier sets from the fields. Attack and the random base property grow through the same
 * function, Enhanced, so stats and texts agree. An entry for a soul item has no row, and the
 * methods that read `config` must not be called on it.
 */
#include "player/weapon.h"

#include "battle/numeric/modifier_attr.h"
#include "battle/numeric/modifier_unit.h"
#include "design/framework/locale/to_i18n.h"
#include "design/items/item.h"
#include "design/weapons/weapon_config.h"
#include "design/weapons/weapon_growth_configs.h"
#include "design/weapons/weapon_trait_config.h"
#include "player/player_resources.h"

namespace vorda {
namespace {

using Reserved = ModifierAttr::Reserved;

constexpr int kNoType = -1;

/// Null when there is no such property, or the numeric model does not know it.
const ModifierAttr* AttributeOf(const Game::IntFloatPairWrap& property) {
  return property.Key > 0 ? ModifierAttr::Find(property.Key) : nullptr;
}

}  // namespace

std::optional<Xeno> Xeno::GetWeaponTrait(int id, int level) {
  const WeaponTraitConfig* row = id != 0 ? WeaponTraitConfig::_()->GetData({id, level}) : nullptr;
  if (!row) return std::nullopt;
  return Xeno{row->level, row};
}

Weapon::Weapon(const Game::EquipData& equip) { Fresh(equip); }

Weapon::Weapon(int weaponID, int instanceID) : config(WeaponConfig::_()->GetData(weaponID)), InstanceID(instanceID) {
  // ReloadModifier would throw without a row, so the empty weapon leaves before it, at level 0 and
  // with empty sets.
  if (weaponID == kNoType) return;
  Level = 1;
  ReloadModifier();
}

Weapon::Weapon(std::shared_ptr<Item> soulItem) : SoulItem(std::move(soulItem)) {}

std::shared_ptr<ModifierUnit> Weapon::NewModifierSet() { return std::make_shared<ModifierUnit>(); }

void Weapon::Fresh(const Game::EquipData& equip) {
  config = WeaponConfig::_()->GetData(equip.EquipID);
  InstanceID = equip.EquipUID;
  Level = equip.EquipLevel;
  exp = equip.EquipExp;
  CardUID = equip.CardUID;
  slotDatas = equip.EquipSlot;
  SoulLevel = equip.SoulLevel;
  Property = equip.Property;
  InitProp = equip.InitProp;
  // Needs the new row, so it follows the lookup above; the trait's id comes from the row and its
  // level from the record.
  weaponTrait = Xeno::GetWeaponTrait(config ? config->SkillID : 0, equip.SkillLevel);
  ReloadModifier();
}

void Weapon::ReloadModifier() {
  // Thrown before either set is cleared, so both keep their former content.
  if (!config) throw std::invalid_argument(Format("Weapon {0} is of no known type.", InstanceID));
  baseModifier->Clear();
  // Enhancement raises the attack but not the attack speed, which goes in as designed.
  baseModifier->AddModAttr(Reserved::WEAPON_ATK, Enhanced(config->attack, Level));
  baseModifier->AddModAttr(Reserved::WEAPON_ATK_SPEED, config->attackSpeed);

  attrModifier->Clear();
  for (const Game::SlotData& socket : slotDatas) {
    // In single precision, as the server computes it.
    const float factor = socket.PropExtra + 1;
    // An extra of 0.1 turns a value of 50 into 55. The product is taken before the conversion to
    // Fix64; converting first could round differently.
    for (const auto [id, value] : socket.Props) attrModifier->AddModAttr(id, Fix64::FromFloat(value * factor));
  }
  for (const auto [id, level] : Property) {
    const WeaponSubPropertyConfig* row = WeaponSubPropertyConfig::_()->GetData({id, level});
    if (row) attrModifier->AddModAttr(row->typeID, row->value);
  }
  // For a key that ModifierAttr does not know, the value added is zero.
  if (InitProp.Key > 0) attrModifier->AddModAttr(InitProp.Key, CaculateBasePropertyRandomValue());
}

void Weapon::ForceAddAttrModifier(int id, Fix64 value) { attrModifier->AddModAttr(id, value); }

const WeaponEnhanceConfig* Weapon::Enhance() const { return EnhanceAt(Level); }

const WeaponEnhanceConfig* Weapon::EnhanceAt(int level) const {
  // The key joins star rank and level, so the same level has different rows at different ranks.
  return WeaponEnhanceConfig::_()->GetData({config->starsLevel, level});
}

Fix64 Weapon::Enhanced(Fix64 value, int level) const {
  const WeaponEnhanceConfig* row = EnhanceAt(level);
  // The rate is the gain alone, hence the added one: a rate of 0.2 turns 100 into 120.
  return row ? value * (row->atkRate + Fix64::One) : value;
}

int Weapon::LevelMax() const { return config->StarInfo()->levelMax; }

int Weapon::expMax() const { return Enhance() ? Enhance()->needExp : 0; }

bool Weapon::IsMax() const { return Level == LevelMax(); }

int Weapon::GetLevelNext(int totalExp) const {
  // The experience already held counts towards the next level. The sum is 64 bits wide because two
  // large ints could overflow.
  int64_t pool = int64_t{totalExp} + exp;
  int level = Level;
  // With 30 held, 200 more, and needs of 100 and 120, the pool goes 230, 130, 10: two levels up.
  // What is left at the top level is ignored, and the weapon itself does not change.
  for (; level < LevelMax(); ++level) {
    const WeaponEnhanceConfig* row = EnhanceAt(level);
    if (!row || pool < row->needExp) break;
    pool -= row->needExp;
  }
  return level;
}

int Weapon::RecycleExp() const {
  const WeaponEnhanceConfig* row = Enhance();
  // Rounded down once, after the sum: 55 held at a rate of 0.5 with 100 from the row is 127.5, and
  // yields 127.
  return row ? static_cast<int>(std::floor(static_cast<float>(exp) * row->recycleRate + row->RecycleExp())) : 0;
}

// Reads the set, so it shows the state at the last ReloadModifier, whereas GetAttack computes from
// the row for any level.
std::string Weapon::AttackText() const { return baseModifier->FormatAttrById(Reserved::WEAPON_ATK); }

std::string Weapon::AttackSpeedText() const { return baseModifier->FormatAttrById(Reserved::WEAPON_ATK_SPEED); }

std::string Weapon::GetAttack(int level) const {
  return ModifierAttr::FormatAttr(Reserved::WEAPON_ATK, Enhanced(config->attack, level));
}

bool Weapon::IsShowExtraProp() const { return !Property.empty(); }

std::string Weapon::BasePropertyRandomName() const {
  const ModifierAttr* attribute = AttributeOf(InitProp);
  return attribute ? ToI18n(Format("PropName-{0}", attribute->overrideContext)) : "";
}

std::string Weapon::BasePropertyRandomValue() const { return GetBasePropertyRandomValueByEnhanceLv(Level); }

std::string Weapon::GetBasePropertyRandomValueByEnhanceLv(int enhanceLv) const {
  if (!AttributeOf(InitProp)) return "";
  return ModifierAttr::FormatAttr(InitProp.Key, Enhanced(Fix64::FromFloat(InitProp.Value), enhanceLv));
}

Fix64 Weapon::CaculateBasePropertyRandomValue() const {
  return AttributeOf(InitProp) ? Enhanced(Fix64::FromFloat(InitProp.Value), Level) : Fix64::Zero;
}

std::shared_ptr<Weapon> Weapon::GetSoulItem() const {
  const std::shared_ptr<Item> item = PlayerResources::Instance()->GetItem(config->StarInfo()->SoulItemID);
  // A new entry on each call, around the item that the player holds.
  return item ? std::make_shared<Weapon>(item) : nullptr;
}

int Weapon::CompareTo(const Weapon& other) const {
  if (SoulItem && other.SoulItem) return SoulItem->ItemID - other.SoulItem->ItemID;
  // Settled before levels are compared, since a soul entry's level of 0 means nothing. Among
  // weapons, the lower level comes first.
  if (SoulItem || other.SoulItem) return SoulItem ? -1 : 1;
  return Level - other.Level;
}

}  // namespace vorda
