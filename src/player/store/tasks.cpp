/*
 * Keeps the player's task collections: newbie tasks, daily tasks, achievements, activity tasks,
 * hero tasks and wanted tasks. Newbie tasks and achievements are built in full from the design
 * tables by their Reset methods, and later messages only update what is there, so a reset has to
 * come first. Daily, activity and hero tasks are created when their first message arrives. The
 * wanted tasks are plain records, replaced by slot or by difficulty, and each such change raises
 * an event.
 */
#include "core/events/world_event.h"
#include "core/util/ordering.h"
#include "core/util/queries.h"
#include "design/stages/reward_task_config.h"
#include "design/tasks/achievement_config.h"
#include "design/tasks/newbie_configs.h"
#include "player/player_resources.h"
#include "player/ports.h"
#include "player/tasks/achievement.h"
#include "player/tasks/activity_task.h"
#include "player/tasks/daily_task.h"
#include "player/tasks/hero_task.h"
#include "player/tasks/newbie_task.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/framework/scripted/cb_lua_panel.h"

namespace vorda {
namespace {

using enum Game::NewbieTaskState;

// The two kinds of top-level row in the table of task classes.
constexpr int kNewbieClassRow = 1;
constexpr int kAchievementGroupRow = 2;

// Both trees share one table of classes, and groupType picks the rows that are tops of the wanted
// tree. Building a group may read the store, as AchievementMember does, so the task dictionary
// must be filled before this is called.
template <class Group>
SharedVector<Group> MakeGroups(int groupType) {
  SharedVector<Group> groups;
  for (const NewbieClassConfig* row : NewbieClassConfig::_()->Rows()) {
    if (row->groupType == groupType) groups.push_back(std::make_shared<Group>(row));
  }
  SortNaturally(groups);
  return groups;
}

// Does nothing unless the manager, the panel and its active state are all there, so it can be
// called when the home screen is closed.
void RefreshHomeButtons() {
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  const Handle<CBLuaPanel> home = ui ? ui->GetLuaPanel("HonJinPanel") : nullptr;
  if (home && home->IsActive()) home->ExcAction("updateTopRightBtn");
}

}  // namespace

// Every task is a new object, so progress received earlier is gone until RefreshNewbieTask
// delivers it again.
void PlayerResources::ResetNewbieTask() {
  newbieTaskDic.clear();
  for (const NewbieTaskConfig* row : NewbieTaskConfig::_()->Rows()) {
    newbieTaskDic[row->id] = std::make_shared<NewbieTask>(row);
  }
  newbieClassList = MakeGroups<NewbieClass>(kNewbieClassRow);
}

void PlayerResources::RefreshNewbieTask(const Game::NewbieTaskData& data) {
  if (const auto task = _Get(newbieTaskDic, data.NewbieTaskID)) task->Refresh(data);
}

// Later messages update the same award object, so whoever holds the pointer sees the change. The
// mark is worked out afterwards because NewbieMark reads this award first.
void PlayerResources::RefreshNewbieTaskAward(const Game::NewbieAwardData& data) {
  if (newbieTaskAward) {
    newbieTaskAward->Refresh(data);
  } else {
    newbieTaskAward = std::make_shared<NewbieTaskAward>(data);
  }
  RefreshTaskStatus();
  RefreshHomeButtons();
}

// The order of checks is the priority: an award to take, then any task that can be finished, then
// any that can be accepted. With one task to accept and another to finish, the answer is
// CanFinish, because the outer loop goes over marks and not over tasks.
Game::NewbieTaskState PlayerResources::NewbieMark() const {
  if (newbieTaskAward && newbieTaskAward->HasCanAward()) return NewbieTaskState_CanFinish;
  for (const Game::NewbieTaskState mark : {NewbieTaskState_CanFinish, NewbieTaskState_CanAccept}) {
    if (AnyOf(newbieTaskDic, [=](const NewbieTask& task) { return task.status == mark; })) return mark;
  }
  return NewbieTaskState_None;
}

void PlayerResources::RefreshTaskStatus() { engine::Global<PlayerPorts>().refreshNewbieIncidents(NewbieMark()); }

// Once the end time has passed the answer is true whatever was done. Before that, the award data
// must have arrived and be fully awarded, and every task of every class must be finished.
bool PlayerResources::isNewbieFinished() const {
  if (NewbieTaskEndTime < Now()) return true;
  return newbieTaskAward && newbieTaskAward->IsAllAwarded() && AllOf(newbieClassList, [](const NewbieClass& tasks) {
           return AllOf(tasks.allTaskList, &NewbieTask::IsFinish);
         });
}

void PlayerResources::RefreshDailyTask(const Game::DailyTaskData& data) {
  if (const auto known = _Get(dailyTaskDic, data.TaskID)) return known->Refresh(data);
  const auto task = std::make_shared<DailyTask>(data);
  // Only tasks with a row are stored. IsNormal, RewardList and CompareTo read config without a
  // check and depend on this.
  if (task->config) dailyTaskDic[data.TaskID] = task;
}

SharedVector<DailyTask> PlayerResources::GetNormalTask() const { return Select(dailyTaskDic, &DailyTask::IsNormal); }

// Whether an activity is open is asked anew on each call, so the result can change without any
// task message.
SharedVector<DailyTask> PlayerResources::GetOperationTask() const {
  return Select(dailyTaskDic, &DailyTask::IsOperation);
}

void PlayerResources::ResetAchievement() {
  achievementDic.clear();
  for (const AchievementConfig* row : AchievementConfig::_()->Rows()) {
    achievementDic[row->id] = std::make_shared<Achievement>(row);
  }
  // Has to follow the loop above: the members built here look their achievements up in
  // achievementDic and share those objects, so a later RefreshAchievement reaches the tree too.
  allAchievementGroupList = MakeGroups<AchievementGroup>(kAchievementGroupRow);
}

void PlayerResources::RefreshAchievement(const Game::AchievementData& data) {
  if (const auto achievement = _Get(achievementDic, data.AchiID)) achievement->Refresh(data);
}

// Must be run again after achievements change, since RefreshAchievement leaves the shown lists
// alone. The groups refresh their members first, because the selection reads showMemberList. The
// order of the groups comes from MakeGroups.
void PlayerResources::RefeshShowAchievementGroup() {
  for (const auto& group : allAchievementGroupList) group->RefeshShowMember();
  showAchievementGroupList =
      Select(allAchievementGroupList, [](const AchievementGroup& group) { return !group.showMemberList.empty(); });
}

void PlayerResources::RefreshActivityTask(const Game::OpTaskData& data) {
  const ActivityTaskConfig* row = ActivityTaskConfig::_()->GetData(data.TaskID);
  if (!row) return;
  // operator[] puts an empty pointer in the map for a new id, and the next line fills it. The row
  // check has to come before this, or an id without a row would leave a null entry for
  // GetActivityTask to read.
  std::shared_ptr<ActivityTask>& task = activityTaskDic[data.TaskID];
  if (!task) task = std::make_shared<ActivityTask>(row);
  task->Refresh(data);
}

SharedVector<ActivityTask> PlayerResources::GetActivityTask(int operationID) const {
  return Select(activityTaskDic, [=](const ActivityTask& task) { return task.config->OperationID == operationID; });
}

// A hero task is stored on its first message without the row check that daily tasks get.
void PlayerResources::RefreshHeroTask(const Game::HeroTaskData& data) {
  if (const auto known = _Get(heroTaskDic, data.TaskID)) return known->Refresh(data);
  heroTaskDic[data.TaskID] = std::make_shared<HeroTask>(data);
}

SharedVector<HeroTask> PlayerResources::GetHeroTaskList() const { return Values(heroTaskDic); }

// A slot is known by difficulty and position together. A record for a slot not in the list is not
// added, though the event still goes out.
void PlayerResources::ModifyWantedTask(const Game::MufuData& data) {
  const auto slot = std::ranges::find_if(wantedTaskList, [&](const Game::MufuData& task) {
    return task.MufuDiffLevel == data.MufuDiffLevel && task.MufuPos == data.MufuPos;
  });
  if (slot != wantedTaskList.end()) *slot = data;
  WorldEvent::Dispatcher(EventConfig::UPDATE_WANTEDTASK, true);
}

// The first entry decides which difficulty is replaced, so a message is expected to carry just
// one. If difficulty 2 held five tasks and three arrive for it, those three are left at the end of
// the list and other difficulties stay untouched. An empty message removes nothing and raises no
// event.
void PlayerResources::ModifyWantedTaskList(const Game::MufuDataList& data) {
  if (data.MufuDatas.empty()) return;
  const int difficulty = data.MufuDatas.front().MufuDiffLevel;
  std::erase_if(wantedTaskList, [=](const Game::MufuData& task) { return task.MufuDiffLevel == difficulty; });
  wantedTaskList.insert(wantedTaskList.end(), data.MufuDatas.begin(), data.MufuDatas.end());
  WorldEvent::Dispatcher(EventConfig::UPDATE_WANTEDTASK, true);
}

bool PlayerResources::isMaxMufeLev() const { return mufuStateData.MufuLevel >= RewardTaskConfig::_()->maxLevel; }

}  // namespace vorda
