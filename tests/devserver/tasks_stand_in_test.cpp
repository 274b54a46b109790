// How the stand-in answers the day's check-in and the claims of tasks, achievements and newbie tasks.
#include <gmock/gmock.h>

#include <algorithm>

#include "core/util/queries.h"
#include "design/tasks/newbie_configs.h"
#include "devserver/handler.h"
#include "devserver/holdings.h"
#include "devserver/stand_in_fixture.h"
#include "net/records/activity_records.h"
#include "net/records/card_records.h"
#include "net/records/constants.h"
#include "net/records/food_records.h"
#include "net/records/gacha_records.h"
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
  const auto& tasks = context.Player().NewbieTasks;
  EXPECT_EQ(tasks[1].Status, static_cast<int32_t>(Game::NewbieTaskState::NewbieTaskState_None)) << "behind the first";
  Handle(ServerCSCmdsCodes::FINISH_NEWBIE_TASK, int32_t{1});
  // The rookie has cleared the Lantern Road already, which the next asks.
  EXPECT_EQ(tasks[1].Status, static_cast<int32_t>(Game::NewbieTaskState::NewbieTaskState_CanFinish));
  EXPECT_EQ(context.Player().NewbieAwards.FinishCnt, 1);
  context.Player().NewbieAwards.FinishCnt = 5;
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::GET_NEWBIE_TASK_AWARD, int32_t{1}), ErrCode::SUCCESS);
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::GET_NEWBIE_TASK_AWARD, int32_t{1}), ErrCode::ERR_TASK_ID_INVALID);
}

/// The record of the achievement, newbie task or heroine's task of that id.
template <class Data>
const Data& TaskOf(const std::vector<Data>& tasks, int id) {
  const auto found = std::ranges::find_if(tasks, [id](const Data& task) {
    if constexpr (requires { task.AchiID; }) return task.AchiID == id;
    if constexpr (requires { task.NewbieTaskID; }) return task.NewbieTaskID == id;
    if constexpr (requires { task.TaskID; }) return task.TaskID == id;
  });
  EXPECT_NE(found, tasks.end()) << id;
  return *found;
}

template <class Data>
std::pair<int32_t, int32_t> Standing(const std::vector<Data>& tasks, int id) {
  const Data& task = TaskOf(tasks, id);
  return {task.Process, task.Status};
}

constexpr auto Wire(auto state) { return static_cast<int32_t>(state); }

TEST_F(StandInTasks, ANewPlayersDailyTasksAreUnderWayWithNothingDone) {
  LogIn("ada");
  for (const Game::DailyTaskData& task : context.Player().DailyTasks) {
    EXPECT_EQ(Standing(context.Player().DailyTasks, task.TaskID),
              std::pair(0, Wire(Game::DailyTaskState::DailyTaskState_Active)))
        << task.TaskID;
  }
}

// Wednesday noon to 05:00 on Thursday, when the game's day turns.
TEST_F(StandInTasks, TheDailyTasksStartAgainWhenTheGameDayTurns) {
  using enum Game::DailyTaskState;
  constexpr int64_t kToTheTurn = 17 * 60 * 60;
  const auto at = [](int64_t seconds) {
    engine::Time::SetWallClock(std::chrono::system_clock::from_time_t(kWednesdayNoon + seconds));
  };
  const std::vector<Game::DailyTaskData>& tasks = context.Player().DailyTasks;
  const auto everyTaskAfresh = [&] {
    return std::ranges::all_of(tasks, [](const Game::DailyTaskData& task) {
      return task.Process == 0 && task.Status == Wire(DailyTaskState_Active);
    });
  };
  Handle(ServerCSCmdsCodes::FINISH_DAILY_TASK, int32_t{1});
  context.account.player.DailyTasks[3] = {.TaskID = 4, .Status = Wire(DailyTaskState_Active), .Process = 1};

  at(kToTheTurn - 60);
  ComeBack();
  EXPECT_EQ(Standing(tasks, 1), std::pair(3, Wire(DailyTaskState_Finish))) << "claimed before the turn";
  Beat();
  EXPECT_THAT(PushCodes(), Not(Contains(ClientCmdsCodes::DAILYTASK_DATA_NTF)));

  // A login on the new day finds them in the snapshot, the activity's task among them.
  at(kToTheTurn);
  ComeBack();
  EXPECT_TRUE(everyTaskAfresh());
  Beat();
  EXPECT_THAT(PushCodes(), Not(Contains(ClientCmdsCodes::DAILYTASK_DATA_NTF))) << "the same day again";

  // A player in the game at the next turn is told of each.
  context.account.player.DailyTasks[1] = {.TaskID = 2, .Status = Wire(DailyTaskState_Finish), .Process = 1};
  at(kToTheTurn + 24 * 60 * 60);
  Beat();
  EXPECT_EQ(AllPushed<Game::DailyTaskData>(ClientCmdsCodes::DAILYTASK_DATA_NTF).size(), tasks.size());
  EXPECT_TRUE(everyTaskAfresh());
}

TEST_F(StandInTasks, AnAccountMadeBeforeTheFirstStepsGrewGetsTheNewOnesAtItsLogin) {
  using enum Game::NewbieTaskState;
  std::vector<Game::NewbieTaskData>& tasks = context.Player().NewbieTasks;
  tasks.resize(4);
  tasks[0].Status = Wire(NewbieTaskState_Finish);
  ComeBack();
  ASSERT_EQ(tasks.size(), NewbieTaskConfig::_()->Rows().size());
  EXPECT_EQ(TaskOf(tasks, 5).Status, Wire(NewbieTaskState_None)) << "behind the second, which is not finished";
  EXPECT_EQ(Standing(tasks, 21), std::pair(3, Wire(NewbieTaskState_Accepted))) << "cards to own: 4, with 3";
}

// The rookie has cleared the four stages of the Lantern Road and owns three cards at level 1.
TEST_F(StandInTasks, AnAchievementCountsWhatThePlayersStateShows) {
  using enum Game::AchievementState;
  const auto& feats = context.Player().Achievements;
  EXPECT_EQ(Standing(feats, 101), std::pair(4, Wire(AchievementState_CanFinish))) << "stages to clear: 4";
  EXPECT_EQ(Standing(feats, 201), std::pair(3, Wire(AchievementState_None))) << "cards to own: 4";
  EXPECT_EQ(Standing(feats, 301), std::pair(1, Wire(AchievementState_None))) << "reach level 10";

  // A fourth card, from a draw with a ticket.
  SetItemCount(context.Player(), 10101, 1);
  Handle(ServerCSCmdsCodes::LOTTERY_DRAW, Game::LotteryDrawData{.LotteryID = 1});
  EXPECT_EQ(Standing(feats, 201), std::pair(4, Wire(AchievementState_CanFinish)));
  std::vector<int> told;
  for (const auto& [feat] : AllPushed<Game::AchievementData>(ClientCmdsCodes::ACHIEVEMENT_DATA_NTF)) {
    told.push_back(feat.AchiID);
  }
  EXPECT_THAT(told, testing::ElementsAre(201, 202)) << "the two of cards, which moved";
  // The first-step task of calling a guest counts the draw.
  EXPECT_EQ(Standing(context.Player().NewbieTasks, 3),
            std::pair(1, Wire(Game::NewbieTaskState::NewbieTaskState_CanFinish)));
}

// The rookie has advanced Akari's first card's skills to their top, four levels; she has no card of Kaede.
TEST_F(StandInTasks, AHeroinesTaskCountsTheSkillAdvancesOfHerCards) {
  using enum Game::HeroTaskState;
  const auto [told] = Pushed<Game::HeroTaskList>(ClientCmdsCodes::HEROTASK_LIST);
  EXPECT_EQ(Standing(told.Data, 101), std::pair(4, Wire(HeroTaskState_CanFinish)));
  EXPECT_EQ(Standing(told.Data, 201), std::pair(0, Wire(HeroTaskState_None)));
  EXPECT_FALSE(std::ranges::any_of(told.Data, [](const Game::HeroTaskData& task) { return task.TaskID == 501; }))
      << "no task of a heroine not owned";
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::HEROTASK_AWARD, int32_t{201}), ErrCode::ERR_TASK_ID_INVALID);

  // One advance of Yuna's card, which costs gold and a book of wisdom.
  const int yuna = context.Player().Cards[1].CardUID;
  SetItemCount(context.Player(), Game::GOODS_ID::GOODS_ID_GOLD, 10000);
  SetItemCount(context.Player(), 10009, 1);
  Handle(ServerCSCmdsCodes::SKILL_ADVANCE, Game::SkillAdvance{.CardUID = yuna});
  const auto [advanced] = Pushed<Game::HeroTaskData>(ClientCmdsCodes::HEROTASK_NTF);
  EXPECT_EQ(advanced.TaskID, 201);
  EXPECT_EQ(advanced.Process, 1);
}

}  // namespace
}  // namespace vorda::devserver
