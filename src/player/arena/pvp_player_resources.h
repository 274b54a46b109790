#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/records/snapshot_records.h"

namespace vorda {

class Card;
class Hero;
class Item;
class Weapon;

/// One arena opponent: a read-only snapshot of another player's account, with heroes, cards, weapons and items of its
/// own, so that the opponent's cards fight with the opponent's weapons and bonuses. Held by `std::shared_ptr`: the
/// offer and the battle that fights it each keep it.
class PVPPlayerResources {
 public:
  explicit PVPPlayerResources(const Game::PlayerWrap& player);

  int64_t PlayerId() const;
  /// Null for a uid that the snapshot does not hold.
  std::shared_ptr<Card> GetCard(int cardUID) const;
  std::shared_ptr<Weapon> GetWeapon(int uid) const;
  std::shared_ptr<Hero> GetHero(int heroID) const;
  /// 0 for an item that the opponent does not hold. Item 6 is the opponent's arena score.
  int GetItemCount(int itemID) const;
  /// The opponent's arena score.
  int Score() const;
  /// The card in team slot `slot`; null for a slot that the team leaves empty or names a card not sent.
  std::shared_ptr<Card> TeamCard(int slot) const;

  const std::map<int, std::shared_ptr<Hero>>& Heros() const;
  const std::vector<std::shared_ptr<Card>>& CardList() const;
  const std::vector<std::shared_ptr<Weapon>>& WeaponList() const;
  const std::vector<Game::PlayerSkillInfo>& SkillList() const;

  std::string PlayerName;
  int PlayerLevel = 0;
  int IconID = 0;
  int BorderID = 0;
  /// The arena team: its card uids in spawn order and its captain's uid. Empty when the record has no team.
  Game::LineupData Lineup;

  static constexpr int kTeamSize = 3;

  // The steps that build the snapshot from the record, each of one entry.
  void AddHero(const Game::HeroData& heroData);
  /// A weapon of a type without a design row is dropped, also over a held one.
  void UpdateEquip(const Game::EquipData& equip);
  void RefreshItem(const Game::ItemData& data);
  /// A count of 0 or below removes the item.
  void RefreshItem(int itemID, int count);
  void RefreshCard(const Game::CardData& data);
  /// The card's heroine, made without data when the snapshot lacks her, counts one card more.
  std::shared_ptr<Hero> HeroIDAddCard(const Card& card);

 private:
  int64_t playerId = 0;
  std::map<int, std::shared_ptr<Hero>> _Heros;
  std::map<int, std::shared_ptr<Card>> Cards;
  std::vector<std::shared_ptr<Card>> cardList;
  std::map<int, std::shared_ptr<Weapon>> Weapons;
  std::vector<std::shared_ptr<Weapon>> weaponList;
  std::map<int, std::shared_ptr<Item>> _Items;
  std::vector<Game::PlayerSkillInfo> gettedSkillList;
};

}  // namespace vorda
