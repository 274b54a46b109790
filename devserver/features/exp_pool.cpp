// The experience pool: a card is trained from the pool, a sparring partner paying first, by at most one level, for
// coins by the experience that the pool gives. Card-experience items pour into the pool, up to its cap.
#include <algorithm>
#include <cmath>

#include "design/cards/card_config.h"
#include "design/cards/card_growth_configs.h"
#include "design/global_design_config.h"
#include "design/home/hang_configs.h"
#include "devserver/handler.h"
#include "devserver/holdings.h"
#include "net/records/card_records.h"
#include "net/records/constants.h"

namespace vorda::devserver {
namespace {

int LevelCapOf(const Game::CardData& card) {
  const CardStarUpgradeConfig* star = CardStarUpgradeConfig::_()->GetData({card.CardID, card.CardStar});
  return star ? star->levelMax : card.CardLevel;
}

/// The coins of a training, by the pool's experience that the client shows for it.
int CostOf(int points) {
  return static_cast<int>(std::ceil(GlobalDesignConfig::TrainCost / 10000.0f * static_cast<float>(points)));
}

void Train(Context& context, const Game::TrainReq& request) {
  Game::PlayerWrap& player = context.Player();
  Game::CardData& card = CardOf(player, request.CardUID);
  Require(card.CardLevel < LevelCapOf(card), ErrCode::ERR_CARD_LEVEL_MAX);
  const CardUpgradeConfig* level = CardUpgradeConfig::_()->GetData(card.CardLevel);
  Require(level != nullptr, ErrCode::ERR_CARD_LEVEL_MAX);
  const int need = std::max<int>(0, level->NeedExp - static_cast<int>(card.CardExp));
  const TrainConfig* partner = request.ItemID != 0 ? TrainConfig::_()->GetData(request.ItemID) : nullptr;
  Require(request.ItemID == 0 || (partner && CountOf(player, request.ItemID) >= 1), ErrCode::ERR_ITEM_NOT_ENOUGH);
  const int pool = CountOf(player, Game::GOODS_ID::GOODS_ID_CARDEXP);
  const int fromItem = partner ? partner->Exp : 0;
  const int fromPool = std::min(pool, std::max(0, need - fromItem));
  Require(fromItem + fromPool > 0, ErrCode::ERR_CARDEXP_NOT_ENOUGH);
  const int cost = CostOf(std::min(need, pool));
  Require(CountOf(player, Game::GOODS_ID::GOODS_ID_GOLD) >= cost, ErrCode::ERR_ITEM_NOT_ENOUGH);

  Game::TrainCardResult result{.CardUID = card.CardUID,
                               .OldLevel = card.CardLevel,
                               .OldExp = static_cast<int32_t>(card.CardExp),
                               .AddExp = std::min(need, fromItem + fromPool)};
  // A partner whom the heroine likes brings out her best.
  const CardConfig* row = CardConfig::_()->GetData(card.CardID);
  result.Result = partner && row && partner->GetRelation(row->HeroId) == Relation::Like;
  card.CardExp += result.AddExp;
  if (card.CardExp >= level->NeedExp) {
    ++card.CardLevel;
    card.CardExp = 0;  // What the partner had beyond the need is not carried over.
  }
  result.NowLevel = card.CardLevel;
  result.NowExp = static_cast<int32_t>(card.CardExp);

  Game::ItemDataList changed;
  const auto take = [&](int itemID, int count) {
    SetItemCount(player, itemID, CountOf(player, itemID) - count);
    changed.ItemDatas.push_back({.ItemID = itemID, .Count = CountOf(player, itemID)});
  };
  take(Game::GOODS_ID::GOODS_ID_CARDEXP, fromPool);
  take(Game::GOODS_ID::GOODS_ID_GOLD, cost);
  if (partner) take(request.ItemID, 1);
  context.Push<&IClientCmds::ItemChangeNtf>(changed);
  context.Push<&IClientCmds::CardDataNtf>(card);
  context.Push<&IClientCmds::TrainCardResult>(result);
}

const Registration kExpPool({.requests = {{ServerCSCmdsCodes::TRAIN_CARD, Train}}});

}  // namespace
}  // namespace vorda::devserver
