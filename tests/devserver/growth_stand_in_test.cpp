// How the stand-in answers the study of a node.
#include <gmock/gmock.h>

#include "devserver/holdings.h"
#include "devserver/stand_in_fixture.h"
#include "net/records/constants.h"

namespace vorda::devserver {
namespace {

using namespace Game::GOODS_ID;
using testing::ElementsAre;

constexpr int kAkari = 1;
constexpr int kPlayer = 4;

class StandInGrowth : public StandInTest {
 protected:
  StandInGrowth() { LogIn("veteran"); }

  ErrCode Study(int heroId, int gridId) {
    return RefusalOf(ServerCSCmdsCodes::GET_WARRIOR_ROAD, Game::GetWarriorRoadReq{heroId, gridId});
  }

  const std::vector<int32_t>& Road(int heroId) { return HeroOf(context.Player(), heroId).WarriorRoad; }
};

TEST_F(StandInGrowth, AStudyTakesItsCostsAndTellsTheItemsBeforeTheRoad) {
  const int held = CountOf(context.Player(), GOODS_ID_HUANG);
  EXPECT_EQ(Study(kAkari, 1), ErrCode::SUCCESS);
  EXPECT_THAT(Road(kAkari), ElementsAre(1));
  EXPECT_EQ(CountOf(context.Player(), GOODS_ID_HUANG), held - 2);
  EXPECT_THAT(PushCodes(), ElementsAre(ClientCmdsCodes::ITEM_CHANGE_NTF, ClientCmdsCodes::HERO_DATA_NTF));
  EXPECT_EQ(Study(kAkari, 1), ErrCode::ERR_HERO_ACTION_INVALID) << "once";
}

TEST_F(StandInGrowth, RefusesANodeThatIsNotYetOpenOrNotPaidFor) {
  EXPECT_EQ(Study(kAkari, 4), ErrCode::ERR_HERO_ACTION_INVALID) << "its parent is not studied";
  EXPECT_EQ(Study(kAkari, 999), ErrCode::ERR_HERO_ACTION_INVALID);
  SetItemCount(context.Player(), GOODS_ID_HUANG, 1);
  EXPECT_EQ(Study(kAkari, 1), ErrCode::ERR_ITEM_NOT_ENOUGH);
  EXPECT_THAT(Road(kAkari), testing::IsEmpty());
  EXPECT_EQ(CountOf(context.Player(), GOODS_ID_HUANG), 1) << "nothing was taken";
}

TEST_F(StandInGrowth, TheInnkeepersTreeAsksForHerLevel) {
  context.Player().Level = 2;
  EXPECT_EQ(Study(kPlayer, 1), ErrCode::ERR_LEVEL_NOT_ENOUGH);
  context.Player().Level = 3;
  EXPECT_EQ(Study(kPlayer, 1), ErrCode::SUCCESS);
  EXPECT_THAT(Road(kPlayer), ElementsAre(1));
}

TEST_F(StandInGrowth, AnAwardOpensWhatItNames) {
  for (const int grid : {1, 2}) ASSERT_EQ(Study(kAkari, grid), ErrCode::SUCCESS) << grid;
  EXPECT_TRUE(HeroOf(context.Player(), kAkari).UnlockFollow);
  EXPECT_TRUE(HeroOf(context.Player(), kAkari).OpenFavorAddition) << "every tree is open";
}

}  // namespace
}  // namespace vorda::devserver
