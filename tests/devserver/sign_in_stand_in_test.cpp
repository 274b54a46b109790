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

constexpr int32_t kLanterns = 8;

class StandInSignIns : public testing::Test {
 protected:
  StandInSignIns() {
    test::StartBundles();
    // The tasks' and the days' rewards are read from it.
    RewardConfig::InitOrReset(true);
    context.Player().CreateTime = Now();
    for (const Feature& feature : Registration::All()) {
      if (feature.onCreate) feature.onCreate(context.account);
      if (feature.onLogin) feature.onLogin(context);
    }
  }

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
  SetItemCount(context.Player(), 1, 20);
  EXPECT_EQ(RefusalOf(context, ServerCSCmdsCodes::OPERATION_REMEDY_SIGN, kLanterns), ErrCode::SUCCESS);
  EXPECT_EQ(Lanterns().SignDay, 2);
  EXPECT_EQ(Lanterns().RemedyNum, 1);
}

TEST_F(StandInSignIns, TheWeeklyDayAndATaskAreClaimedInTurn) {
  EXPECT_EQ(RefusalOf(context, ServerCSCmdsCodes::CHECKIN_RECEIVE, 2), ErrCode::ERR_INPUT_INVALID);
  EXPECT_EQ(RefusalOf(context, ServerCSCmdsCodes::CHECKIN_RECEIVE, 1), ErrCode::SUCCESS);
  EXPECT_EQ(context.account.weekly.CheckID, 1);
  EXPECT_EQ(RefusalOf(context, ServerCSCmdsCodes::CHECKIN_RECEIVE, 2), ErrCode::ERR_INPUT_INVALID) << "one day a day";

  EXPECT_EQ(RefusalOf(context, ServerCSCmdsCodes::OPTASK_REWARD, 2), ErrCode::ERR_INPUT_INVALID) << "still under way";
  EXPECT_EQ(RefusalOf(context, ServerCSCmdsCodes::OPTASK_REWARD, 1), ErrCode::SUCCESS);
  EXPECT_EQ(RefusalOf(context, ServerCSCmdsCodes::OPTASK_REWARD, 1), ErrCode::ERR_INPUT_INVALID) << "claimed already";
}

}  // namespace
}  // namespace vorda::devserver
