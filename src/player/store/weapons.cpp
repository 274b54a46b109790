/*
 * Holds the player's weapons, gems, unlocked weapon types and skills, and works out what can be
 * spent on or exchanged with a weapon. Each weapon is one shared object found in two places:
 * Weapons, by uid, and weaponList, which the selections go through. UpdateEquip and RemoveEquip
 * have to keep the two in step. Weapons and gems enter only if their type has a row, and the
 * selections read the weapon rows without checking for them.
 */
#include "core/util/ordering.h"
#include "core/util/queries.h"
#include "design/activities/operation_config.h"
#include "design/items/item.h"
#include "design/items/item_config.h"
#include "design/weapons/gem_config.h"
#include "design/weapons/weapon_config.h"
#include "player/bag/gem.h"
#include "player/player_resources.h"
#include "player/weapon.h"
#include "player/wire_units.h"

namespace vorda {
namespace {

constexpr int kEnhanceDiscountActivity = 12;

// CardUID names the wearer, and 0 means that nobody wears the weapon.
bool IsWorn(const Weapon& weapon) { return weapon.CardUID != 0; }

}  // namespace

void PlayerResources::UpdateEquip(const Game::EquipData& data) {
  // Also before a refresh: a weapon refreshed to a type without a row would keep half the record and no row.
  if (!WeaponConfig::_()->ContainsKey(data.EquipID)) return;
  // Updates the held object in place, so both containers and any other holder see the new data,
  // and the weapon keeps its position in the list.
  if (const std::shared_ptr<Weapon> held = GetWeapon(data.EquipUID)) return held->Fresh(data);
  // emplace_back returns the new element, so the map and the list share one object.
  Weapons[data.EquipUID] = weaponList.emplace_back(std::make_shared<Weapon>(data));
}

void PlayerResources::RemoveEquip(const Game::EquipDeleteWrap& data) {
  for (const int uid : data.EquipUID) {
    // The list has to be cleaned first, since GetWeapon finds the object through Weapons; after
    // the erase below it would return null and the weapon would stay in the list. An unknown uid
    // gives null, which matches nothing there.
    std::erase(weaponList, GetWeapon(uid));
    Weapons.erase(uid);
  }
}

std::shared_ptr<Weapon> PlayerResources::GetWeapon(int uid) const { return _Get(Weapons, uid); }

const SharedVector<Weapon>& PlayerResources::WeaponList() const { return weaponList; }

SharedVector<Weapon>& PlayerResources::WeaponList() { return weaponList; }

// Unlocks go by weaponID and not by uid, and RemoveEquip leaves them, so a type stays unlocked
// after its last weapon is gone.
void PlayerResources::unlockWeapon(int weaponID) { unlockWeaponList.insert(weaponID); }

bool PlayerResources::isWeaponUnlock(int weaponID) const { return unlockWeaponList.contains(weaponID); }

void PlayerResources::GetWeaponProgressByType(int race, int& owned, int& total) const {
  owned = std::ssize(unlockWeaponList);
  total = std::ssize(WeaponConfig::_()->Keys());
}

// Lists the item materials first, from the lowest quality up, and then the spare weapons. Worn
// weapons and the weapon being enhanced are never offered.
std::vector<WeaponResource> PlayerResources::GetEnhanceResources(const Weapon& weapon) const {
  SharedVector<Item> materials = GetItems(ItemType::GOODS_TYPE_WEAPONRESOURCE);
  std::ranges::stable_sort(materials, {}, [](const auto& item) { return item->Config->Quality; });

  SharedVector<Weapon> spares =
      Select(weaponList, [&](const Weapon& other) { return other.InstanceID != weapon.InstanceID && !IsWorn(other); });
  std::ranges::stable_sort(spares, {}, [&](const auto& spare) {
    const WeaponConfig& row = *spare->config;
    // The first field is false for weapons of the same prototype, and false sorts before true, so
    // these lead; then come fewer stars, lower level and prototype id. For a weapon of prototype
    // 7, a three-star 7 comes before a one-star 9. Full ties keep the order of weaponList.
    return std::tuple(row.WeaponPrototypeId != weapon.config->WeaponPrototypeId, row.starsLevel, spare->Level,
                      row.WeaponPrototypeId);
  });

  std::vector<WeaponResource> resources;
  for (const auto& item : materials) {
    // A stack with a count of zero may still be among the items and is left out.
    if (item->Count > 0) resources.push_back({.itemID = item->ItemID, .itemCount = item->Count});
  }
  for (const auto& spare : spares) resources.push_back({.isWeapon = true, .weapon = spare});
  return resources;
}

// The inheritance candidates, of the same prototype and not the weapon itself, less those that
// someone wears.
SharedVector<Weapon> PlayerResources::GetSoupWeapons(const Weapon& weapon) const {
  return Select(GetInheritanceWeapons(weapon), std::not_fn(IsWorn));
}

SharedVector<Weapon> PlayerResources::GetInheritanceWeapons(const Weapon& weapon) const {
  return Select(weaponList, [&](const Weapon& other) {
    return other.InstanceID != weapon.InstanceID && other.config->WeaponPrototypeId == weapon.config->WeaponPrototypeId;
  });
}

float PlayerResources::WeaponEnhanceCostRate() const {
  const float rate = 1 - EquipEnhanceGoldReduce;
  const auto discounts = GetActivityByType(kEnhanceDiscountActivity);
  return discounts.empty() ? rate : rate * FromTenThousandths(discounts.front()->EffectValue);
}

void PlayerResources::TriggerEquipSynthetic(int uid) {
  // A copy runs, since the callback may set the slot while it runs; whatever it set is cleared after it.
  const auto callback = OnWeaponSynthetic;
  if (const std::shared_ptr<Weapon> weapon = GetWeapon(uid)) callback(weapon);
  // The callback serves one synthesis only. It is dropped even when the uid is unknown and it was
  // not called.
  OnWeaponSynthetic = nullptr;
}

// A gem with a known uid is replaced by a new object, unlike a weapon, so a pointer taken earlier
// keeps showing the old data.
void PlayerResources::AddGem(const Game::GemData& data) {
  if (GemConfig::_()->ContainsKey(data.GemID)) _Gems[data.GemUID] = std::make_shared<Gem>(data);
}

void PlayerResources::DeleteGem(int uid) { _Gems.erase(uid); }

std::shared_ptr<Gem> PlayerResources::GetGem(int uid) const { return _Get(_Gems, uid); }

const Holdings<Gem>& PlayerResources::GetAllGems() const { return _Gems; }

void PlayerResources::UpdateSpSkill(const Game::SkillDataList& data) {
  for (const auto& skill : data.SkillDatas) PutRecord(gettedSkillList, &Game::PlayerSkillInfo::SkillID, skill);
}

const std::vector<Game::PlayerSkillInfo>& PlayerResources::SkillList() const { return gettedSkillList; }

}  // namespace vorda
