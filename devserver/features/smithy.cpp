// The smithy: forging weapons, enhancing them, merging souls into them, setting gems in their slots, and passing one
// weapon's growth to another.
#include <cmath>

#include "core/util/queries.h"
#include "design/activities/operation_config.h"
#include "design/global_design_config.h"
#include "design/items/item_config.h"
#include "design/weapons/gem_config.h"
#include "design/weapons/weapon_config.h"
#include "design/weapons/weapon_forging_config.h"
#include "design/weapons/weapon_growth_configs.h"
#include "devserver/game_day.h"
#include "devserver/gifts.h"
#include "devserver/handler.h"
#include "devserver/holdings.h"
#include "net/records/equip_records.h"
#include "net/records/item_records.h"

namespace vorda::devserver {
namespace {

/// A batch forges at most this many of a forging of any class, and a class forging one.
constexpr int kMostForgings = 10;

/// The entry at a point of the weights.
int Pick(const std::vector<int>& entries, const std::vector<int>& weights, double point) {
  double total = 0;
  for (size_t i = 0; i < entries.size() && i < weights.size(); ++i) total += weights[i];
  double reached = 0;
  for (size_t i = 0; i < entries.size() && i < weights.size(); ++i) {
    reached += weights[i];
    if (point * total < reached) return entries[i];
  }
  return entries.back();
}

/// The game's day of the week: 0 for Sunday.
int GameDayOfWeek() { return GameDayStart(Now()).DayOfWeek(); }

void ChangeItem(Context& context, int itemID, int change) {
  const int total = AddItemCount(context.Player(), itemID, change);
  context.Push<&IClientCmds::ItemChangeNtf>(Game::ItemDataList{{{.ItemID = itemID, .Count = total}}});
}

/// A new weapon with as many gem slots as its star level allows, fewest to most as the draws fall.
Game::EquipData& ForgeWeapon(Game::PlayerWrap& player, int weaponID, double point) {
  Game::EquipData& weapon = AddWeapon(player, weaponID);
  const WeaponStarConfig* star = WeaponConfig::_()->GetData(weaponID)->StarInfo();
  if (!star || star->maxslot <= star->minslot) return weapon;
  const int slots = star->minslot + static_cast<int>(point * (star->maxslot - star->minslot + 1));
  while (std::ssize(weapon.EquipSlot) < slots) {
    weapon.EquipSlot.push_back({.SlotType = Game::WeaponSlotType(std::ssize(weapon.EquipSlot) % 3 + 1)});
  }
  return weapon;
}

void Forge(Context& context, const Game::ForgingData& order) {
  const WeaponForgingConfig* row = WeaponForgingConfig::_()->GetData(order.ForgID);
  Require(row != nullptr && !row->rewardList.empty(), ErrCode::ERR_INPUT_INVALID);
  Require(order.Count >= 1 && order.Count <= (row->Class == 0 ? kMostForgings : 1), ErrCode::ERR_INPUT_INVALID);
  // A rate-up is open on its own days only.
  Require(row->BaseForging == 0 || Contains(row->Weekday, GameDayOfWeek()), ErrCode::ERR_INPUT_INVALID);
  Game::PlayerWrap& player = context.Player();
  for (const auto& cost : row->CostList) {
    Require(CountOf(player, cost->ItemID) >= cost->Count * order.Count, ErrCode::ERR_ITEM_NOT_ENOUGH);
  }
  for (const auto& cost : row->CostList) ChangeItem(context, cost->ItemID, -cost->Count * order.Count);

  Game::ForgingList forged;
  for (int i = 0; i < order.Count; ++i) {
    const int nth = static_cast<int>(player.Equips.size()) + 1;
    const int weaponID = Pick(row->rewardList, row->RewardWeight, DrawPoint(nth));
    if (!Contains(player.UnlockWeapon, weaponID)) context.Push<&IClientCmds::UnlockWeaponNtf>(weaponID);
    const Game::EquipData& weapon = ForgeWeapon(player, weaponID, DrawPoint(nth + 1));
    forged.EquipUID.push_back(weapon.EquipUID);
    context.Push<&IClientCmds::EquipDataNtf>(weapon);
  }
  context.Push<&IClientCmds::WeaponForgingNtf>(forged);
}

// Enhancement

constexpr int kCoin = 2;
constexpr int kEnhanceDiscountActivity = 12;
/// A property slot opens at every fifth enhance level, and each property rises a level with every five after that.
constexpr int kLevelsPerProperty = 5;
constexpr int kPropertyLevelMax = 3;
constexpr int kSubProperties = 4;

const WeaponEnhanceConfig* EnhanceRow(const Game::EquipData& weapon, int level) {
  return WeaponEnhanceConfig::_()->GetData({WeaponConfig::_()->GetData(weapon.EquipID)->starsLevel, level});
}

/// What a weapon gives back as material: its experience within its level at that level's rate, and what the levels
/// below it recycle, rounded down.
int RecycleExp(const Game::EquipData& weapon) {
  const WeaponEnhanceConfig* row = EnhanceRow(weapon, weapon.EquipLevel);
  return row ? static_cast<int>(std::floor(static_cast<float>(weapon.EquipExp) * row->recycleRate + row->RecycleExp()))
             : 0;
}

/// The share of the price that is paid: the player's own discount, and that of the first enhancement sale running.
float EnhanceCostRate(const Game::PlayerWrap& player) {
  const float rate = 1 - static_cast<float>(player.EnhanceGoldReduce) / 10000;
  for (const OperationConfig* activity : OperationConfig::_()->Rows()) {
    if (activity->OType != kEnhanceDiscountActivity || !IsRunning(*activity)) continue;
    return rate * (static_cast<float>(activity->EffectValue) / 10000);
  }
  return rate;
}

/// The experience that a spare weapon brings: what it recycles, and a bonus by its star level, which a weapon of the
/// same kind multiplies.
int SpareExp(const Game::EquipData& spare, const Game::EquipData& target) {
  const WeaponStarConfig* star = WeaponConfig::_()->GetData(spare.EquipID)->StarInfo();
  const int bonus = star ? star->addExp : 0;
  const int extra = GlobalDesignConfig::WeaponExtraExp();
  return RecycleExp(spare) + (spare.EquipID == target.EquipID ? bonus * extra / 10000 : bonus);
}

void GrowProperties(Game::EquipData& weapon) {
  const int slots = WeaponConfig::_()->GetData(weapon.EquipID)->MaxPropCount();
  for (int i = 0; i < slots && kLevelsPerProperty * i <= weapon.EquipLevel; ++i) {
    const int level =
        std::min(kPropertyLevelMax, 1 + (weapon.EquipLevel - kLevelsPerProperty * i) / kLevelsPerProperty);
    if (i < std::ssize(weapon.Property)) {
      weapon.Property[i].Level = std::max(weapon.Property[i].Level, level);
      continue;
    }
    const int subProperty = 1 + static_cast<int>(DrawPoint(weapon.EquipUID * 7 + i) * kSubProperties);
    weapon.Property.push_back({.SubPID = subProperty, .Level = level});
  }
}

void Enhance(Context& context, const Game::EquipEnhanceReq& request) {
  Game::PlayerWrap& player = context.Player();
  Game::EquipData& target = WeaponOf(player, request.EquipUID);
  const WeaponConfig& row = *WeaponConfig::_()->GetData(target.EquipID);
  Require(row.CanEnhance(), ErrCode::ERR_INPUT_INVALID);
  Require(target.EquipLevel < row.StarInfo()->levelMax, ErrCode::ERR_EQUIP_LEVEL_MAX);
  Require(!request.ConsumeUID.empty() || !request.ItemDatas.empty(), ErrCode::ERR_INPUT_INVALID);

  int gained = 0;
  for (const int uid : request.ConsumeUID) {
    const Game::EquipData& spare = WeaponOf(player, uid);
    Require(uid != target.EquipUID && spare.CardUID == 0, ErrCode::ERR_INPUT_INVALID);
    gained += SpareExp(spare, target);
  }
  for (const Game::ItemData& material : request.ItemDatas) {
    const ItemConfig* item = ItemConfig::_()->GetData(material.ItemID);
    Require(item && !item->Params.empty() && material.Count > 0, ErrCode::ERR_INPUT_INVALID);
    Require(CountOf(player, material.ItemID) >= material.Count, ErrCode::ERR_ITEM_NOT_ENOUGH);
    gained += material.Count * item->Params.front();
  }
  const float ratio = static_cast<float>(row.StarInfo()->enhanceGoldRatio) / 10000.0f;
  const int price = static_cast<int>(static_cast<float>(gained) * ratio);
  const float rate = EnhanceCostRate(player);
  const int paid = rate < 1 && price > 0 ? static_cast<int>(std::nearbyint(rate * static_cast<float>(price))) : price;
  Require(CountOf(player, kCoin) >= paid, ErrCode::ERR_ITEM_NOT_ENOUGH);

  for (const Game::ItemData& material : request.ItemDatas) ChangeItem(context, material.ItemID, -material.Count);
  if (paid > 0) ChangeItem(context, kCoin, -paid);
  int64_t pool = int64_t{target.EquipExp} + gained;
  while (target.EquipLevel < row.StarInfo()->levelMax) {
    const WeaponEnhanceConfig* step = EnhanceRow(target, target.EquipLevel);
    if (!step || pool < step->needExp) break;
    pool -= step->needExp;
    ++target.EquipLevel;
  }
  target.EquipExp = target.EquipLevel < row.StarInfo()->levelMax ? static_cast<int>(pool) : 0;
  GrowProperties(target);
  context.Push<&IClientCmds::EquipDataNtf>(target);
  if (!request.ConsumeUID.empty()) {
    std::erase_if(player.Equips,
                  [&](const Game::EquipData& weapon) { return Contains(request.ConsumeUID, weapon.EquipUID); });
    context.Push<&IClientCmds::EquipDeleteNtf>(Game::EquipDeleteWrap{request.ConsumeUID});
  }
}

// Soul merges

/// A spare of the same kind gives its own soul level and one more; the soul item of the star level gives one.
void MergeSoul(Context& context, const Game::EquipSoulReq& request) {
  Game::PlayerWrap& player = context.Player();
  Game::EquipData& target = WeaponOf(player, request.EquipUID);
  const WeaponConfig& row = *WeaponConfig::_()->GetData(target.EquipID);
  Require(row.CanSoul(), ErrCode::ERR_INPUT_INVALID);
  const int maxLevel = GlobalDesignConfig::EquipSoulLevelMax;
  Require(target.SoulLevel < maxLevel, ErrCode::ERR_EQUIP_LEVEL_MAX);
  int gain = 1;
  const int soulItem = row.StarInfo()->SoulItemID;
  if (request.ConsumeUID != 0) {
    const Game::EquipData& spare = WeaponOf(player, request.ConsumeUID);
    Require(spare.EquipUID != target.EquipUID && spare.EquipID == target.EquipID && spare.CardUID == 0,
            ErrCode::ERR_INPUT_INVALID);
    gain = spare.SoulLevel + 1;
  }
  const WeaponSoulConfig* step = WeaponSoulConfig::_()->GetData(row.starsLevel, target.SoulLevel + gain);
  Require(step != nullptr, ErrCode::ERR_INPUT_INVALID);
  std::vector<int> counts = step->GetNeedCounts(target.SoulLevel);
  // The coins first, with the player's discount, halves to the even neighbour.
  if (!counts.empty() && !step->needItem.empty() && step->needItem[0] == kCoin) {
    const float rate = 1 - static_cast<float>(player.EquipSoulGoldReduce) / 10000;
    if (counts[0] > 0 && rate < 1) counts[0] = static_cast<int>(std::nearbyint(rate * static_cast<float>(counts[0])));
  }
  for (size_t i = 0; i < step->needItem.size() && i < counts.size(); ++i) {
    const int needed = counts[i] + (request.ConsumeUID == 0 && step->needItem[i] == soulItem ? 1 : 0);
    Require(CountOf(player, step->needItem[i]) >= needed, ErrCode::ERR_ITEM_NOT_ENOUGH);
  }
  if (request.ConsumeUID == 0) Require(CountOf(player, soulItem) >= 1, ErrCode::ERR_ITEM_NOT_ENOUGH);

  for (size_t i = 0; i < step->needItem.size() && i < counts.size(); ++i) {
    if (counts[i] > 0) ChangeItem(context, step->needItem[i], -counts[i]);
  }
  if (request.ConsumeUID == 0) {
    ChangeItem(context, soulItem, -1);
  } else {
    std::erase_if(player.Equips, [&](const Game::EquipData& weapon) { return weapon.EquipUID == request.ConsumeUID; });
    context.Push<&IClientCmds::EquipDeleteNtf>(Game::EquipDeleteWrap{{request.ConsumeUID}});
  }
  Game::EquipData& merged = WeaponOf(player, request.EquipUID);
  merged.SoulLevel = std::min(maxLevel, merged.SoulLevel + gain);
  // The soul level is the trait's.
  merged.SkillLevel = std::max(1, merged.SoulLevel);
  context.Push<&IClientCmds::EquipDataNtf>(merged);
}

// Gems

/// Sets one gem of a stack into a slot, in place of any that it held, which is lost.
void InlayGem(Context& context, const Game::EquipEmbedGemReq& request) {
  Game::PlayerWrap& player = context.Player();
  Game::EquipData& weapon = WeaponOf(player, request.EquipUID);
  const WeaponConfig& row = *WeaponConfig::_()->GetData(weapon.EquipID);
  Require(row.CanInlay(), ErrCode::ERR_INPUT_INVALID);
  Require(request.Slot >= 0 && request.Slot < std::ssize(weapon.EquipSlot), ErrCode::ERR_EQUIP_SLOT_WRONG);
  Game::SlotData& slot = weapon.EquipSlot[request.Slot];
  auto stack = std::ranges::find(player.Gems, request.GemUID, &Game::GemData::GemUID);
  Require(stack != player.Gems.end() && stack->Count > 0, ErrCode::ERR_ITEM_NOT_ENOUGH);
  const GemConfig* gem = GemConfig::_()->GetData(stack->GemID);
  Require(gem != nullptr && gem->type == static_cast<int>(slot.SlotType), ErrCode::ERR_EQUIP_SLOT_WRONG);
  Require(!gem->itemConfig || row.starsLevel >= gem->itemConfig->Quality, ErrCode::ERR_EQUIP_SLOT_WRONG);
  Require(CountOf(player, kCoin) >= gem->inlayGold, ErrCode::ERR_ITEM_NOT_ENOUGH);

  if (gem->inlayGold > 0) ChangeItem(context, kCoin, -gem->inlayGold);
  slot.GemID = stack->GemID;
  slot.Props = stack->Props;
  if (--stack->Count > 0) {
    context.Push<&IClientCmds::GemDataNtf>(*stack);
  } else {
    const int uid = stack->GemUID;
    player.Gems.erase(stack);
    context.Push<&IClientCmds::GemDeleteNtf>(uid);
  }
  context.Push<&IClientCmds::EquipDataNtf>(weapon);
}

// Inheritance

/// Two weapons of one kind trade their growth, so that nothing of either is lost.
void Inherit(Context& context, const Game::EquipInheritReq& request) {
  Game::PlayerWrap& player = context.Player();
  Require(request.EquipUID != request.InheritUID, ErrCode::ERR_INPUT_INVALID);
  Game::EquipData& heir = WeaponOf(player, request.EquipUID);
  Game::EquipData& source = WeaponOf(player, request.InheritUID);
  Require(heir.EquipID == source.EquipID && WeaponConfig::_()->GetData(heir.EquipID)->CanInheritance(),
          ErrCode::ERR_INPUT_INVALID);
  std::swap(heir.EquipLevel, source.EquipLevel);
  std::swap(heir.EquipExp, source.EquipExp);
  std::swap(heir.SoulLevel, source.SoulLevel);
  std::swap(heir.SkillLevel, source.SkillLevel);
  std::swap(heir.Property, source.Property);
  context.Push<&IClientCmds::EquipDataNtf>(heir);
  context.Push<&IClientCmds::EquipDataNtf>(source);
}

const Registration kSmithy({.requests = {{ServerCSCmdsCodes::WEAPON_FORGING, Forge},
                                         {ServerCSCmdsCodes::WEAPON_ENHANCE, Enhance},
                                         {ServerCSCmdsCodes::EQUIP_SOUL, MergeSoul},
                                         {ServerCSCmdsCodes::EQUIP_EMBED_GEM, InlayGem},
                                         {ServerCSCmdsCodes::EQUIP_INHERIT, Inherit}}});

}  // namespace
}  // namespace vorda::devserver
