// How the stand-in answers the day's check-in and the claims of tasks, achievements and newbie tasks.
#include <gmock/gmock.h>

#include "devserver/handler.h"
#include "devserver/stand_in_fixture.h"
#include "net/records/activity_records.h"
#include "net/records/task_records.h"

namespace vorda::devserver {
namespace {

class StandInTasks : public StandInTest {
 protected:
  StandInTasks() { LogIn("rookie"); }
};

TEST_F(StandInTasks, TheCheckInGivesTheDayOnceADay) {
  EXPECT_TRUE(context.Player().LongSigninData.SigninStatus);
  Handle(ServerCSCmdsCodes::REQ_LONG_SIGNIN, int32_t{0});
  const auto [first] = Pushed<Game::LongSigninData>(ClientCmdsCodes::LONG_SIGNIN_RES_NTF);
  EXPECT_FALSE(first.SigninStatus);
  EXPECT_EQ(first.TotalDays, 1);
  EXPECT_EQ(first.NextDays, 7);
  EXPECT_FALSE(first.ItemID.empty());
  EXPECT_EQ(first.SpecialItemID.size(), 2u);
  // The same day again answers as it stands.
  Handle(ServerCSCmdsCodes::REQ_LONG_SIGNIN, int32_t{0});
  const auto [again] = Pushed<Game::LongSigninData>(ClientCmdsCodes::LONG_SIGNIN_RES_NTF);
  EXPECT_EQ(again.TotalDays, 1);
  ComeBack();
  EXPECT_FALSE(context.Player().LongSigninData.SigninStatus) << "a login later that day";
  // The veteran has checked in already today.
  LogIn("veteran");
  EXPECT_FALSE(context.Player().LongSigninData.SigninStatus);
}

TEST_F(StandInTasks, AClaimGoesOnceAndOnlyForWhatIsDone) {
  const std::pair<int16_t, int32_t> claims[] = {{ServerCSCmdsCodes::FINISH_DAILY_TASK, 1},
                                                {ServerCSCmdsCodes::GET_ACHIEVEMENT_AWARD, 101},
                                                {ServerCSCmdsCodes::FINISH_NEWBIE_TASK, 1},
                                                {ServerCSCmdsCodes::HEROTASK_AWARD, 101}};
  for (const auto [code, id] : claims) {
    EXPECT_EQ(RefusalOf(code, id), ErrCode::SUCCESS) << code;
    EXPECT_EQ(RefusalOf(code, id), ErrCode::ERR_TASK_ID_INVALID) << code << " twice";
  }
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::FINISH_DAILY_TASK, int32_t{2}), ErrCode::ERR_TASK_ID_INVALID) << "under way";
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::GET_ACHIEVEMENT_AWARD, int32_t{102}), ErrCode::ERR_TASK_ID_INVALID);
}

TEST_F(StandInTasks, FinishingANewbieTaskOpensTheNextAndItsChest) {
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::GET_NEWBIE_TASK_AWARD, int32_t{1}), ErrCode::ERR_TASK_ID_INVALID);
  Handle(ServerCSCmdsCodes::FINISH_NEWBIE_TASK, int32_t{1});
  const auto& tasks = context.Player().NewbieTasks;
  EXPECT_EQ(tasks[1].Status, static_cast<int32_t>(Game::NewbieTaskState::NewbieTaskState_Accepted));
  EXPECT_EQ(context.Player().NewbieAwards.FinishCnt, 1);
  context.Player().NewbieAwards.FinishCnt = 2;
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::GET_NEWBIE_TASK_AWARD, int32_t{1}), ErrCode::SUCCESS);
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::GET_NEWBIE_TASK_AWARD, int32_t{1}), ErrCode::ERR_TASK_ID_INVALID);
}

}  // namespace
}  // namespace vorda::devserver
