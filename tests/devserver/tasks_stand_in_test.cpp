// How the stand-in answers the day's check-in and the claims of tasks, achievements and newbie tasks.
#include <gmock/gmock.h>

#include "core/util/queries.h"
#include "devserver/handler.h"
#include "devserver/holdings.h"
#include "devserver/stand_in_fixture.h"
#include "net/records/activity_records.h"
#include "net/records/constants.h"
#include "net/records/food_records.h"
#include "net/records/shop_records.h"
#include "net/records/task_records.h"

namespace vorda::devserver {
namespace {

using testing::Contains;
using testing::Not;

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

// The busy season raises the first daily task's reward by 10 festival coins, as the daily tasks show it.
TEST_F(StandInTasks, ADailyTaskGivesWhatTheRunningActivitiesAddToItsReward) {
  constexpr int kFestivalCoin = 201;
  const int gold = CountOf(context.Player(), Game::GOODS_ID::GOODS_ID_GOLD);
  Handle(ServerCSCmdsCodes::FINISH_DAILY_TASK, int32_t{1});
  EXPECT_EQ(CountOf(context.Player(), kFestivalCoin), 10);
  EXPECT_EQ(CountOf(context.Player(), Game::GOODS_ID::GOODS_ID_GOLD), gold + 2000) << "the task's own reward";
}

TEST_F(StandInTasks, WhatADailyTaskAsksForCountsTowardsItUntilItCanBeClaimed) {
  constexpr auto kActive = static_cast<int32_t>(Game::DailyTaskState::DailyTaskState_Active);
  constexpr auto kCanFinish = static_cast<int32_t>(Game::DailyTaskState::DailyTaskState_CanFinish);
  const auto progress = [&] {
    const auto [task] = Pushed<Game::DailyTaskData>(ClientCmdsCodes::DAILYTASK_DATA_NTF);
    return std::pair(task.TaskID, task.Process);
  };
  LogIn("veteran");
  // Clear three stages: the first is claimable on a new account, so it starts over here.
  *FindRecord(context.Player().DailyTasks, &Game::DailyTaskData::TaskID, 1) = {.TaskID = 1, .Status = kActive};
  Fight(201);
  EXPECT_EQ(progress(), std::pair(1, 1));
  Fight(201, false);
  EXPECT_THAT(PushCodes(), Not(Contains(ClientCmdsCodes::DAILYTASK_DATA_NTF))) << "a lost battle clears nothing";

  // Cook a dish.
  context.Player().Recipes = {{.RecipeID = 51003, .RecipeLevel = 1}};
  SetItemCount(context.Player(), 52003, 10);
  SetItemCount(context.Player(), Game::GOODS_ID::GOODS_ID_GOLD, 1000);
  Handle(ServerCSCmdsCodes::MAKE_FOOD, Game::MakeFoodReq{.RecipeID = 51003, .MakeCount = 2});
  EXPECT_EQ(progress(), std::pair(2, 1)) << "up to its goal";
  const Game::DailyTaskData& cooked = *FindRecord(context.Player().DailyTasks, &Game::DailyTaskData::TaskID, 2);
  EXPECT_EQ(cooked.Status, kCanFinish);
  Handle(ServerCSCmdsCodes::MAKE_FOOD, Game::MakeFoodReq{.RecipeID = 51003, .MakeCount = 1});
  EXPECT_THAT(PushCodes(), Not(Contains(ClientCmdsCodes::DAILYTASK_DATA_NTF))) << "a reached goal counts no further";
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::FINISH_DAILY_TASK, int32_t{2}), ErrCode::SUCCESS);

  // Make a purchase in the shop.
  SetItemCount(context.Player(), Game::GOODS_ID::GOODS_ID_RMB, 1000);
  Handle(ServerCSCmdsCodes::SHOP_BUY, Game::ShopBuyData{.ShopID = 1008, .Count = 1});
  EXPECT_EQ(progress(), std::pair(3, 1));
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
