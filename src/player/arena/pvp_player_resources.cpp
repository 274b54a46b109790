/*
 * Turns one opponent's record into a self-contained set of heroes, weapons, items and cards. The
 * constructor feeds each entry to the matching step, and the cards come last because they are
 * linked to the weapons and heroes already stored. Cards and weapons sit both in a map by uid and
 * in a list in order of arrival, and the two share the same objects. The getters only look things
 * up.
 */
#include "player/arena/pvp_player_resources.h"

#include "core/util/queries.h"
#include "design/cards/card_config.h"
#include "design/items/item.h"
#include "design/weapons/weapon_config.h"
#include "net/records/constants.h"
#include "player/card.h"
#include "player/hero.h"
#include "player/hero_modifier_proxy.h"
#include "player/weapon.h"

namespace vorda {

PVPPlayerResources::PVPPlayerResources(const Game::PlayerWrap& player)
    : PlayerName(player.UserName),
      PlayerLevel(player.Level),
      IconID(player.IconID),
      BorderID(player.IconBorder),
      playerId(player.UID) {
  // Only the first team is used. Without one, Lineup keeps its defaults and TeamCard finds nothing
  // in it.
  if (!player.Lineup.empty()) Lineup = player.Lineup.front();
  // Heroes and weapons must precede the cards: RefreshCard looks both up at once and would
  // otherwise leave every card unarmed.
  for (const Game::HeroData& hero : player.Heros.HeroDatas) AddHero(hero);
  for (const Game::EquipData& equip : player.Equips) UpdateEquip(equip);
  for (const Game::ItemData& item : player.Items) RefreshItem(item);
  for (const Game::CardData& card : player.Cards) RefreshCard(card);
  gettedSkillList = player.Skills.SkillDatas;
}

int64_t PVPPlayerResources::PlayerId() const { return playerId; }

std::shared_ptr<Card> PVPPlayerResources::GetCard(int cardUID) const { return _Get(Cards, cardUID); }

std::shared_ptr<Weapon> PVPPlayerResources::GetWeapon(int uid) const { return _Get(Weapons, uid); }

std::shared_ptr<Hero> PVPPlayerResources::GetHero(int heroID) const { return _Get(_Heros, heroID); }

int PVPPlayerResources::GetItemCount(int itemID) const {
  const std::shared_ptr<Item> item = _Get(_Items, itemID);
  return item ? item->Count : 0;
}

int PVPPlayerResources::Score() const { return GetItemCount(Game::GOODS_ID::GOODS_ID_SCORE); }

std::shared_ptr<Card> PVPPlayerResources::TeamCard(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(Lineup.CardUID.size())) return nullptr;
  return GetCard(Lineup.CardUID[slot]);
}

const std::map<int, std::shared_ptr<Hero>>& PVPPlayerResources::Heros() const { return _Heros; }

const std::vector<std::shared_ptr<Card>>& PVPPlayerResources::CardList() const { return cardList; }

const std::vector<std::shared_ptr<Weapon>>& PVPPlayerResources::WeaponList() const { return weaponList; }

const std::vector<Game::PlayerSkillInfo>& PVPPlayerResources::SkillList() const { return gettedSkillList; }

void PVPPlayerResources::AddHero(const Game::HeroData& heroData) {
  // A repeated hero id replaces the object together with its CardCount, one more reason to add
  // heroes before cards are counted.
  _Heros[heroData.HeroID] = std::make_shared<Hero>(heroData);
}

void PVPPlayerResources::UpdateEquip(const Game::EquipData& equip) {
  // Also before a refresh: a held weapon refreshed to a type without a row would keep half the record and no row,
  // and the refresh would throw out of the opponent's snapshot, and with it the whole offer.
  if (!WeaponConfig::_()->ContainsKey(equip.EquipID)) return;
  // A held weapon is refreshed in place, so the map, the list and the cards that wear it go on
  // sharing one object.
  if (const std::shared_ptr<Weapon> held = GetWeapon(equip.EquipUID)) return held->Fresh(equip);
  Weapons[equip.EquipUID] = weaponList.emplace_back(std::make_shared<Weapon>(equip));
}

void PVPPlayerResources::RefreshItem(const Game::ItemData& data) { RefreshItem(data.ItemID, data.Count); }

void PVPPlayerResources::RefreshItem(int itemID, int count) {
  if (const std::shared_ptr<Item> held = _Get(_Items, itemID)) {
    // The count is written before the entry is erased, so whoever still holds the item sees 0; a
    // count of -2 also ends as 0.
    held->Count = std::max(count, 0);
    if (count <= 0) _Items.erase(itemID);
  } else if (count > 0) {
    _Items[itemID] = std::make_shared<Item>(itemID, count);
  }
}

void PVPPlayerResources::RefreshCard(const Game::CardData& data) {
  const CardConfig* row = CardConfig::_()->GetData(data.CardID);
  if (!row) return;
  std::shared_ptr<Weapon> weapon = GetWeapon(ExtentionBase::GetAt(data.CardEquip, 0));
  // Given no weapon, the card loader would look the uid up among the local player's weapons: a weapon that the
  // opponent's record does not hold leaves the card unarmed instead.
  Game::CardData own = data;
  if (!weapon) own.CardEquip.clear();
  if (const std::shared_ptr<Card> held = GetCard(data.CardUID)) {
    // With no proxy given, the new unit takes over the old unit's one. The card is not counted
    // again for its heroine, as it was when first added.
    held->LoadData(own, std::move(weapon), nullptr);
    return;
  }
  const auto card = std::make_shared<Card>();
  card->LoadData(own, std::move(weapon), std::make_shared<HeroModifierProxy>(GetHero(row->HeroId)));
  // Comes after LoadData, which sets the `config` that this step reads the heroine's id from.
  HeroIDAddCard(*card);
  cardList.push_back(card);
  Cards[data.CardUID] = card;
}

std::shared_ptr<Hero> PVPPlayerResources::HeroIDAddCard(const Card& card) {
  // Indexing the map inserts a null entry for an unknown heroine, and the reference lets the next
  // line fill that entry in place.
  std::shared_ptr<Hero>& hero = _Heros[card.config->HeroId];
  if (!hero) hero = std::make_shared<Hero>();
  ++hero->CardCount;
  return hero;
}

}  // namespace vorda
