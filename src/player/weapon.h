#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/math/fix64.h"
#include "net/records/equip_records.h"

namespace vorda {

class Item;
class ModifierUnit;
class WeaponConfig;
class WeaponEnhanceConfig;
class WeaponTraitConfig;

/// A weapon's trait at one level.
struct Xeno {
  /// Nothing for id 0, and for a level that the table lacks.
  static std::optional<Xeno> GetWeaponTrait(int id, int level);

  int level = 0;
  const WeaponTraitConfig* config = nullptr;
};

/// A weapon with its enhancement, sockets and rolled properties.
///
/// Its effect lies in two modifier sets that it keeps for life and refills in place, so the unit of the card that wears
/// it sees every change without being told.
class Weapon {
 public:
  explicit Weapon(const Game::EquipData& equip);
  /// A weapon of design data, at level 1. Type -1 gives an empty one.
  Weapon(int weaponID, int instanceID);
  /// No weapon, but an entry for a soul item in a list of weapons.
  explicit Weapon(std::shared_ptr<Item> soulItem);

  void Fresh(const Game::EquipData& equip);
  /// Refills both sets. Writing `Level` does not do that by itself.
  void ReloadModifier();
  /// Lasts until the next ReloadModifier.
  void ForceAddAttrModifier(int id, Fix64 value);

  /// The row of its level. Without one, it gains nothing from enhancement and needs no experience.
  ///
  /// Looked up each time rather than kept while the level stays: a kept row would outlive a record that raises the
  /// weapon's star rank at the same level, and a reload of the tables, and give the old rank's or the old table's row.
  const WeaponEnhanceConfig* Enhance() const;
  int LevelMax() const;
  int expMax() const;
  bool IsMax() const;
  /// The level that this much more experience would reach.
  int GetLevelNext(int totalExp) const;
  /// The experience that it yields as a material.
  int RecycleExp() const;

  std::string AttackText() const;
  std::string AttackSpeedText() const;
  std::string GetAttack(int level) const;
  bool IsShowExtraProp() const;

  // The random base property, which grows with enhancement as the attack does. Without one: empty texts, and zero.
  std::string BasePropertyRandomName() const;
  std::string BasePropertyRandomValue() const;
  std::string GetBasePropertyRandomValueByEnhanceLv(int enhanceLv) const;
  Fix64 CaculateBasePropertyRandomValue() const;

  /// An entry for the soul item of its star rank; null when the player holds none.
  std::shared_ptr<Weapon> GetSoulItem() const;
  /// Soul items first, then by level.
  int CompareTo(const Weapon& other) const;

  const WeaponConfig* config = nullptr;
  /// The server's id; -1 for a weapon of design data.
  int InstanceID = 0;
  int Level = 0;
  int exp = 0;
  /// The card that wears it; 0 for none.
  int CardUID = 0;
  int SoulLevel = 0;
  std::vector<Game::SlotData> slotDatas;
  std::vector<Game::EquipProperty> Property;
  /// The random base property; a key of 0 for none.
  Game::IntFloatPairWrap InitProp;
  std::optional<Xeno> weaponTrait;
  std::shared_ptr<Item> SoulItem;

  /// Attack and attack speed.
  const std::shared_ptr<ModifierUnit> baseModifier = NewModifierSet();
  /// Sockets, extra properties and the random base property, in that order.
  const std::shared_ptr<ModifierUnit> attrModifier = NewModifierSet();

 private:
  static std::shared_ptr<ModifierUnit> NewModifierSet();
  const WeaponEnhanceConfig* EnhanceAt(int level) const;
  Fix64 Enhanced(Fix64 value, int level) const;
};

/// An entry in the list of what can be fed to a weapon: a weapon, or else a stack of material.
struct WeaponResource {
  bool isWeapon = false;
  std::shared_ptr<Weapon> weapon;
  int itemID = 0;
  int itemCount = 0;
};

}  // namespace vorda
