// How the stand-in locks cards and takes their star steps.
#include <gmock/gmock.h>

#include "design/cards/card_config.h"
#include "design/cards/card_growth_configs.h"
#include "design/items/item.h"
#include "devserver/holdings.h"
#include "devserver/stand_in_fixture.h"
#include "net/records/card_records.h"
#include "net/records/constants.h"

namespace vorda::devserver {
namespace {

using namespace ClientCmdsCodes;
using namespace ServerCSCmdsCodes;

class StandInCollection : public StandInTest {
 protected:
  void SetUp() override { LogIn("veteran"); }

  Game::CardData& First() { return context.Player().Cards.front(); }

  /// A card with a step still to take.
  Game::CardData& Climber() {
    for (Game::CardData& card : context.Player().Cards) {
      const bool belowMax = card.CardStar < CardConfig::_()->GetData(card.CardID)->starMax;
      if (belowMax && CardStarUpgradeConfig::_()->GetData({card.CardID, card.CardStar})) return card;
    }
    throw std::logic_error("no card can take a step");
  }

  const CardStarUpgradeConfig& StepOf(const Game::CardData& card) {
    return *CardStarUpgradeConfig::_()->GetData({card.CardID, card.CardStar});
  }
};

TEST_F(StandInCollection, TheLockIsTheFirstBitOfTheState) {
  const int uid = First().CardUID;
  Handle(CARD_LOCK_CHANGE, Game::CardLockData{.CardUID = uid, .LockState = true});
  EXPECT_EQ(std::get<0>(Pushed<Game::CardData>(CARD_DATA_NTF)).CardState & 1, 1);
  Handle(CARD_LOCK_CHANGE, Game::CardLockData{.CardUID = uid, .LockState = false});
  EXPECT_EQ(First().CardState & 1, 0);
  EXPECT_EQ(RefusalOf(CARD_LOCK_CHANGE, Game::CardLockData{.CardUID = 9999, .LockState = true}),
            ErrCode::ERR_CARD_NOT_EXIST);
}

TEST_F(StandInCollection, AStarStepPaysItsCostAndRefusesWhatIsShort) {
  Game::CardData& card = Climber();
  const CardStarUpgradeConfig& step = StepOf(card);
  card.CardLevel = step.Limitlevel - 1;
  EXPECT_EQ(RefusalOf(CARD_STAR_UPGRADE, card.CardUID), ErrCode::ERR_LEVEL_NOT_ENOUGH);
  card.CardLevel = step.Limitlevel;
  const int material = step.itemList.at(0)->ItemID;
  SetItemCount(context.Player(), material, step.itemList[0]->Count - 1);
  EXPECT_EQ(RefusalOf(CARD_STAR_UPGRADE, card.CardUID), ErrCode::ERR_ITEM_NOT_ENOUGH);
  EXPECT_EQ(CountOf(context.Player(), material), step.itemList[0]->Count - 1) << "nothing is taken on a refusal";

  SetItemCount(context.Player(), material, step.itemList[0]->Count);
  SetItemCount(context.Player(), Game::GOODS_ID::GOODS_ID_GOLD, step.gold->Count);
  const int before = card.CardStar;
  EXPECT_EQ(RefusalOf(CARD_STAR_UPGRADE, card.CardUID), ErrCode::SUCCESS);
  EXPECT_EQ(std::get<0>(Pushed<Game::CardData>(CARD_DATA_NTF)).CardStar, before + 1);
  EXPECT_EQ(CountOf(context.Player(), material), 0);
  EXPECT_EQ(CountOf(context.Player(), Game::GOODS_ID::GOODS_ID_GOLD), 0);
}

}  // namespace
}  // namespace vorda::devserver
