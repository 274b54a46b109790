/*
 * Handles the two requests that consume an item the player holds: picking one reward from a choice
 * gift, and using an item, which branches by item type to a recipe, the experience pool or a fixed
 * reward. Each path checks its config rows and conditions first, then takes the items through the
 * shared spend step, and only then grants the result. That order matters, because a request
 * refused by a check has cost the player nothing. The new counts are read back after spending, so
 * the client gets what is left.
 */
#include <algorithm>

#include "core/util/queries.h"
#include "design/food/recipe_config.h"
#include "design/items/item.h"
#include "design/items/item_config.h"
#include "design/items/reward_config.h"
#include "design/stories/story_extra_configs.h"
#include "devserver/gifts.h"
#include "devserver/handler.h"
#include "devserver/holdings.h"
#include "net/records/constants.h"
#include "net/records/food_records.h"
#include "net/records/item_records.h"
#include "net/records/shop_records.h"

namespace vorda::devserver {
namespace {

/// Long enough for the client to show that it is waiting.
constexpr double kChoiceDelay = 0.6;

/// Takes the items, and tells the client their new counts.
void Spend(Context& context, int itemID, int count) {
  // The test for a positive count keeps a negative one from adding items: with 2 held, a count of
  // -5 would pass the comparison and leave 7.
  Require(count > 0 && CountOf(context.Player(), itemID) >= count, ErrCode::ERR_ITEM_NOT_ENOUGH);
  // Nothing is pushed from here, so each caller reports the new count itself.
  SetItemCount(context.Player(), itemID, CountOf(context.Player(), itemID) - count);
}

void UseChoice(Context& context, const Game::ChoiceGiftData& choice) {
  // The row is keyed by gift and choice together, so a choice that does not belong to this gift
  // finds none.
  const ChoiceAwardConfig* row = ChoiceAwardConfig::_()->GetData({choice.ID, choice.ChoiceID});
  Require(row != nullptr, ErrCode::ERR_ITEM_NOT_ENOUGH);
  Spend(context, choice.ID, 1);
  Game::ItemDataList changed{{{.ItemID = choice.ID, .Count = CountOf(context.Player(), choice.ID)}}};
  Give(context, {{.ItemID = row->Itemid, .Count = row->Num}}, changed);
}

/// A recipe's item teaches the recipe, once.
void LearnRecipe(Context& context, const Game::ItemUseData& use) {
  Require(use.Count == 1, ErrCode::ERR_ITEM_NOT_ENOUGH);
  std::vector<Game::RecipeData>& recipes = context.Player().Recipes;
  const Game::RecipeData* known = FindRecord(recipes, &Game::RecipeData::RecipeID, use.ItemID);
  // A record at level 0 counts as not yet learnt.
  Require(!known || known->RecipeLevel < 1, ErrCode::ERR_FOOD_INVALID);
  Spend(context, use.ItemID, 1);
  const Game::RecipeData learnt{.RecipeID = use.ItemID, .RecipeLevel = 1};
  PutRecord(recipes, &Game::RecipeData::RecipeID, learnt);
  context.Push<&IClientCmds::RecipeNtf>(learnt);
  context.Push<&IClientCmds::ItemChangeNtf>(
      Game::ItemDataList{{{.ItemID = use.ItemID, .Count = CountOf(context.Player(), use.ItemID)}}});
}

/// A card-experience item pours its first parameter into the experience pool, up to the pool's cap.
void FillPool(Context& context, const ItemConfig& item, int count) {
  Game::PlayerWrap& player = context.Player();
  const int pool = CountOf(player, Game::GOODS_ID::GOODS_ID_CARDEXP);
  // A full pool refuses the item before it is spent.
  Require(pool < player.Limits.MaxExpPool, ErrCode::ERR_CARDEXP_NOT_ENOUGH);
  Spend(context, item.ItemID, count);
  // Whatever exceeds the cap is lost, though all the items are spent: with a cap of 1000, a pool
  // of 950 and two items of 30, the result is 1000, not 1010.
  const int filled = std::min(player.Limits.MaxExpPool, pool + item.Params.front() * count);
  SetItemCount(player, Game::GOODS_ID::GOODS_ID_CARDEXP, filled);
  context.Push<&IClientCmds::ItemChangeNtf>(
      Game::ItemDataList{{{.ItemID = item.ItemID, .Count = CountOf(player, item.ItemID)},
                          {.ItemID = Game::GOODS_ID::GOODS_ID_CARDEXP, .Count = filled}}});
}

/// A gift opens into the reward that its first parameter names; a recipe's item teaches its recipe; a card-experience
/// item fills the experience pool.
void UseItem(Context& context, const Game::ItemUseData& use) {
  const ItemConfig* item = ItemConfig::_()->GetData(use.ItemID);
  // Tested before the parameter check below, so a recipe's item needs no parameters.
  if (item && item->ItemType == ItemType::GOODS_TYPE_RECIPE && RecipeConfig::_()->GetData(use.ItemID)) {
    return LearnRecipe(context, use);
  }
  Require(item && !item->Params.empty(), ErrCode::ERR_ITEM_NOT_ENOUGH);
  if (item->ItemType == ItemType::GOODS_TYPE_CARDEXP) return FillPool(context, *item, use.Count);
  Require(item->ItemType == ItemType::GOODS_TYPE_GIFT, ErrCode::ERR_ITEM_NOT_ENOUGH);
  const RewardConfig* reward = RewardConfig::_()->GetData(item->Params.front());
  Require(reward != nullptr, ErrCode::ERR_ITEM_NOT_ENOUGH);
  Spend(context, use.ItemID, use.Count);
  std::vector<Game::ItemData> gained;
  for (const std::shared_ptr<Item>& each : reward->itemList) {
    // Opening several gifts at once scales each entry: 3 of an item in the reward and 2 gifts give
    // 6.
    gained.push_back({.ItemID = each->ItemID, .Count = each->Count * use.Count});
  }
  Game::ItemDataList changed{{{.ItemID = use.ItemID, .Count = CountOf(context.Player(), use.ItemID)}}};
  Give(context, gained, changed);
}

const Registration kItems({.requests = {{ServerCSCmdsCodes::USE_CHOICE_GITF, UseChoice, kChoiceDelay},
                                        {ServerCSCmdsCodes::USE_ITEM, UseItem}}});

}  // namespace
}  // namespace vorda::devserver
