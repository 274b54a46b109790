// Making cards of their chips, and trading surplus cards in for stones.
#include <algorithm>
#include <map>

#include "core/util/queries.h"
#include "design/cards/card_config.h"
#include "design/cards/card_growth_configs.h"
#include "design/items/item.h"
#include "design/items/item_config.h"
#include "devserver/gifts.h"
#include "devserver/handler.h"
#include "devserver/holdings.h"
#include "net/records/card_records.h"
#include "net/records/constants.h"
#include "net/records/item_records.h"

namespace vorda::devserver {
namespace {

using Game::GOODS_ID::GOODS_ID_SHININGSTONE1;
using Game::GOODS_ID::GOODS_ID_SHININGSTONE2;

// The same bit that ChangeLock sets in CardState; the two values must agree, or locked cards could
// be traded in.
constexpr int32_t kLockedBit = 1;
/// What each raised skill level of a traded card adds.
constexpr int kExtraPerSkillLevel1 = 10;
constexpr int kExtraPerSkillLevel2 = 1;

/// The chips make the card that their first parameter names, and are spent by the card's need.
void Compose(Context& context, int32_t chipID) {
  // The item must be a chip and must name a card, since its first parameter is read right after.
  const ItemConfig* chip = ItemConfig::_()->GetData(chipID);
  Require(chip && chip->ItemType == ItemType::GOODS_TYPE_CARDCHIP && !chip->Params.empty(),
          ErrCode::ERR_ITEM_NOT_ENOUGH);
  const CardConfig* card = CardConfig::_()->GetData(chip->Params.front());
  Require(card != nullptr, ErrCode::ERR_CARD_INVALID);
  const int held = CountOf(context.Player(), chipID);
  // A need of zero or less is refused too, as it would otherwise give the card for nothing.
  Require(card->chipNeed > 0 && held >= card->chipNeed, ErrCode::ERR_ITEM_NOT_ENOUGH);
  SetItemCount(context.Player(), chipID, held - card->chipNeed);
  // The client receives the new total, not the amount spent: 50 chips with a need of 30 are
  // reported as 20.
  context.Push<&IClientCmds::ItemChangeNtf>(Game::ItemDataList{{{.ItemID = chipID, .Count = held - card->chipNeed}}});
  const Game::CardData made = GiveCard(context, card->CardId);
  context.Push<&IClientCmds::CardChipComposeNtf>(made.CardUID);
}

/// The stones that the cards yield: by their card and star, and, in `extra`, by their raised skill levels.
struct Yield {
  // Kept apart from `extra` because the preview lists the two separately; Decompose adds them up.
  std::map<int, int> base;
  std::map<int, int> extra;
};

/// Refuses cards that are not the player's, locked cards, a card named twice, and taking a heroine's line's last card.
std::vector<const Game::CardData*> TradedCards(Game::PlayerWrap& player, const std::vector<int32_t>& uids) {
  // These point into the player's own cards, so they must be used before RemoveCard erases any.
  std::vector<const Game::CardData*> cards;
  std::map<int, int> leftPerSeries;
  // Locked cards count as well, so a locked card can be the one that stays.
  for (const Game::CardData& card : player.Cards) ++leftPerSeries[CardConfig::_()->GetData(card.CardID)->SeriesID];
  for (const int32_t uid : uids) {
    const Game::CardData& card = CardOf(player, uid);
    // The same uid leads to the same card, so comparing addresses finds a card named twice.
    Require(!(card.CardState & kLockedBit) && std::ranges::find(cards, &card) == cards.end(),
            ErrCode::ERR_CARD_NOT_DECOMPOSE);
    // With three cards of a series the count falls to 2, then 1, and a third pick would reach 0
    // and is refused.
    Require(--leftPerSeries[CardConfig::_()->GetData(card.CardID)->SeriesID] >= 1, ErrCode::ERR_CARD_DECOMPOSE_MIN);
    cards.push_back(&card);
  }
  return cards;
}

Yield YieldOf(const std::vector<const Game::CardData*>& cards) {
  Yield yield;
  for (const Game::CardData* card : cards) {
    // A card and star without a row give no base stones, but the skills below still count.
    if (const CardDecomposeConfig* row = CardDecomposeConfig::_()->GetData({card->CardID, card->CardStar})) {
      for (const std::shared_ptr<Item>& item : row->rewardList) yield.base[item->ItemID] += item->Count;
    }
    for (const Game::SkillData& skill : card->CardSkill) {
      // Level 1 is where a skill starts and adds nothing. A skill at level 5 has four raised
      // levels, worth 40 of the first stone and 4 of the second.
      const int raised = std::max(skill.SkillLevel - 1, 0);
      yield.extra[GOODS_ID_SHININGSTONE1] += raised * kExtraPerSkillLevel1;
      yield.extra[GOODS_ID_SHININGSTONE2] += raised * kExtraPerSkillLevel2;
    }
  }
  return yield;
}

std::vector<Game::ItemData> ItemsOf(const std::map<int, int>& counts) {
  std::vector<Game::ItemData> items;
  for (const auto [itemID, count] : counts) {
    // YieldOf makes entries for both stones even when no skill was raised; those zeros are dropped
    // here.
    if (count > 0) items.push_back({.ItemID = itemID, .Count = count});
  }
  return items;
}

// Runs the same checks and sums as Decompose but changes nothing, so the amounts shown are the
// amounts given while the cards stay as they are.
void Preview(Context& context, const Game::CarduidList& picks) {
  const Yield yield = YieldOf(TradedCards(context.Player(), picks.CardUID));
  context.Push<&IClientCmds::CardDecomposePreview>(
      Game::DecomposePreviewData{.ItemDatas = ItemsOf(yield.base), .ExItemDatas = ItemsOf(yield.extra)});
}

/// Takes a card away, with it out of every lineup and its weapons back in the bag.
void RemoveCard(Context& context, int32_t uid) {
  Game::PlayerWrap& player = context.Player();
  for (Game::EquipData& weapon : player.Equips) {
    if (weapon.CardUID != uid) continue;
    weapon.CardUID = 0;
    context.Push<&IClientCmds::EquipDataNtf>(weapon);
  }
  for (Game::LineupData& lineup : player.Lineup) std::erase(lineup.CardUID, uid);
  // Erasing can move the remaining cards, so no pointer or reference to a card may be held across
  // this call.
  std::erase_if(player.Cards, [uid](const Game::CardData& card) { return card.CardUID == uid; });
  context.Push<&IClientCmds::CardDeleteNtf>(uid);
}

void Decompose(Context& context, const Game::CarduidList& picks) {
  Require(!picks.CardUID.empty(), ErrCode::ERR_CARD_NOT_DECOMPOSE);
  // All picks are checked and counted before the first is removed, so one bad pick leaves every
  // card in place. The yield holds plain numbers and outlives the cards.
  const Yield yield = YieldOf(TradedCards(context.Player(), picks.CardUID));
  std::map<int, int> total = yield.base;
  // An item in both parts becomes one entry: 20 as base and 40 as extra are given as 60.
  for (const auto [itemID, count] : yield.extra) total[itemID] += count;
  for (const int32_t uid : picks.CardUID) RemoveCard(context, uid);
  Game::ItemDataList changed;
  for (const Game::ItemData& gained : ItemsOf(total)) {
    const int now = AddItemCount(context.Player(), gained.ItemID, gained.Count);
    changed.ItemDatas.push_back({.ItemID = gained.ItemID, .Count = now});
  }
  // This carries the new totals in the bag, while the result after it carries what was gained.
  if (!changed.ItemDatas.empty()) context.Push<&IClientCmds::ItemChangeNtf>(changed);
  context.Push<&IClientCmds::CardDecomposeItemResult>(Game::ItemDataList{ItemsOf(total)});
}

const Registration kCompose({.requests = {{ServerCSCmdsCodes::CARDCHIPCOMPOSE, Compose},
                                          {ServerCSCmdsCodes::CARD_DECOMPOSE_PREVIEW, Preview},
                                          {ServerCSCmdsCodes::CARD_DECOMPOSE, Decompose}}});

}  // namespace
}  // namespace vorda::devserver
