// How the stand-in answers the study of a node, and the reports of a heroine's entries read and lines heard.
#include <gmock/gmock.h>

#include "design/heroes/dialog_config.h"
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

TEST_F(StandInGrowth, AHeardLineOpensOnceAndStaysReadOnceRead) {
  using enum Game::HeroInfoType;
  using ServerCSCmdsCodes::DIALOG_REPORT;
  using ServerCSCmdsCodes::HEROINFO_READ;
  DialogConfig::_()->GetData(1002)->UnlockType = Game::HeroInfoUnlockType::HeroInfoUnlockType_HeroVoice;
  const Game::HeroInfoData line{HeroInfoType_Voices, 1002};
  EXPECT_EQ(RefusalOf(HEROINFO_READ, line), ErrCode::ERR_HERO_ACTION_INVALID) << "not open yet";
  EXPECT_EQ(RefusalOf(DIALOG_REPORT, line), ErrCode::SUCCESS);
  EXPECT_THAT(PushCodes(), ElementsAre(ClientCmdsCodes::HEROINFO_UNLOCK_NTF));
  EXPECT_EQ(RefusalOf(DIALOG_REPORT, line), ErrCode::SUCCESS);
  EXPECT_THAT(PushCodes(), testing::IsEmpty()) << "it opens once";
  EXPECT_EQ(RefusalOf(HEROINFO_READ, line), ErrCode::SUCCESS);
  const Game::HeroInfo& entry = HeroOf(context.Player(), kAkari).Voices.back();
  EXPECT_EQ(entry.InfoID, 1002);
  EXPECT_EQ(entry.InfoState, Game::HeroInfoState::HeroInfoState_Read);
  EXPECT_EQ(RefusalOf(DIALOG_REPORT, Game::HeroInfoData{HeroInfoType_Voices, 1001}), ErrCode::ERR_HERO_ACTION_INVALID)
      << "a line open from the start is no news";
}

TEST_F(StandInGrowth, AMealSharedCountsTowardsTheRoadsConditions) {
  Handle(ServerCSCmdsCodes::FEED_HERO, Game::FeedHeroWrap{.HeroID = kAkari, .FoodUID = 1});
  const auto [progress] = Pushed<Game::IntPairWrap>(ClientCmdsCodes::HERO_ROAD_CONDITION_NTF);
  EXPECT_EQ(progress.Key, 1);
  EXPECT_EQ(progress.Value, 3) << "a third meal after the two she has shared";
  ComeBack();
  EXPECT_EQ(context.Player().RoadConditionValue.size(), 1u);
  EXPECT_EQ(context.Player().RoadConditionValue.front().Value, 3) << "kept";
}

}  // namespace
}  // namespace vorda::devserver
