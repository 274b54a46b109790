// The card collection: locking cards and their star steps.
#include "design/cards/card_config.h"
#include "design/cards/card_growth_configs.h"
#include "design/items/item.h"
#include "devserver/handler.h"
#include "devserver/holdings.h"

namespace vorda::devserver {
namespace {

constexpr int32_t kLockedBit = 1;

void ChangeLock(Context& context, const Game::CardLockData& request) {
  Game::CardData& card = CardOf(context.Player(), request.CardUID);
  card.CardState = request.LockState ? card.CardState | kLockedBit : card.CardState & ~kLockedBit;
  context.Push<&IClientCmds::CardDataNtf>(card);
}

/// Takes the cost of a star step, and tells the client the new totals.
void Pay(Context& context, const ItemList& costs) {
  Game::ItemDataList changed;
  for (const std::shared_ptr<Item>& cost : costs) {
    const int held = CountOf(context.Player(), cost->ItemID);
    Require(held >= cost->Count, ErrCode::ERR_ITEM_NOT_ENOUGH);
    changed.ItemDatas.push_back({.ItemID = cost->ItemID, .Count = held - cost->Count});
  }
  for (const Game::ItemData& item : changed.ItemDatas) SetItemCount(context.Player(), item.ItemID, item.Count);
  if (!changed.ItemDatas.empty()) context.Push<&IClientCmds::ItemChangeNtf>(changed);
}

/// One star step: the card's level must reach the step's limit, and its gold and materials are paid.
void StarUp(Context& context, int32_t cardUID) {
  Game::CardData& card = CardOf(context.Player(), cardUID);
  const CardConfig* row = CardConfig::_()->GetData(card.CardID);
  Require(row && card.CardStar < row->starMax, ErrCode::ERR_CARD_STAR_NOT_ENOUGH);
  const CardStarUpgradeConfig* step = CardStarUpgradeConfig::_()->GetData({card.CardID, card.CardStar});
  Require(step != nullptr, ErrCode::ERR_CARD_STAR_NOT_ENOUGH);
  Require(card.CardLevel >= step->Limitlevel, ErrCode::ERR_LEVEL_NOT_ENOUGH);
  ItemList costs = step->itemList;
  if (step->gold) costs.insert(costs.begin(), step->gold);
  Pay(context, costs);
  ++card.CardStar;
  for (const UnlockSkillInfo& skill : row->UnlockSkillList()) {
    if (skill.config && skill.star == card.CardStar)
      card.CardSkill.push_back({.SkillID = skill.config->id, .SkillLevel = 1});
  }
  Game::HeroData& hero = HeroOf(context.Player(), row->HeroId);
  if (hero.MaxCardStar < card.CardStar) {
    hero.MaxCardStar = static_cast<int16_t>(card.CardStar);
    context.Push<&IClientCmds::HeroDataNtf>(hero);
  }
  context.Push<&IClientCmds::CardDataNtf>(card);
}

const Registration kCollection({.requests = {{ServerCSCmdsCodes::CARD_LOCK_CHANGE, ChangeLock},
                                             {ServerCSCmdsCodes::CARD_STAR_UPGRADE, StarUp}}});

}  // namespace
}  // namespace vorda::devserver
