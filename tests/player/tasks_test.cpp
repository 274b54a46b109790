// Tasks, activities and exploration layers.
#include "design/activities/operation_config.h"
#include "design/activities/operation_feature_configs.h"
#include "design/exploration/tokoyo_layer_config.h"
#include "design/heroes/hero_profile_configs.h"
#include "design/interface/open_function_config.h"
#include "design/items/reward_config.h"
#include "design/tasks/achievement_config.h"
#include "design/tasks/daily_configs.h"
#include "design/tasks/newbie_configs.h"
#include "home/incidents/incident_mgr.h"
#include "player/function_ids.h"
#include "player/progress/tokoyo_layer_wrap.h"
#include "player/store_fixture.h"
#include "player/tasks/achievement.h"
#include "player/tasks/activity_task.h"
#include "player/tasks/daily_task.h"
#include "player/tasks/hero_task.h"
#include "player/tasks/newbie_task.h"
#include "script/vorda_lua.h"

namespace vorda {
namespace {

using enum Game::DailyTaskState;
using enum Game::NewbieTaskState;

// Id of the operation row that RunFestival opens. It also serves as the activity key when a test
// fetches activity tasks.
constexpr int kFestival = 1;

// Server records carry statuses as plain integers. The parameter is auto because enums of several
// kinds pass through: daily, newbie and achievement states, and story classes.
constexpr int Wire(auto state) { return static_cast<int>(state); }

// Passed as a projection, it needs its type spelled out, as in IdOf<Achievement>, since auto makes
// it a template. The task's config must not be null.
int IdOf(const auto& task) { return task.config->id; }

class PlayerTasks : public StoreTest {
 protected:
  /// Starts the festival, as an activity of that kind without conditions.
  OperationConfig& RunFestival(int type) {
    // This is the shared row itself, so whatever a test writes through the returned reference is
    // what the store reads next.
    OperationConfig& festival = *OperationConfig::_()->GetData(kFestival);
    festival.OType = type;
    // Zero in a field means that no such condition applies.
    festival.Level = festival.StageID = festival.StoryID = 0;
    // Assignment replaces the whole list, so the festival is then the only activity listed.
    store->operationList = {{kFestival}};
    return festival;
  }

  // A reference into the shared table, not a copy: edits to it reach tasks that already exist. The
  // table needs at least one row.
  DailyTaskConfig& daily = **DailyTaskConfig::_()->Rows().begin();
};

TEST_F(PlayerTasks, AnActivityIsOpenWhenListedAndEarned) {
  EXPECT_EQ(store->GetActivity(kFestival), nullptr);
  OperationConfig& festival = RunFestival(12);
  festival.EffectValue = 5000;
  store->EquipEnhanceGoldReduce = 0.2f;
  // The two cuts multiply. 5000 counts in ten-thousandths, so the festival halves the cost, and
  // the 0.2 reduction leaves 0.8: 0.8 * 0.5 = 0.4. Adding the cuts would give 0.3.
  EXPECT_FLOAT_EQ(store->WeaponEnhanceCostRate(), 0.4f);

  struct Case {
    int level, story, stage;
    bool open;
  };
  // Activity 77 is signed for but not in operationList. It stands first so that a lookup taking
  // the first flagged entry, without asking whether the activity is open, would be caught.
  store->SignOpDataList = {{.OpID = 77, .SignFlag = true}, {.OpID = kFestival, .SignFlag = true}};
  // The first case meets all three conditions at once. Each of the others sets a single condition
  // just out of reach and leaves the rest at zero, so a failure points at one check.
  for (const Case c : {Case{20, 20001, 104, true}, {21, 0, 0, false}, {0, 20002, 0, false}, {0, 0, 201, false}}) {
    // Assigning through std::tie writes into the row's own fields by position, so both sides must
    // keep the order level, story, stage.
    std::tie(festival.Level, festival.StoryID, festival.StageID) = std::tie(c.level, c.story, c.stage);
    // The bool is compared as a number: one activity when open, none when closed.
    EXPECT_EQ(store->GetActivityByType(12).size(), c.open);
    EXPECT_EQ(store->ActivitySignOpId(), c.open ? kFestival : 0);
  }
}

TEST_F(PlayerTasks, TheWeeklySignInTakesTheNextDayOnlyWhileOneIsDue) {
  // Without any check-in data, day 0 still counts as signed and day 1 does not, so callers need
  // not test for missing data first.
  store->weeklyData.reset();
  EXPECT_TRUE(store->isWeeklySigned(0));
  EXPECT_FALSE(store->isWeeklySigned(1));
  EXPECT_FALSE(store->IsWeeklyOpen());

  // CheckID is the last day taken. With 2, day 2 is signed, day 3 is the one due, and day 4 is too
  // early.
  store->weeklyData = Game::CheckinData{.CheckID = 2, .CanCheckin = true};
  EXPECT_TRUE(store->CanWeeklyAutoSign());
  EXPECT_TRUE(store->isWeeklySigned(2));
  EXPECT_TRUE(store->CanWeeklySign(3));
  EXPECT_FALSE(store->CanWeeklySign(4));
  // Being next in line is not enough: day 3 is refused too once the server says that no check-in
  // is due.
  store->weeklyData->CanCheckin = false;
  EXPECT_FALSE(store->CanWeeklySign(3));
  EXPECT_FALSE(store->CanWeeklyAutoSign());

  store->weeklyData->CanCheckin = true;
  // The feature lock stops only the automatic sign-in. CanWeeklySign does not consult it and still
  // accepts day 3.
  store->openFuncDic[FunctionID::FunctionID_QiRi] = std::make_shared<OpenFunction>(nullptr, FunctionStatus::Locked);
  EXPECT_FALSE(store->CanWeeklyAutoSign());
  EXPECT_TRUE(store->CanWeeklySign(3));
}

TEST_F(PlayerTasks, ADailyTaskToFinishIsRedUnlessItsActivityIsOver) {
  // An id that the task table does not hold is dropped, which is why the dictionary has one entry
  // after two reports.
  store->RefreshDailyTask({987654, Wire(DailyTaskState_CanFinish)});
  store->RefreshDailyTask({daily.id, Wire(DailyTaskState_Active)});
  EXPECT_EQ(store->dailyTaskDic.size(), 1);
  EXPECT_FALSE(store->isTaskRed());
  store->RefreshDailyTask({daily.id, Wire(DailyTaskState_CanFinish), daily.Goal()});
  EXPECT_TRUE(store->isTaskRed());

  // The task itself is unchanged and still can be finished. Tying its row to an activity that is
  // not listed is enough to take the red mark away.
  daily.OperationID = kFestival;
  EXPECT_FALSE(store->isTaskRed());
  RunFestival(11);
  EXPECT_TRUE(store->isDailyOperationRed());
}

TEST_F(PlayerTasks, ARewardUpAddsToTheRowsRewards) {
  OperationDailyAward& bonus = **OperationDailyAward::_()->Rows().begin();
  bonus.DailyID = daily.id;
  bonus.items = UtilGame::ParseItem({2, 11001}, {50, 1});
  daily.rewardList = UtilGame::ParseItem({2}, {100});
  store->RefreshDailyTask({daily.id});
  OperationConfig& festival = RunFestival(10);
  // The second id, 999, stands beside the real award and must add nothing to the rewards.
  festival.Param = {bonus.AwardID, 999};

  // The refresh runs twice on purpose. Bonuses must not pile up from one run to the next: item 2
  // has to end at 100 + 50 = 150, not 200.
  for (const Game::StoryClass storyClass : {Game::StoryClass::StoryClass_None, Game::StoryClass::StoryClass_Main}) {
    festival.StoryClass = Wire(storyClass);
    store->RefreshOperationRewardUp();
  }
  EXPECT_THAT(Each(store->dailyTaskDic.at(daily.id)->RewardList(), &Item::Count), ElementsAre(150, 1));
  // The sum must be built on items of the task's own. Adding to the row's item would change the
  // base reward for everything that reads the row.
  EXPECT_EQ(daily.rewardList[0]->Count, 100);
}

TEST_F(PlayerTasks, TasksListTheirRewardsFirst) {
  SharedVector<DailyTask> dailies;
  for (const auto state :
       {DailyTaskState_Closed, DailyTaskState_Finish, DailyTaskState_Active, DailyTaskState_CanFinish}) {
    dailies.push_back(std::make_shared<DailyTask>(Game::DailyTaskData{daily.id, Wire(state)}));
  }
  SortNaturally(dailies);
  EXPECT_THAT(Each(dailies, &DailyTask::status), ElementsAre(DailyTaskState_CanFinish, DailyTaskState_Active,
                                                             DailyTaskState_Finish, DailyTaskState_Closed));

  // An invalid row sinks its task whatever the status: 601 has state 1, like the leading 501, yet
  // comes after 101, which has state 2.
  HeroTaskConfig::_()->GetData(601)->isValid = false;
  // State 1 leads, then 0, then 2. Within state 0 the smaller id wins, so 201 precedes 301
  // although it was reported later. Id 999 has no row and goes last.
  for (const auto [id, state] : {std::pair(999, 1), {601, 1}, {101, 2}, {301, 0}, {201, 0}, {501, 1}}) {
    store->RefreshHeroTask({id, state});
  }
  auto heroTasks = store->GetHeroTaskList();
  SortNaturally(heroTasks);
  // A task whose row is missing is still in the list with a null config, so the projection must
  // test it; such a task shows as 0.
  EXPECT_THAT(Each(heroTasks, [](HeroTask& t) { return t.config ? t.config->id : 0; }),
              ElementsAre(501, 201, 301, 101, 601, 0));
}

TEST_F(PlayerTasks, StatusesThatNoOrderRanksCompareEqualOrByTheirRows) {
  // A daily task not begun and a closed one stand together, whatever their sort.
  const DailyTask waiting(Game::DailyTaskData{1, Wire(DailyTaskState_None)});
  const DailyTask closed(Game::DailyTaskData{2, Wire(DailyTaskState_Closed)});
  EXPECT_EQ(waiting.CompareTo(closed), 0);
  EXPECT_EQ(closed.CompareTo(waiting), 0);

  // So do two achievements of statuses that the server does not send.
  Achievement first(AchievementConfig::_()->GetData(101));
  Achievement later(AchievementConfig::_()->GetData(201));
  first.Refresh({101, 3});
  later.Refresh({201, 4});
  EXPECT_EQ(first.CompareTo(later), 0);

  // Activity tasks past closed go by their ids.
  ActivityTask closedTask(ActivityTaskConfig::_()->GetData(2));
  ActivityTask beyond(ActivityTaskConfig::_()->GetData(1));
  closedTask.Refresh({.TaskID = 2, .Status = 3});
  beyond.Refresh({.TaskID = 1, .Status = 4});
  // Refresh takes in the server's record, while RefreshStatus works out the status that CompareTo
  // ranks by, so both must run before comparing.
  closedTask.RefreshStatus();
  beyond.RefreshStatus();
  ASSERT_EQ(closedTask.status, DailyTaskState_Closed);
  EXPECT_GT(closedTask.CompareTo(beyond), 0);
  EXPECT_LT(beyond.CompareTo(closedTask), 0);
}

TEST_F(PlayerTasks, TasksOfOneRankCompareByTheDifferenceOfTheirSorts) {
  Achievement first(AchievementConfig::_()->GetData(101));
  Achievement later(AchievementConfig::_()->GetData(201));
  // The rows are changed after the achievements were built, so the comparison has to read sort
  // from the row at the time: 3 - 10 = -7. The exact difference is checked, not just its sign.
  AchievementConfig::_()->GetData(101)->sort = 3;
  AchievementConfig::_()->GetData(201)->sort = 10;
  EXPECT_EQ(first.CompareTo(later), -7);

  DailyTaskConfig& other = **std::next(DailyTaskConfig::_()->Rows().begin());
  daily.sort = 12;
  other.sort = 4;
  const DailyTask a(Game::DailyTaskData{daily.id, Wire(DailyTaskState_Active)});
  const DailyTask b(Game::DailyTaskData{other.id, Wire(DailyTaskState_Active)});
  // 12 - 4 = 8. The rows differ only in sort as far as this check goes, since both tasks share the
  // active status.
  EXPECT_EQ(a.CompareTo(b), 8);

  ActivityTask locked(ActivityTaskConfig::_()->GetData(1));
  ActivityTask running(ActivityTaskConfig::_()->GetData(2));
  ActivityTaskConfig::_()->GetData(1)->sort = 2;
  ActivityTaskConfig::_()->GetData(2)->sort = 7;
  // Both tasks carry status 0. Only the show time, a minute ahead of the server's clock, makes
  // this one locked.
  locked.Refresh({.TaskID = 1, .Status = 0, .ShowTime = snapshot.ServerTime + 60});
  running.Refresh({.TaskID = 2, .Status = 0});
  locked.RefreshStatus();
  running.RefreshStatus();
  ASSERT_NE(locked.status, running.status);
  EXPECT_EQ(locked.CompareTo(running), -5) << "the locked stand with those in progress";

  const AchievementMember member1(NewbieClassConfig::_()->GetData(1)), member21(NewbieClassConfig::_()->GetData(21));
  EXPECT_EQ(member21.CompareTo(member1), 20);
}

TEST_F(PlayerTasks, AnActivityTaskIsLockedUntilItsTime) {
  ActivityTaskConfig& row = *ActivityTaskConfig::_()->GetData(1);
  row.finishType = 11;
  row.goal = 600;
  // The server already reports status 1, but the show time lies two hours ahead and outweighs it
  // until the clock gets there.
  store->RefreshActivityTask({.TaskID = 1, .Status = 1, .Process = 119, .ShowTime = snapshot.ServerTime + 7200});
  ActivityTask& task = *store->GetActivityTask(kFestival).at(0);
  task.RefreshStatus();
  EXPECT_EQ(task.status, DailyTaskState_None);
  EXPECT_THAT(task.RemainTime(), testing::StartsWith("Unlocks in 2"));
  // Progress of this finish type is shown divided by 60 and rounded down: 119 becomes 1 and the
  // goal of 600 becomes 10.
  EXPECT_EQ(task.progressDes(), "1/10");

  // The clock is set to exactly the show time, so the moment itself already counts as unlocked.
  store->SetSeverTime(snapshot.ServerTime + 7200);
  task.RefreshStatus();
  EXPECT_EQ(task.status, DailyTaskState_CanFinish);
}

TEST_F(PlayerTasks, OnlyReportedAchievementsAreShown) {
  store->RefeshShowAchievementGroup();
  EXPECT_THAT(store->showAchievementGroupList, IsEmpty());
  store->RefreshAchievement({101, Wire(Game::AchievementState::AchievementState_Finish)});
  store->RefreshAchievement({102, Wire(Game::AchievementState::AchievementState_CanFinish)});
  store->RefeshShowAchievementGroup();

  ASSERT_EQ(store->showAchievementGroupList.size(), 1);
  const AchievementGroup& group = *store->showAchievementGroupList[0];
  // 102 was reported second but its reward is waiting, so it comes before the finished 101.
  EXPECT_THAT(Each(group.showMemberList.at(0)->showAchievementList, IdOf<Achievement>), ElementsAre(102, 101));
  EXPECT_TRUE(group.IsRed() && store->isAchievementRed());
  // The badge asks the store's lock query, so that a script that locks the feature there hides it.
  VordaLua::DoString("hotfix(vorda.PlayerResources, 'IsFunctionLocked', function() return true end)");
  EXPECT_FALSE(store->isAchievementRed());
  // Taking the script's replacement off again matters here: otherwise the last check would pass
  // through it and prove nothing about the lock set below.
  VordaLua::DoString("hotfix(vorda.PlayerResources, 'IsFunctionLocked', nil)");
  store->openFuncDic[FunctionID::FunctionID_Achievement] =
      std::make_shared<OpenFunction>(nullptr, FunctionStatus::Locked);
  EXPECT_FALSE(store->isAchievementRed());
}

TEST_F(PlayerTasks, ANewbieClassUnfoldsAsItsTasksAreFinished) {
  NewbieClass& tasks = *store->newbieClassList.at(0);
  ASSERT_GE(tasks.allTaskList.size(), 2);
  // Cutting the class down to two tasks makes the exact lists below hold whatever else the table
  // contains.
  tasks.allTaskList.resize(2);
  const int first = IdOf(*tasks.allTaskList[0]), second = IdOf(*tasks.allTaskList[1]);
  // The link is written after the class was built, so preTask stays null until RefeshShowTask
  // resolves it. Until the first task is finished, the second is not shown.
  NewbieTaskConfig::_()->GetData(second)->PreTaskID = first;
  EXPECT_EQ(tasks.allTaskList[1]->preTask, nullptr);
  tasks.RefeshShowTask();
  EXPECT_THAT(Each(tasks.showTaskList, IdOf<NewbieTask>), ElementsAre(first));
  EXPECT_EQ(tasks.allTaskList[1]->preTask, tasks.allTaskList[0]);

  store->RefreshNewbieTask({first, Wire(NewbieTaskState_Finish)});
  tasks.RefeshShowTask();
  EXPECT_THAT(Each(tasks.showTaskList, IdOf<NewbieTask>), ElementsAre(second, first));

  store->RefreshNewbieTask({first, Wire(NewbieTaskState_Accepted)});
  store->RefreshNewbieTask({second, Wire(NewbieTaskState_CanFinish)});
  tasks.RefeshShowTask();
  EXPECT_EQ(tasks.Index(), 1);
}

TEST_F(PlayerTasks, NewbieClassesCompareByTheDifferenceOfTheirIds) {
  const NewbieClass first(NewbieClassConfig::_()->GetData(1)), later(NewbieClassConfig::_()->GetData(21));
  EXPECT_EQ(first.CompareTo(later), -20);
  EXPECT_EQ(later.CompareTo(first), 20);
  EXPECT_EQ(first.CompareTo(first), 0);
}

TEST_F(PlayerTasks, TheNewbieMarkAndLadderFollowTheServer) {
  // This reference is read again after the awards are refreshed, so the store has to write the
  // status into this same row.
  const NewbieTaskAwardConfig& rung = *store->newbieTaskAward->configList.at(0);
  EXPECT_EQ(store->NewbieMark(), NewbieTaskState_None);
  snapshot.NewbieTasks = {{store->newbieTaskDic.front().first, Wire(NewbieTaskState_CanAccept)}};
  Reload();
  EXPECT_EQ(store->NewbieMark(), NewbieTaskState_CanAccept);
  // The login tells the home base of the ladder before it takes its tasks in; the next award tells of these.
  EXPECT_EQ(IncidentMgr::Instance()->NewbieState(), NewbieTaskState_None);
  store->RefreshNewbieTaskAward(snapshot.NewbieAwards);
  EXPECT_EQ(IncidentMgr::Instance()->NewbieState(), NewbieTaskState_CanAccept);

  // Reaching the rung's count exactly is enough, and a reward to claim on the ladder outranks the
  // task that can be accepted.
  store->RefreshNewbieTaskAward({.FinishCnt = rung.count});
  EXPECT_EQ(store->NewbieMark(), NewbieTaskState_CanFinish);
  store->RefreshNewbieTaskAward({.AwardIDs = {rung.id}});
  EXPECT_EQ(rung.status, NewbieAwardState::Awarded);

  EXPECT_FALSE(store->isNewbieFinished());
  // One second past the end time closes the newbie tasks, although hardly any of them were done.
  store->SetSeverTime(snapshot.NewbieTaskEndTime + 1);
  EXPECT_TRUE(store->isNewbieFinished());
}

TEST_F(PlayerTasks, WantedTasksAreReplacedByDifficultyAndPlace) {
  test::EventLog events({"update_wantedtask"});
  store->wantedTaskList = {{.MufuID = 1, .MufuDiffLevel = 2}, {.MufuID = 2, .MufuDiffLevel = 1}};
  // An empty list leaves the entries alone; it does not clear them.
  store->ModifyWantedTaskList({});
  store->ModifyWantedTaskList({{{.MufuID = 3, .MufuDiffLevel = 2}}});
  store->ModifyWantedTask({.MufuID = 4, .MufuDiffLevel = 1});
  // Difficulty matches entry 4 but the place does not, so 5 neither replaces it nor is added.
  store->ModifyWantedTask({.MufuID = 5, .MufuDiffLevel = 1, .MufuPos = 9});
  EXPECT_THAT(store->wantedTaskList,
              ElementsAre(testing::Field(&Game::MufuData::MufuID, 4), testing::Field(&Game::MufuData::MufuID, 3)));
  // Four calls were made but only three events are expected: not every call announces a change.
  EXPECT_EQ(events.Take().size(), 3);
}

TEST_F(PlayerTasks, ALayerTellsHealthStarsAndRewards) {
  test::EventLog events({"TOKOYO_UNLOCK_NEW"});
  // Card health counts in ten-thousandths, so card 4 has a quarter left and card 5 none, which
  // makes the layer a failure. Box lists the star rewards already taken.
  Game::TokoyoData state{
      .Level = 1, .Grid = 101, .Stars = {{.State = true}, {.State = true}}, .Box = {1}, .Cards = {{4, 2500}, {5, 0}}};
  // A reward counts its stars from the first record of its layer on.
  EXPECT_THAT(Each(store->tokoyoDic.at(1)->starRewardList, &RewardWrap::StarCount), testing::Each(0));
  store->RefreshTokoyo(state);
  const TokoyoLayerWrap& layer = *store->DailyTokoyoDefault();
  EXPECT_THAT(Each(layer.starRewardList, &RewardWrap::StarCount), ElementsAre(1, 2, 3));
  EXPECT_TRUE(layer.CanLineup() && layer.isNew() && layer.IsFailure());
  // While the team stands at the start, where it can still be lined up, card 4 reads as full
  // despite its recorded 2500.
  EXPECT_EQ(layer.GetHPPercent(4), 1);
  // With two stars, the rung for one is already in Box, the rung for two is reached but not taken,
  // and the rung for three is out of reach.
  EXPECT_THAT(Each(layer.starRewardList, &RewardWrap::state),
              ElementsAre(RewardState::Got, RewardState::CanGet, RewardState::None));
  EXPECT_TRUE(store->IsDailyTokoyoRed());

  state.Grid = 102;
  // The same layer object is updated, so the reference taken above sees the new position. Off the
  // start the recorded health applies: 2500 / 10000 = 0.25.
  store->RefreshTokoyo(state);
  EXPECT_FALSE(layer.CanLineup());
  EXPECT_EQ(layer.GetHPPercent(4), 0.25f);
  EXPECT_EQ(
      VordaLua::DoString("return vorda.PlayerResources.Instance():DailyTokoyoDefault().cardDic[4]").at(0).As<float>(),
      0.25f)
      << "scripts read the fractions that it keeps";
  // A card that the record does not mention counts as unhurt.
  EXPECT_EQ(layer.GetHPPercentInt(6), 10000);
  // Two refreshes have run by now, yet the unlocking is announced once.
  EXPECT_EQ(events.Take().size(), 1);

  // A layer without a start, and a point that no row describes: the two are alike.
  TokoyoLayerConfig::_()->GetData(1)->StartPoint = nullptr;
  state.Grid = 999'999;
  store->RefreshTokoyo(state);
  EXPECT_EQ(layer.CurPoint, nullptr);
  EXPECT_TRUE(layer.CanLineup());
  // The integer form keeps to the recorded value even where the team can be lined up.
  EXPECT_EQ(layer.GetHPPercentInt(4), 2500);
}

TEST_F(PlayerTasks, AnActivitysLayerIsListedOnlyWhileItRuns) {
  store->RefreshTokoyo({.Level = 2, .Grid = 201});
  EXPECT_EQ(store->OperationTokoyoDefault(), nullptr);
  // The far shore's festival runs.
  store->operationList = {{TokoyoLayerConfig::_()->GetData(2)->OperationID}};
  EXPECT_EQ(store->OperationTokoyoDefault()->config->id, 2);

  // Layers compare by the difference of their order, as a script sorting them may read it.
  TokoyoLayerConfig::_()->GetData(1)->order = 3;
  TokoyoLayerConfig::_()->GetData(2)->order = 10;
  EXPECT_EQ(store->tokoyoDic.at(1)->CompareTo(*store->tokoyoDic.at(2)), -7);
  EXPECT_EQ(store->tokoyoDic.at(2)->CompareTo(*store->tokoyoDic.at(1)), 7);

  TokoyoLayerConfig::_()->GetData(1)->nextID = 2;
  // Opening exactly now counts as open, and a layer whose successor has opened drops out of the
  // list. Moving the opening to tomorrow brings it back, from one layer to two.
  store->tokoyoDic.at(2)->openDateTime = store->Now();
  EXPECT_EQ(store->GetTokoyoDataByType(TokoyoLayerType::Daily).size(), 1);
  store->tokoyoDic.at(2)->openDateTime = store->Now().AddDays(1);
  EXPECT_EQ(store->GetTokoyoDataByType(TokoyoLayerType::Daily).size(), 2);
}

}  // namespace
}  // namespace vorda
