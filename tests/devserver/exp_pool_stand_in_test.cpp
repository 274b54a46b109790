// How the stand-in trains a card from the experience pool, and fills the pool from a book.
#include <gmock/gmock.h>

#include "design/cards/card_growth_configs.h"
#include "design/global_design_config.h"
#include "design/home/hang_configs.h"
#include "devserver/holdings.h"
#include "devserver/stand_in_fixture.h"
#include "net/records/card_records.h"
#include "net/records/constants.h"
#include "net/records/item_records.h"

namespace vorda::devserver {
namespace {

using namespace ClientCmdsCodes;
using namespace ServerCSCmdsCodes;
using Game::GOODS_ID::GOODS_ID_CARDEXP;
using Game::GOODS_ID::GOODS_ID_GOLD;

// Trains the veteran's first card from the experience pool, with or without a partner item, and
// fills the pool from a book. The pool, the coins, the partners and the books are all item counts
// on the player record, read with CountOf and forced with SetItemCount. Card() refers to the live
// record that the handler changes, so whatever a test compares against is read before the request
// is sent.
class StandInExpPool : public StandInTest {
 protected:
  void SetUp() override { LogIn("veteran"); }

  Game::CardData& Card() { return context.Player().Cards.front(); }
  // CardExp counts within the current level, so a level asking 100 with 30 gained leaves 70. A
  // training changes both numbers, so call this first.
  int NeedOf(const Game::CardData& card) {
    return CardUpgradeConfig::_()->GetData(card.CardLevel)->NeedExp - static_cast<int>(card.CardExp);
  }
};

TEST_F(StandInExpPool, ATrainingRaisesTheCardOneLevelAndTakesWhatItUsed) {
  Game::CardData& card = Card();
  const int level = card.CardLevel, need = NeedOf(card), pool = CountOf(context.Player(), GOODS_ID_CARDEXP);
  // A pool below the need would be emptied without reaching the next level, and the checks below
  // would not hold.
  ASSERT_GT(pool, need);
  const int coins = CountOf(context.Player(), GOODS_ID_GOLD);
  Handle(TRAIN_CARD, Game::TrainReq{.CardUID = card.CardUID});
  const auto [result] = Pushed<Game::TrainCardResult>(TRAIN_CARD_RESULT);
  EXPECT_EQ(result.OldLevel, level);
  EXPECT_EQ(result.NowLevel, level + 1);
  EXPECT_EQ(result.AddExp, need);
  EXPECT_EQ(CountOf(context.Player(), GOODS_ID_CARDEXP), pool - need);
  // The price is TrainCost coins for each 10000 experience, rounded up: at a TrainCost of 5000, a
  // need of 101 comes to 50.5 and costs 51.
  const int cost = static_cast<int>(std::ceil(GlobalDesignConfig::TrainCost / 10000.0f * need));
  EXPECT_EQ(CountOf(context.Player(), GOODS_ID_GOLD), coins - cost);
  EXPECT_THAT(PushCodes(), testing::ElementsAre(ITEM_CHANGE_NTF, CARD_DATA_NTF, TRAIN_CARD_RESULT));
}

TEST_F(StandInExpPool, ASmallPoolGivesWhatItHasAndTheLevelStays) {
  Game::CardData& card = Card();
  // Seven has to be less than the card still needs, so that the whole pool goes into it without a
  // new level.
  SetItemCount(context.Player(), GOODS_ID_CARDEXP, 7);
  const int64_t exp = card.CardExp;
  Handle(TRAIN_CARD, Game::TrainReq{.CardUID = card.CardUID});
  EXPECT_EQ(card.CardExp, exp + 7);
  EXPECT_EQ(CountOf(context.Player(), GOODS_ID_CARDEXP), 0);
  EXPECT_EQ(RefusalOf(TRAIN_CARD, Game::TrainReq{.CardUID = card.CardUID}), ErrCode::ERR_CARDEXP_NOT_ENOUGH);
}

TEST_F(StandInExpPool, APartnerPaysFirstAndIsUsedUp) {
  Game::CardData& card = Card();
  SetItemCount(context.Player(), 11701, 1);
  const int pool = CountOf(context.Player(), GOODS_ID_CARDEXP), need = NeedOf(card);
  const int partner = TrainConfig::_()->GetData(11701)->Exp;
  Handle(TRAIN_CARD, Game::TrainReq{.CardUID = card.CardUID, .ItemID = 11701});
  EXPECT_EQ(CountOf(context.Player(), 11701), 0);
  // The pool pays only what the partner leaves over: a need of 300 with a partner worth 200 takes
  // 100. A partner worth 400 takes nothing, and the max keeps the difference from going below
  // zero.
  EXPECT_EQ(CountOf(context.Player(), GOODS_ID_CARDEXP), pool - std::max(0, need - partner));
  EXPECT_EQ(RefusalOf(TRAIN_CARD, Game::TrainReq{.CardUID = card.CardUID, .ItemID = 11701}),
            ErrCode::ERR_ITEM_NOT_ENOUGH);
}

TEST_F(StandInExpPool, ACardAtItsCapIsRefused) {
  Game::CardData& card = Card();
  // The cap depends on the card and its star together, so the level is set from the row for both.
  card.CardLevel = CardStarUpgradeConfig::_()->GetData({card.CardID, card.CardStar})->levelMax;
  EXPECT_EQ(RefusalOf(TRAIN_CARD, Game::TrainReq{.CardUID = card.CardUID}), ErrCode::ERR_CARD_LEVEL_MAX);
}

TEST_F(StandInExpPool, ABookFillsThePoolUpToItsCap) {
  Game::PlayerWrap& player = context.Player();
  // Room for only 100 is left, so that the book reaches the cap and the pool has to stop there.
  SetItemCount(player, GOODS_ID_CARDEXP, player.Limits.MaxExpPool - 100);
  const int books = CountOf(player, 11101);
  Handle(USE_ITEM, Game::ItemUseData{.ItemID = 11101, .Count = 1});
  EXPECT_EQ(CountOf(player, GOODS_ID_CARDEXP), player.Limits.MaxExpPool);
  EXPECT_EQ(CountOf(player, 11101), books - 1);
  // A full pool refuses a book with the same code that an empty pool gives a training.
  EXPECT_EQ(RefusalOf(USE_ITEM, Game::ItemUseData{.ItemID = 11101, .Count = 1}), ErrCode::ERR_CARDEXP_NOT_ENOUGH);
}

}  // namespace
}  // namespace vorda::devserver
