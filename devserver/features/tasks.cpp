// The daily tasks, the heroines' tasks, the achievements and the newbie tasks: a new account's first of each waits to
// be claimed, and the rest are under way.
#include <algorithm>
#include <iterator>

#include "core/util/queries.h"
#include "design/heroes/hero_profile_configs.h"
#include "design/tasks/achievement_config.h"
#include "design/tasks/daily_configs.h"
#include "design/tasks/newbie_configs.h"
#include "devserver/gifts.h"
#include "devserver/handler.h"
#include "net/records/card_records.h"
#include "net/records/stage_records.h"
#include "net/records/task_records.h"

namespace vorda::devserver {
namespace {

using Game::AchievementState;
using Game::DailyTaskState;
using Game::HeroTaskState;
using Game::NewbieTaskState;

/// The rows of the task-class table that list achievements.
constexpr int kAchievementMember = 0;

constexpr int32_t State(auto state) { return static_cast<int32_t>(state); }

std::vector<Game::ItemData> Gains(const ItemList& items) {
  std::vector<Game::ItemData> gains;
  for (const std::shared_ptr<Item>& item : items) gains.push_back({.ItemID = item->ItemID, .Count = item->Count});
  return gains;
}

/// A task under way has done a third of its goal; the first of a list has done all of it.
int32_t Progress(bool first, int goal) { return first ? goal : goal / 3; }

void OpenDailyTasks(Game::PlayerWrap& player) {
  bool first = true;
  for (const DailyTaskConfig* row : DailyTaskConfig::_()->Rows()) {
    player.DailyTasks.push_back(
        {.TaskID = row->id,
         .Status = State(first ? DailyTaskState::DailyTaskState_CanFinish : DailyTaskState::DailyTaskState_Active),
         .Process = Progress(first, row->Goal())});
    first = false;
  }
}

/// The first achievement of each chain is earned, and waits to be claimed.
void OpenAchievements(Game::PlayerWrap& player) {
  for (const NewbieClassConfig* member : NewbieClassConfig::_()->Rows()) {
    if (member->groupType != kAchievementMember) continue;
    bool first = true;
    for (const int id : member->taskIDs) {
      const AchievementConfig* row = AchievementConfig::_()->GetData(id);
      if (!row) continue;
      player.Achievements.push_back({.AchiID = id,
                                     .Status = State(first ? AchievementState::AchievementState_CanFinish
                                                           : AchievementState::AchievementState_None),
                                     .Process = Progress(first, row->Goal())});
      first = false;
    }
  }
}

/// The first newbie task waits to be claimed; a task behind an unfinished one stays locked.
void OpenNewbieTasks(Game::PlayerWrap& player) {
  bool first = true;
  for (const NewbieTaskConfig* row : NewbieTaskConfig::_()->Rows()) {
    const NewbieTaskState state = first                 ? NewbieTaskState::NewbieTaskState_CanFinish
                                  : row->PreTaskID != 0 ? NewbieTaskState::NewbieTaskState_None
                                                        : NewbieTaskState::NewbieTaskState_Accepted;
    player.NewbieTasks.push_back(
        {.NewbieTaskID = row->id, .Status = State(state), .Process = Progress(first, row->Goal())});
    first = false;
  }
}

void OpenTasks(Account& account) {
  OpenDailyTasks(account.player);
  OpenAchievements(account.player);
  OpenNewbieTasks(account.player);
}

/// The heroines' tasks are not in the snapshot: each login tells them, the first one done.
void TellHeroTasks(Context& context) {
  Game::HeroTaskList list;
  bool first = true;
  for (const HeroTaskConfig* row : HeroTaskConfig::_()->Rows()) {
    list.Data.push_back(
        {.TaskID = row->id,
         .Status = State(first ? HeroTaskState::HeroTaskState_CanFinish : HeroTaskState::HeroTaskState_None),
         .Process = Progress(first, row->Goal())});
    first = false;
  }
  for (Game::HeroTaskData& task : list.Data) {
    if (Contains(context.account.heroTasksClaimed, task.TaskID))
      task.Status = State(HeroTaskState::HeroTaskState_Finish);
  }
  context.Push<&IClientCmds::HeroTaskListNtf>(list);
}

void FinishDailyTask(Context& context, int32_t taskID) {
  Game::DailyTaskData* task = FindRecord(context.Player().DailyTasks, &Game::DailyTaskData::TaskID, taskID);
  Require(task && task->Status == State(DailyTaskState::DailyTaskState_CanFinish), ErrCode::ERR_TASK_ID_INVALID);
  task->Status = State(DailyTaskState::DailyTaskState_Finish);
  std::vector<Game::ItemData> gained = Gains(DailyTaskConfig::_()->GetData(taskID)->rewardList);
  std::ranges::copy(RaisedRewards(context.Player(), taskID), std::back_inserter(gained));
  GiveQuietly(context, gained);
  context.Push<&IClientCmds::DailyTaskDataNtf>(*task);
}

void ClaimHeroTask(Context& context, int32_t taskID) {
  const HeroTaskConfig* row = HeroTaskConfig::_()->GetData(taskID);
  Require(row && row == HeroTaskConfig::_()->Rows()[0] && !Contains(context.account.heroTasksClaimed, taskID),
          ErrCode::ERR_TASK_ID_INVALID);
  context.account.heroTasksClaimed.push_back(taskID);
  GiveQuietly(context, Gains(row->rewardList));
  context.Push<&IClientCmds::HeroTaskNtf>(Game::HeroTaskData{
      .TaskID = taskID, .Status = State(HeroTaskState::HeroTaskState_Finish), .Process = row->Goal()});
}

/// The heroine shows the skin from now on.
void ChangeShownCard(Context& context, const Game::ShowCardChangeReq& change) {
  Game::HeroData* hero = FindRecord(context.Player().Heros.HeroDatas, &Game::HeroData::HeroID, change.HeroID);
  Require(hero != nullptr, ErrCode::ERR_TASK_ID_INVALID);
  hero->ShowCardID = change.ShowCardID;
  context.Push<&IClientCmds::HeroDataNtf>(*hero);
}

void ClaimAchievement(Context& context, int32_t achievementID) {
  Game::AchievementData* achievement =
      FindRecord(context.Player().Achievements, &Game::AchievementData::AchiID, achievementID);
  Require(achievement && achievement->Status == State(AchievementState::AchievementState_CanFinish),
          ErrCode::ERR_TASK_ID_INVALID);
  achievement->Status = State(AchievementState::AchievementState_Finish);
  GiveQuietly(context, Gains(AchievementConfig::_()->GetData(achievementID)->rewardList));
  context.Push<&IClientCmds::AchievementDataNtf>(*achievement);
}

void AcceptNewbieTask(Context& context, int32_t taskID) {
  Game::NewbieTaskData* task = FindRecord(context.Player().NewbieTasks, &Game::NewbieTaskData::NewbieTaskID, taskID);
  Require(task && task->Status == State(NewbieTaskState::NewbieTaskState_CanAccept), ErrCode::ERR_TASK_ID_INVALID);
  task->Status = State(NewbieTaskState::NewbieTaskState_Accepted);
  context.Push<&IClientCmds::NewbieTaskDataNtf>(*task);
}

/// Finishing a newbie task opens those that waited for it and moves the milestone track on.
void FinishNewbieTask(Context& context, int32_t taskID) {
  std::vector<Game::NewbieTaskData>& tasks = context.Player().NewbieTasks;
  Game::NewbieTaskData* task = FindRecord(tasks, &Game::NewbieTaskData::NewbieTaskID, taskID);
  Require(task && task->Status == State(NewbieTaskState::NewbieTaskState_CanFinish), ErrCode::ERR_TASK_ID_INVALID);
  task->Status = State(NewbieTaskState::NewbieTaskState_Finish);
  context.Push<&IClientCmds::NewbieTaskDataNtf>(*task);
  for (Game::NewbieTaskData& next : tasks) {
    const NewbieTaskConfig* row = NewbieTaskConfig::_()->GetData(next.NewbieTaskID);
    if (row && row->PreTaskID == taskID && next.Status == State(NewbieTaskState::NewbieTaskState_None)) {
      next.Status = State(NewbieTaskState::NewbieTaskState_Accepted);
      context.Push<&IClientCmds::NewbieTaskDataNtf>(next);
    }
  }
  GiveQuietly(context, Gains(NewbieTaskConfig::_()->GetData(taskID)->rewardList));
  Game::NewbieAwardData& awards = context.Player().NewbieAwards;
  ++awards.FinishCnt;
  context.Push<&IClientCmds::NewbieAwardDataNtf>(awards);
}

void ClaimNewbieChest(Context& context, int32_t chestID) {
  const NewbieTaskAwardConfig* chest = NewbieTaskAwardConfig::_()->GetData(chestID);
  Game::NewbieAwardData& awards = context.Player().NewbieAwards;
  Require(chest && awards.FinishCnt >= chest->count && !Contains(awards.AwardIDs, chestID),
          ErrCode::ERR_TASK_ID_INVALID);
  awards.AwardIDs.push_back(chestID);
  GiveQuietly(context, Gains(chest->prizeList));
  context.Push<&IClientCmds::NewbieAwardDataNtf>(awards);
}

void CountClearedStage(Context& context, const Game::PvEBattleResult&) {
  AdvanceDailyTasks(context, DailyDeed::StageCleared, 1);
}

const Registration kTasks({.requests = {{ServerCSCmdsCodes::FINISH_DAILY_TASK, FinishDailyTask},
                                        {ServerCSCmdsCodes::HEROTASK_AWARD, ClaimHeroTask},
                                        {ServerCSCmdsCodes::SHOWCARD_CHANGE, ChangeShownCard},
                                        {ServerCSCmdsCodes::GET_ACHIEVEMENT_AWARD, ClaimAchievement},
                                        {ServerCSCmdsCodes::ACCEPT_NEWBIE_TASK, AcceptNewbieTask},
                                        {ServerCSCmdsCodes::FINISH_NEWBIE_TASK, FinishNewbieTask},
                                        {ServerCSCmdsCodes::GET_NEWBIE_TASK_AWARD, ClaimNewbieChest}},
                           .onCreate = OpenTasks,
                           .onLogin = TellHeroTasks,
                           .onStageWon = CountClearedStage});

}  // namespace
}  // namespace vorda::devserver
