/*
 * Finds and creates the records of what a player owns: heroes, cards, weapons and item counts. The
 * lookups that return a reference throw a Refusal through Require when nothing matches, while the
 * ones that return a number fall back to 0. AddCard and AddWeapon check the design row before they
 * change the player, then number the new record from those already in its list.
 */
#include "devserver/holdings.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/util/queries.h"
#include "design/cards/card_config.h"
#include "design/cards/skill_config.h"
#include "design/cards/skin_config.h"
#include "design/heroes/hero_config.h"
#include "design/weapons/weapon_config.h"
#include "design/weapons/weapon_growth_configs.h"
#include "devserver/handler.h"

namespace vorda::devserver {
namespace {

/// In hundredths.
constexpr int kFatigueMax = 100'00;

auto& Owned(auto& records, auto field, int id, ErrCode otherwise) {
  auto* record = FindRecord(records, field, id);
  Require(record != nullptr, otherwise);
  return *record;
}

// One above the highest number in use rather than the list's length, so a gap causes no duplicate:
// 1, 2 and 5 give 6. The empty list is handled apart because max needs at least one element.
int NextUID(const auto& records, auto field) {
  return records.empty() ? 1 : std::ranges::max(records, {}, field).*field + 1;
}

void AddHero(Game::PlayerWrap& player, const HeroConfig& row) {
  const int skinID = SkinConfig::_()->GetHeroSkins(row.HeroID).value().at(0);
  player.Heros.HeroDatas.push_back({
      .HeroID = row.HeroID,
      .FavorLevel = 1,
      .MaxHungerPoint = row.MaxFullPoint,
      .ShowCardID = skinID,
      .FatigueMax = kFatigueMax,
      .FavorLevelMax = row.FavorLevelInit,
      .GainTime = Now(),
      .OpenHonjin = true,
  });
  // The look she shows is also an item, held under the same id as ShowCardID.
  SetItemCount(player, skinID, 1);
}

// Replaces the card's skills, and reads CardStar, which must be set by then. A card of star 2
// learns the skills listed for stars 1 and 2 and skips those for 3. The default special skill is
// put in use only if it is among those learned.
void LearnSkills(Game::CardData& card, const CardConfig& row) {
  card.CardSkill = {{.SkillID = row.squareskillid, .SkillLevel = 1}};
  for (const UnlockSkillInfo& skill : row.UnlockSkillList()) {
    if (!skill.config || skill.star > card.CardStar) continue;
    card.CardSkill.push_back({.SkillID = skill.config->id, .SkillLevel = 1});
    if (skill.config->id == row.defaultSpSkillid) card.CardSkillID = row.defaultSpSkillid;
  }
}

}  // namespace

Game::HeroData& HeroOf(Game::PlayerWrap& player, int heroID) {
  return Owned(player.Heros.HeroDatas, &Game::HeroData::HeroID, heroID, ErrCode::ERR_HERO_INVALID);
}

Game::CardData& CardOf(Game::PlayerWrap& player, int cardUID) {
  return Owned(player.Cards, &Game::CardData::CardUID, cardUID, ErrCode::ERR_CARD_NOT_EXIST);
}

Game::EquipData& WeaponOf(Game::PlayerWrap& player, int equipUID) {
  return Owned(player.Equips, &Game::EquipData::EquipUID, equipUID, ErrCode::ERR_ITEM_NOT_ENOUGH);
}

int HeroOfCard(const Game::PlayerWrap& player, int cardUID) {
  const Game::CardData* card = FindRecord(player.Cards, &Game::CardData::CardUID, cardUID);
  const CardConfig* row = card ? CardConfig::_()->GetData(card->CardID) : nullptr;
  return row ? row->HeroId : 0;
}

int CountOf(const Game::PlayerWrap& player, int itemID) {
  const Game::ItemData* held = FindRecord(player.Items, &Game::ItemData::ItemID, itemID);
  return held ? held->Count : 0;
}

void SetItemCount(Game::PlayerWrap& player, int itemID, int count) {
  PutRecord(player.Items, &Game::ItemData::ItemID, Game::ItemData{.ItemID = itemID, .Count = count});
}

int AddItemCount(Game::PlayerWrap& player, int itemID, int64_t change) {
  // Added in 64 bits so that the sum can't overflow before the clamp: 2,147,483,000 and 1,000 are
  // stored as 2,147,483,647. Zero is no floor: 3 and -5 store -2, so whether the player can afford
  // a cost is for the caller to check.
  const int64_t total = int64_t{CountOf(player, itemID)} + change;
  const int count =
      static_cast<int>(std::clamp<int64_t>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  SetItemCount(player, itemID, count);
  return count;
}

Game::CardData& AddCard(Game::PlayerWrap& player, int cardID, int level, int star) {
  const CardConfig* row = CardConfig::_()->GetData(cardID);
  Require(row != nullptr, ErrCode::ERR_CARD_INVALID);
  // Must come before HeroOf, which would refuse the request for a heroine the player doesn't have
  // yet.
  if (!FindRecord(player.Heros.HeroDatas, &Game::HeroData::HeroID, row->HeroId)) AddHero(player, *row->HeroConf());
  Game::HeroData& hero = HeroOf(player, row->HeroId);
  PutRecord(hero.CardHistorys, &Game::CardHistory::CardID, Game::CardHistory{cardID});
  // Only ever rises: a card of star 1 added after one of star 3 leaves it at 3.
  hero.MaxCardStar = std::max(hero.MaxCardStar, static_cast<int16_t>(star));

  const int uid = NextUID(player.Cards, &Game::CardData::CardUID);
  player.Cards.push_back({.CardID = cardID, .CardUID = uid, .CardLevel = level, .CardStar = star});
  // Runs on the card in the list, once its star is set, since the star decides which skills it
  // gets.
  LearnSkills(player.Cards.back(), *row);
  return player.Cards.back();
}

namespace {

/// One of the attributes that the weapon's row offers, with its amount; none when it offers none.
Game::IntFloatPairWrap RollBaseProperty(const WeaponConfig& row, int uid) {
  std::vector<const WeaponAttr*> offered;
  for (const WeaponAttr* attribute : {&row.attr1, &row.attr2, &row.attr3}) {
    if (attribute->valid) offered.push_back(attribute);
  }
  if (offered.empty()) return {};
  // The point is below 1, so the index stays below the size. With three attributes, uid 1 gives
  // 0.618 * 3 = 1.85, the second, and uid 2 gives 0.236 * 3 = 0.71, the first.
  const auto nth = static_cast<std::size_t>(DrawPoint(uid) * static_cast<double>(offered.size()));
  return {.Key = offered[nth]->key, .Value = offered[nth]->value.ToFloat()};
}

}  // namespace

Game::EquipData& AddWeapon(Game::PlayerWrap& player, int weaponID) {
  const WeaponConfig* row = WeaponConfig::_()->GetData(weaponID);
  Require(row != nullptr, ErrCode::ERR_INPUT_INVALID);
  if (!Contains(player.UnlockWeapon, weaponID)) player.UnlockWeapon.push_back(weaponID);
  const int uid = NextUID(player.Equips, &Game::EquipData::EquipUID);
  player.Equips.push_back({.EquipID = weaponID,
                           .EquipUID = uid,
                           .EquipLevel = 1,
                           .SkillID = row->SkillID,
                           .SkillLevel = 1,
                           .InitProp = RollBaseProperty(*row, uid)});
  // The fewest gem slots of its star level, empty, of each type in turn.
  const WeaponStarConfig* star = row->StarInfo();
  // The types cycle through 1, 2 and 3, so four slots get 1, 2, 3, 1. Without a star row the
  // weapon has no slots.
  for (int slot = 0; star && slot < star->minslot; ++slot) {
    player.Equips.back().EquipSlot.push_back({.SlotType = Game::WeaponSlotType(slot % 3 + 1)});
  }
  return player.Equips.back();
}

void CountSkillAdvance(Account& account, int cardUID) {
  Game::IntPairWrap* made = FindRecord(account.skillAdvances, &Game::IntPairWrap::Key, cardUID);
  if (!made) made = &account.skillAdvances.emplace_back(Game::IntPairWrap{.Key = cardUID});
  ++made->Value;
}

// Keeps the fraction of the product: 1, 2 and 3 give about 0.618, 0.236 and 0.854. fmod keeps the
// sign of its first argument, so the result is in range only for nth of 0 or more.
double DrawPoint(int nth) { return std::fmod(nth * 0.6180339887498949, 1.0); }

}  // namespace vorda::devserver
