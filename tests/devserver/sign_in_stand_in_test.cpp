// How the stand-in answers the activities' sign-ins, the weekly check-in and the activities' tasks.
#include <gmock/gmock.h>

#include "design/items/reward_config.h"
#include "devserver/handler.h"
#include "devserver/holdings.h"
#include "devserver/stand_in_fixture.h"
#include "net/transport/command.h"
#include "support/bundles.h"

namespace vorda::devserver {
namespace {

// Checks the sign-ins, the weekly check-in and the activities' tasks by sending claims and reading
// the account afterwards. The sign-in tests use a bare context and run the features' hooks
// themselves, without a login by name; the task tests log in a named player and fight battles to
// move the counts. In both, a claim must be due and not yet taken, and otherwise comes back as
// ERR_INPUT_INVALID.
constexpr int32_t kLanterns = 8;

class StandInSignIns : public testing::Test {
 protected:
  StandInSignIns() {
    test::StartBundles();
    // The tasks' and the days' rewards are read from it.
    RewardConfig::InitOrReset(true);
    context.Player().CreateTime = Now();
    // Stands in for creating the account and logging in. The hooks are optional, so each is tested
    // before the call, and a feature is created before its own login hook runs on the account.
    for (const Feature& feature : Registration::All()) {
      if (feature.onCreate) feature.onCreate(context.account);
      if (feature.onLogin) feature.onLogin(context);
    }
  }

  // Reads the live sign-in record. The end of the range is not checked, so the hooks must have
  // made a record for this activity first.
  const Game::OpSignData& Lanterns() {
    return *std::ranges::find(context.account.signIns, kLanterns, &Game::OpSignData::OpID);
  }

  Context context;
};

TEST_F(StandInSignIns, TodayIsSignedOnceAndAMissedDayIsMadeUpForItsPrice) {
  ASSERT_TRUE(Lanterns().SignFlag);
  EXPECT_EQ(RefusalOf(context, ServerCSCmdsCodes::OPERATION_SIGN, kLanterns), ErrCode::SUCCESS);
  EXPECT_EQ(Lanterns().SignDay, 1);
  EXPECT_EQ(RefusalOf(context, ServerCSCmdsCodes::OPERATION_SIGN, kLanterns), ErrCode::ERR_INPUT_INVALID);
  // Nothing was missed on the first day.
  EXPECT_EQ(RefusalOf(context, ServerCSCmdsCodes::OPERATION_REMEDY_SIGN, kLanterns), ErrCode::ERR_INPUT_INVALID);
  // Two days later, with the price of a make-up.
  context.account.signIns.front().MaxSignDay = 3;
  // With day 3 reached and one day signed, day 2 is the one missed. The make-up raises SignDay
  // from 1 to 2 and RemedyNum to 1; today's own sign-in is a separate request.
  SetItemCount(context.Player(), 1, 20);
  EXPECT_EQ(RefusalOf(context, ServerCSCmdsCodes::OPERATION_REMEDY_SIGN, kLanterns), ErrCode::SUCCESS);
  EXPECT_EQ(Lanterns().SignDay, 2);
  EXPECT_EQ(Lanterns().RemedyNum, 1);
}

TEST_F(StandInSignIns, TheWeeklyDayIsClaimedOnceADay) {
  // Day 2 can't be claimed ahead of day 1. After day 1 it is next in turn, but the same request is
  // refused again because today's claim is used.
  EXPECT_EQ(RefusalOf(context, ServerCSCmdsCodes::CHECKIN_RECEIVE, 2), ErrCode::ERR_INPUT_INVALID);
  EXPECT_EQ(RefusalOf(context, ServerCSCmdsCodes::CHECKIN_RECEIVE, 1), ErrCode::SUCCESS);
  EXPECT_EQ(context.account.weekly.CheckID, 1);
  EXPECT_EQ(RefusalOf(context, ServerCSCmdsCodes::CHECKIN_RECEIVE, 2), ErrCode::ERR_INPUT_INVALID) << "one day a day";
}

class StandInActivityTasks : public StandInTest {
 protected:
  // Looks the task up afresh, so a check after a battle sees the new count; the id has to exist.
  const Game::OpTaskData& Task(int id) {
    return *std::ranges::find(context.Player().OpTasks, id, &Game::OpTaskData::TaskID);
  }
};

// The festival's tasks count the battles won on the festival's stages, from none for a new player.
TEST_F(StandInActivityTasks, TheFestivalsTasksCountTheFestivalBattlesWon) {
  constexpr int kFestivalStage = 7001;
  constexpr int kStoryStage = 101;
  LogIn("rookie");
  EXPECT_EQ(Task(1).Process, 0);
  EXPECT_EQ(Task(2).Process, 0);
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::OPTASK_REWARD, 1), ErrCode::ERR_INPUT_INVALID) << "nothing won yet";

  Fight(kStoryStage);
  Fight(kFestivalStage, false);
  EXPECT_EQ(Task(1).Process, 0) << "neither a story stage nor a festival battle lost counts";
  // Three wins complete task 1 and leave task 2 short of its goal, which is why just the first can
  // be claimed. The fourth win then moves task 2 to 4, while task 1 stays at 3.
  for (int i = 0; i < 3; ++i) Fight(kFestivalStage);
  EXPECT_EQ(Task(1).Process, 3);
  EXPECT_EQ(Task(2).Process, 3);
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::OPTASK_REWARD, 2), ErrCode::ERR_INPUT_INVALID) << "still under way";
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::OPTASK_REWARD, 1), ErrCode::SUCCESS);
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::OPTASK_REWARD, 1), ErrCode::ERR_INPUT_INVALID) << "claimed already";
  Fight(kFestivalStage);
  EXPECT_EQ(Task(1).Process, 3) << "a claimed task counts no further";
  EXPECT_EQ(Task(2).Process, 4);
}

TEST_F(StandInActivityTasks, TheVeteranHasAFestivalTaskToClaim) {
  LogIn("veteran");
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::OPTASK_REWARD, 1), ErrCode::SUCCESS);
}

}  // namespace
}  // namespace vorda::devserver
