// The arena's rules that stand apart from its controls: which rank reward the box offers, the days left in the arena's
// week, and how the result screen tells a change of score.
#include <gmock/gmock.h>

#include "core/time/date_time.h"
#include "design/stages/pvp_rank_config.h"
#include "features/arena/pvp_finish_panel.h"
#include "features/arena/pvp_panel.h"
#include "player/store_fixture.h"
#include "ui/framework/view/cb_model.h"

namespace vorda {
namespace {

class RankRewardStatus : public StoreTest {};

// The sample ranks are 1 from 0, 2 from 1000, 3 from 1200 and the top rank 4 from 1500.
TEST_F(RankRewardStatus, OffersTheLowestUnclaimedRankReachedThenTheNextRankToReach) {
  struct Case {
    int score;
    int claimed;
    int shown;
    bool canGet;
    bool isMax;
  };
  const Case cases[] = {
      {985, 0, 1, true, false},  {1015, 1, 2, true, false}, {1015, 2, 3, false, false}, {1600, 2, 3, true, false},
      {1600, 3, 4, true, false}, {1600, 4, 4, false, true}, {0, 0, 1, true, false},     {999, 1, 2, false, false},
  };
  for (const Case& c : cases) {
    store->Score = c.score;
    store->PvPRankReward = c.claimed;
    int shown = -1;
    bool canGet = true;
    bool isMax = true;
    PVPPanel::GetPVPRankStatus(shown, canGet, isMax);
    EXPECT_EQ(shown, c.shown) << c.score << " with " << c.claimed << " claimed";
    EXPECT_EQ(canGet, c.canGet) << c.score << " with " << c.claimed << " claimed";
    EXPECT_EQ(isMax, c.isMax) << c.score << " with " << c.claimed << " claimed";
  }
}

TEST(ArenaModel, TheArenaScreenHasAModelOfItsOwnName) {
  EXPECT_EQ(CBM::GetModel("vorda::PvpModel"), PVPPanel::Model());
  EXPECT_TRUE(PVPPanel::Model());
}

TEST(ArenaWeek, EndsAsMondayBegins) {
  // 2024-03-10 was a Sunday.
  EXPECT_EQ(PVPPanel::DaysLeftInWeek(DateTime(2024, 3, 10, 23, 59)), 1);
  EXPECT_EQ(PVPPanel::DaysLeftInWeek(DateTime(2024, 3, 11)), 7);
  EXPECT_EQ(PVPPanel::DaysLeftInWeek(DateTime(2024, 3, 13, 10)), 5);
  EXPECT_EQ(PVPPanel::DaysLeftInWeek(DateTime(2024, 3, 16)), 2);
}

class ArenaResult : public StoreTest {};

TEST_F(ArenaResult, EveryChangeShowsAPlusBeforeIt) {
  EXPECT_EQ(PVPFinishPanel::ScoreChange(30), "+30");
  EXPECT_EQ(PVPFinishPanel::ScoreChange(-10), "+-10") << "a fall keeps the plus sign before its own";
}

TEST_F(ArenaResult, TheBarRunsPastItsEndIntoANewRankAndWrapsThere) {
  const PVPRankConfig& first = *PVPRankConfig::_()->GetData(1);
  const PVPRankConfig& second = *PVPRankConfig::_()->GetData(2);
  const PVPRankConfig& top = *PVPRankConfig::_()->GetData(4);
  EXPECT_FLOAT_EQ(PVPFinishPanel::BarEnd(first, first, 500), first.GetSliderProgressValue(500));
  EXPECT_FLOAT_EQ(PVPFinishPanel::BarEnd(first, second, 1015), 1 + second.GetSliderProgressValue(1015));
  EXPECT_FLOAT_EQ(PVPFinishPanel::BarEnd(second, first, 995), first.GetSliderProgressValue(995)) << "a fall";
  // The top rank's bar is full and has nowhere to run on to.
  EXPECT_FLOAT_EQ(PVPFinishPanel::BarEnd(second, top, 1600), 1);
  EXPECT_FLOAT_EQ(PVPFinishPanel::Wrapped(1.25f), 0.25f);
  EXPECT_FLOAT_EQ(PVPFinishPanel::Wrapped(0.75f), 0.75f);
  EXPECT_FLOAT_EQ(PVPFinishPanel::Wrapped(1), 0);
}

}  // namespace
}  // namespace vorda
