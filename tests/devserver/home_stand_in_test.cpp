// How the stand-in places the veteran's heroines at their locations, answers her taking, claiming and delegating, and
// counts her battles towards her tasks.
#include <gmock/gmock.h>

#include "core/util/queries.h"
#include "design/global_design_config.h"
#include "design/home/task_configs.h"
#include "devserver/holdings.h"
#include "devserver/stand_in_fixture.h"
#include "net/records/activity_records.h"
#include "net/records/constants.h"
#include "net/records/hero_records.h"
#include "net/records/home_records.h"
#include "net/records/item_records.h"
#include "net/records/spa_records.h"
#include "support/tables.h"

namespace vorda::devserver {
namespace {

using namespace ClientCmdsCodes;
using Game::HonjinTaskState;

// Plays the client's part at the home screen. A login as the veteran precedes each test; the first
// test looks at what that login left, while the others send requests through Handle, RefusalOf or
// Fight. The outcome is read from two sides, the records in context.Player().Honjin and the
// notifications pushed to the client. Steps within a test build on one another, because they
// change the same player: a task must be taken before battles count towards it, and a delegation
// before it is handed over.
constexpr int kShionsTask = 601;  // ends with her story
constexpr int kMiosTask = 301;    // half done
constexpr int kAkarisRequest = 104;
constexpr int kYunasTask = 201;  // five of the monster 1002
/// Its waves hold four of them.
constexpr int kStageOfFour = 103;

class StandInHome : public StandInTest {
 protected:
  void SetUp() override { LogIn("veteran"); }

  // The ID must belong to a task in the player's list, because the found pointer is dereferenced
  // unchecked. The reference points into that list, so look the task up again after a request or a
  // push_back instead of holding on to it.
  Game::HonjinTaskData& TaskOf(int id) {
    return *FindRecord(context.Player().Honjin.HonjinTask, &Game::HonjinTaskData::TaskID, id);
  }

  // Counts the task notifications among the pushes at hand. Zero means that the client heard of no
  // progress, even where the record itself could be read.
  int Told() const { return static_cast<int>(std::ranges::count(PushCodes(), HONJIN_TASK_DATA_NTF)); }
};

TEST_F(StandInHome, TheVeteranFindsEveryHeroineAndTheTraderAtALocation) {
  std::vector<int> places;
  // The IDs are gathered in list order, and ElementsAre compares that order too, not just which
  // locations are there.
  for (const Game::HonjinDate& place : context.Player().Honjin.Honjins) places.push_back(place.HonjinID);
  // Kaede is away on a side story, and so out of her stroll.
  EXPECT_THAT(places, testing::ElementsAre(104, 203, 303, 603, 701, 99995));
  // Received but short of its goal: the tests that claim Mio's task early and give it up start
  // from this state.
  EXPECT_EQ(TaskOf(kMiosTask).TaskState, HonjinTaskState::HonjinTaskState_Received);
  EXPECT_LT(TaskOf(kMiosTask).TaskProcessData.Param, TaskOf(kMiosTask).TaskFinishData.Param);

  const auto [list] = Pushed<Game::HonjinDateList>(HONJIN_DATA_NTF);
  EXPECT_EQ(list.Honjins.size(), places.size()) << "the whole list follows the login";
}

TEST_F(StandInHome, AHeroineAwayOnASideStoryOrInTheDojoLeavesHerStrollUntilSheIsBack) {
  constexpr int kRin = 7, kRinsStroll = 701;
  const auto strolling = [&] {
    return FindRecord(context.Player().Honjin.Honjins, &Game::HonjinDate::HonjinID, kRinsStroll) != nullptr;
  };
  ASSERT_TRUE(strolling());
  Handle(ServerCSCmdsCodes::HONJIN_GAIDEN_START,
         Game::GaidenStartReq{.Pos = 3, .HonjinID = 703, .GaidenID = 1, .SeriesID = 1, .AwardID = 3});
  EXPECT_FALSE(strolling());
  EXPECT_EQ(std::get<0>(Pushed<int32_t>(HONJIN_REMOVE_NTF)), kRinsStroll);
  // A heartbeat and a login are the two moments at which strolls might be placed again, so both
  // are tried while she is still away.
  Beat();
  ComeBack();
  EXPECT_FALSE(strolling()) << "neither a heartbeat nor a login brings her back";
  // The payload is the position 3 that the start request named, not the story or the location.
  Handle(ServerCSCmdsCodes::HONJIN_GAIDEN_GIVEUP, int32_t{3});
  Beat();
  EXPECT_TRUE(strolling());
  EXPECT_EQ(std::get<0>(Pushed<Game::HonjinDate>(HONJIN_CHANGE_NTF)).HonjinID, kRinsStroll);

  const Game::CardData* card = nullptr;
  // The dojo takes a card and the stroll belongs to a heroine, so a card of Rin's is looked up
  // first. With several of them, the last one is used.
  for (const Game::CardData& owned : context.Player().Cards) {
    if (HeroOfCard(context.Player(), owned.CardUID) == kRin) card = &owned;
  }
  ASSERT_NE(card, nullptr);
  // The UID is copied because card points into the player's card list, which the following
  // requests may change.
  const int cardUID = card->CardUID;
  Handle(ServerCSCmdsCodes::DojoStart, Game::DojoStartData{.CardUID = cardUID, .Pos = 1401, .DojoID = 1});
  EXPECT_FALSE(strolling());
  Handle(ServerCSCmdsCodes::DojoFinish, int32_t{cardUID});
  Beat();
  EXPECT_TRUE(strolling());
}

TEST_F(StandInHome, ATaskTakenAndClaimedIsRewardedLoggedAndSendsHerStrolling) {
  Handle(ServerCSCmdsCodes::HUNJIN_TASK_OP, Game::HonjinTaskOpReq{kShionsTask, Game::HonjinTaskOp::HonjinTask_Take});
  // Order counts: the task's new state is told before the change of the location. The list pushed
  // at login is no longer among these codes.
  EXPECT_THAT(PushCodes(), testing::ElementsAre(HONJIN_TASK_DATA_NTF, HONJIN_CHANGE_NTF));
  EXPECT_EQ(TaskOf(kShionsTask).TaskProcessData.Param, TaskOf(kShionsTask).TaskFinishData.Param)
      << "her story was all she wanted";
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::HUNJIN_TASK_OP,
                      Game::HonjinTaskOpReq{kShionsTask, Game::HonjinTaskOp::HonjinTask_Take}),
            ErrCode::ERR_TASK_ALREADY_RECIVIED);

  RaiseEveryBond(50);
  Handle(ServerCSCmdsCodes::HUNJIN_TASK_AWARD,
         Game::HonjinTaskAwardData{kShionsTask, Game::TaskAwardType::TaskAwardType_None, 1});
  // The favor shown among the rewards and the favor reported by the level-up notification come
  // from two pushes, and they must agree.
  const auto [award] = Pushed<Game::ItemDataList>(TASK_AWARD_NTF);
  const Game::ItemData* shownFavor =
      FindRecord(award.ItemDatas, &Game::ItemData::ItemID, Game::GOODS_ID::GOODS_ID_FAVOR);
  ASSERT_TRUE(shownFavor) << "her favor";
  EXPECT_EQ(shownFavor->Count, std::get<0>(Pushed<Game::HeroFavorLevelUpData>(HERO_FAVOR_LEVELUP_NTF)).AddFavor)
      << "as the growth road raises it for her";
  EXPECT_EQ(TaskOf(kShionsTask).TaskState, HonjinTaskState::HonjinTaskState_Finish);
  const auto [logged] = Pushed<Game::HonjinFinishedDate>(HONJIN_FINISHED_NTF);
  // The log names location 603, where she stood with the task, and not the task's number 601.
  EXPECT_EQ(logged.ID, 603);
  const auto [activity] = Pushed<Game::ActivityChange>(ACTIVITYCHANGENTF);
  EXPECT_GT(activity.ChangeValue, 0);
  EXPECT_LE(activity.Activity, GlobalDesignConfig::ActivityOnlineMax()) << "up to the day's cap";
  const auto& places = context.Player().Honjin.Honjins;
  // Here 601 is a location, although her task bears the same number. Finishing the task replaces
  // 603 with 601.
  EXPECT_TRUE(FindRecord(places, &Game::HonjinDate::HonjinID, 601)) << "she goes for a stroll";
  EXPECT_FALSE(FindRecord(places, &Game::HonjinDate::HonjinID, 603));
}

TEST_F(StandInHome, AnUnfinishedTaskIsClaimedOnlyWithSakura) {
  const Game::HonjinTaskAwardData claim{kMiosTask, Game::TaskAwardType::TaskAwardType_None, 1};
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::HUNJIN_TASK_AWARD, claim), ErrCode::ERR_TASK_NOT_FINISH);
  // Only the award type differs from the refused claim. That refusal must have left the task as it
  // was, or this claim could not finish it.
  Handle(ServerCSCmdsCodes::HUNJIN_TASK_AWARD,
         Game::HonjinTaskAwardData{kMiosTask, Game::TaskAwardType::TaskAwardType_Sakura, 1});
  EXPECT_EQ(TaskOf(kMiosTask).TaskState, HonjinTaskState::HonjinTaskState_Finish);
}

TEST_F(StandInHome, AGivenUpTaskLeavesWithItsLocation) {
  Handle(ServerCSCmdsCodes::HUNJIN_TASK_OP, Game::HonjinTaskOpReq{kMiosTask, Game::HonjinTaskOp::HonjinTask_Giveup});
  // The task goes first and its location 303 second.
  EXPECT_THAT(PushCodes(), testing::ElementsAre(HONJIN_TASK_REMOVE_NTF, HONJIN_REMOVE_NTF));
  EXPECT_FALSE(FindRecord(context.Player().Honjin.Honjins, &Game::HonjinDate::HonjinID, 303));
}

TEST_F(StandInHome, ADelegationIsTakenThenHandedOver) {
  // One and the same request is sent twice: refused before the delegation is taken, accepted
  // afterwards. Delegations are addressed by the location's ID, here 104.
  const Game::HonjinDelegationOpReq award{kAkarisRequest, Game::HonjinOp::Honjin_Award};
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::HONJINDELEGATION_OP, award), ErrCode::ERR_TASK_NOT_TAKE);
  Handle(ServerCSCmdsCodes::HONJINDELEGATION_OP,
         Game::HonjinDelegationOpReq{kAkarisRequest, Game::HonjinOp::Honjin_Take});
  EXPECT_EQ(std::get<0>(Pushed<Game::HonjinDate>(HONJIN_CHANGE_NTF)).HonjinState, 1);
  Handle(ServerCSCmdsCodes::HONJINDELEGATION_OP, award);
  EXPECT_EQ(std::get<0>(Pushed<Game::HonjinFinishedDate>(HONJIN_FINISHED_NTF)).ID, kAkarisRequest);
}

TEST_F(StandInHome, AWonStageMovesOnTheTasksUnderWayWhoseMonstersItFought) {
  Fight(kStageOfFour);
  EXPECT_EQ(Told(), 0) << "not taken yet";
  Handle(ServerCSCmdsCodes::HUNJIN_TASK_OP, Game::HonjinTaskOpReq{kYunasTask, Game::HonjinTaskOp::HonjinTask_Take});
  // The second argument marks the battle as lost. The task is under way by now, so the result
  // alone keeps it from counting.
  Fight(kStageOfFour, false);
  EXPECT_EQ(Told(), 0) << "a lost battle counts for nothing";

  Fight(kStageOfFour);
  const auto [told] = Pushed<Game::HonjinTaskData>(HONJIN_TASK_DATA_NTF);
  EXPECT_EQ(told.TaskID, kYunasTask) << "Mio's task counts items, which the stage did not drop";
  EXPECT_EQ(told.TaskProcessData.Param, 4);
  EXPECT_EQ(TaskOf(kYunasTask).TaskProcessData.Param, 4);
  // Four and another four would make eight; the count stops at the goal of five.
  Fight(kStageOfFour);
  EXPECT_EQ(TaskOf(kYunasTask).TaskProcessData.Param, 5) << "up to the goal";
  // With the goal reached nothing changes, and so nothing is pushed either.
  Fight(kStageOfFour);
  EXPECT_EQ(Told(), 0) << "nor further";
}

TEST_F(StandInHome, ItemsThatAWonStageDropsCountAndSoDoesTheStageItself) {
  // Mio's task counts gold here, which each cleared wave drops, and one of Kaede's wins of stage 102.
  test::ProvideRows("TaskFinish", "FinishID,EventID,Param0,Param1\n301,2," +
                                      std::to_string(Game::GOODS_ID::GOODS_ID_GOLD) + ",2\n501,4,102,1\n");
  // The table has to be read anew after the rows are provided, otherwise the tasks would still be
  // judged by the earlier goals.
  TaskFinishConfig::InitOrReset(true);
  // TaskFinishID ties the added task to row 501 above, and the 1 in TaskFinishData is the goal
  // that the row gives: a single win of stage 102.
  context.Player().Honjin.HonjinTask.push_back({.TaskID = 501,
                                                .TaskState = HonjinTaskState::HonjinTaskState_Received,
                                                .TaskFinishID = 501,
                                                .TaskFinishData = {1}});
  Fight(kStageOfFour);
  EXPECT_EQ(TaskOf(kMiosTask).TaskProcessData.Param, 2);
  EXPECT_EQ(TaskOf(501).TaskProcessData.Param, 0) << "another stage";
  Fight(102);
  // Mio's task already stands at its goal of two, so the task told of here is Kaede's.
  EXPECT_EQ(std::get<0>(Pushed<Game::HonjinTaskData>(HONJIN_TASK_DATA_NTF)).TaskID, 501);
  EXPECT_EQ(TaskOf(501).TaskProcessData.Param, 1);
}

}  // namespace
}  // namespace vorda::devserver
