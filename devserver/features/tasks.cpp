// The daily tasks, the heroines' tasks, the achievements and the newbie tasks, which count what the player's state
// shows, or her deeds.
#include <algorithm>
#include <iterator>
#include <optional>

#include "core/util/queries.h"
#include "design/cards/card_config.h"
#include "design/cards/card_series_design.h"
#include "design/heroes/hero_profile_configs.h"
#include "design/tasks/achievement_config.h"
#include "design/tasks/daily_configs.h"
#include "design/tasks/newbie_configs.h"
#include "devserver/game_day.h"
#include "devserver/gifts.h"
#include "devserver/handler.h"
#include "devserver/sample_accounts.h"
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

/// Every daily task starts under way with nothing done; the sample players have done the first today, and it waits to
/// be claimed.
void OpenDailyTasks(Account& account) {
  account.dailyTasksDay = GameDayOf(Now());
  const bool sample = IsVeteran(account) || IsRookie(account);
  bool first = true;
  for (const DailyTaskConfig* row : DailyTaskConfig::_()->Rows()) {
    const bool done = first && sample;
    account.player.DailyTasks.push_back(
        {.TaskID = row->id,
         .Status = State(done ? DailyTaskState::DailyTaskState_CanFinish : DailyTaskState::DailyTaskState_Active),
         .Process = done ? row->Goal() : 0});
    first = false;
  }
}

/// A new game day brings every daily task, an activity's among them, back under way with nothing done. Whether it has.
bool TurnTheDay(Account& account) {
  const int64_t today = GameDayOf(Now());
  if (account.dailyTasksDay >= today) return false;
  account.dailyTasksDay = today;
  for (Game::DailyTaskData& task : account.player.DailyTasks) {
    task.Status = State(DailyTaskState::DailyTaskState_Active);
    task.Process = 0;
  }
  return true;
}

/// Every achievement starts under way; its progress is counted at each login.
void OpenAchievements(Game::PlayerWrap& player) {
  for (const NewbieClassConfig* member : NewbieClassConfig::_()->Rows()) {
    if (member->groupType != kAchievementMember) continue;
    for (const int id : member->taskIDs) {
      if (AchievementConfig::_()->GetData(id)) player.Achievements.push_back({.AchiID = id});
    }
  }
}

/// A newbie task behind one that is not finished stays locked; the rest are under way. An account made before the
/// table had all its tasks gets the others at its next login.
void OpenNewbieTasks(Game::PlayerWrap& player) {
  const auto finished = [&](int id) {
    const Game::NewbieTaskData* task = FindRecord(player.NewbieTasks, &Game::NewbieTaskData::NewbieTaskID, id);
    return task && task->Status == State(NewbieTaskState::NewbieTaskState_Finish);
  };
  for (const NewbieTaskConfig* row : NewbieTaskConfig::_()->Rows()) {
    if (FindRecord(player.NewbieTasks, &Game::NewbieTaskData::NewbieTaskID, row->id)) continue;
    const NewbieTaskState state = row->PreTaskID != 0 && !finished(row->PreTaskID)
                                      ? NewbieTaskState::NewbieTaskState_None
                                      : NewbieTaskState::NewbieTaskState_Accepted;
    player.NewbieTasks.push_back({.NewbieTaskID = row->id, .Status = State(state)});
  }
}

void OpenTasks(Account& account) {
  OpenDailyTasks(account);
  OpenAchievements(account.player);
  OpenNewbieTasks(account.player);
}

/// How far the player's state has come towards an achievement, by what its kind counts; the sample content's kinds are
/// known by their names.
int AchievementCount(const Game::PlayerWrap& player, const AchievementConfig& row) {
  if (row.name == "achievement_stages") return static_cast<int>(player.Stages.size());
  if (row.name == "achievement_cards") return static_cast<int>(player.Cards.size());
  if (row.name == "achievement_level") return player.Level;
  return 0;
}

/// How far the player's state has come towards a newbie task; none for a task of deeds, which count as they are done.
std::optional<int> NewbieCount(const Game::PlayerWrap& player, const NewbieTaskConfig& row) {
  switch (static_cast<NewbieKind>(row.type)) {
    case NewbieKind::ClearStage:
      return !row.param.empty() && FindRecord(player.Stages, &Game::StageData::StageID, row.param.front()) ? 1 : 0;
    case NewbieKind::ReachLevel: return player.Level;
    case NewbieKind::OwnCards: return static_cast<int>(player.Cards.size());
    default: return std::nullopt;
  }
}

/// The skill advances made on the heroine's cards of the task's series.
int HeroTaskCount(const Account& account, const HeroTaskConfig& row) {
  if (!row.isSkill()) return 0;
  int advances = 0;
  for (const Game::CardData& card : account.player.Cards) {
    const CardConfig* design = CardConfig::_()->GetData(card.CardID);
    if (!design || design->HeroId != row.heroID || (row.cardSeries && design->SeriesID != row.cardSeries->sid)) {
      continue;
    }
    const Game::IntPairWrap* made = FindRecord(account.skillAdvances, &Game::IntPairWrap::Key, card.CardUID);
    if (made) advances += made->Value;
  }
  return advances;
}

/// Brings a task under way or waiting to be claimed to what the player has done: its progress up to the goal, and
/// claimable once that is reached. A task locked or claimed stays as it is. Whether it changed.
bool Recount(auto& task, int count, int goal, auto underWay, auto claimable) {
  if (task.Status != State(underWay) && task.Status != State(claimable)) return false;
  const int32_t process = std::min(count, goal);
  const int32_t status = State(process >= goal ? claimable : underWay);
  if (task.Process == process && task.Status == status) return false;
  task.Process = process;
  task.Status = status;
  return true;
}

/// The tasks of the heroines whom the player has, as her cards now stand, those claimed as claimed.
std::vector<Game::HeroTaskData> HeroTasksOf(const Account& account) {
  std::vector<Game::HeroTaskData> tasks;
  for (const HeroTaskConfig* row : HeroTaskConfig::_()->Rows()) {
    if (!FindRecord(account.player.Heros.HeroDatas, &Game::HeroData::HeroID, row->heroID)) continue;
    Game::HeroTaskData& task = tasks.emplace_back(Game::HeroTaskData{.TaskID = row->id});
    Recount(task, HeroTaskCount(account, *row), row->Goal(), HeroTaskState::HeroTaskState_None,
            HeroTaskState::HeroTaskState_CanFinish);
    if (Contains(account.heroTasksClaimed, task.TaskID)) task.Status = State(HeroTaskState::HeroTaskState_Finish);
  }
  return tasks;
}

/// Counts the achievements and the newbie tasks that the player's state measures, and tells each that moved.
void CountTasks(Context& context) {
  for (Game::AchievementData& achievement : context.Player().Achievements) {
    const AchievementConfig* row = AchievementConfig::_()->GetData(achievement.AchiID);
    if (row && Recount(achievement, AchievementCount(context.Player(), *row), row->Goal(),
                       AchievementState::AchievementState_None, AchievementState::AchievementState_CanFinish)) {
      context.Push<&IClientCmds::AchievementDataNtf>(achievement);
    }
  }
  for (Game::NewbieTaskData& task : context.Player().NewbieTasks) {
    const NewbieTaskConfig* row = NewbieTaskConfig::_()->GetData(task.NewbieTaskID);
    const std::optional<int> count = row ? NewbieCount(context.Player(), *row) : std::nullopt;
    if (count && Recount(task, *count, row->Goal(), NewbieTaskState::NewbieTaskState_Accepted,
                         NewbieTaskState::NewbieTaskState_CanFinish)) {
      context.Push<&IClientCmds::NewbieTaskDataNtf>(task);
    }
  }
}

/// Tells each heroine's task whose progress or state moved since the player was last told, at her login.
void CountHeroTasks(Context& context) {
  std::vector<Game::HeroTaskData> tasks = HeroTasksOf(context.account);
  for (const Game::HeroTaskData& task : context.account.heroTasks.empty() ? std::vector<Game::HeroTaskData>() : tasks) {
    const Game::HeroTaskData* told = FindRecord(context.account.heroTasks, &Game::HeroTaskData::TaskID, task.TaskID);
    if (!told || told->Process != task.Process || told->Status != task.Status) {
      context.Push<&IClientCmds::HeroTaskNtf>(task);
    }
  }
  context.account.heroTasks = std::move(tasks);
}

/// The heroines' tasks are not in the snapshot: each login tells them.
void CountAtLogin(Context& context) {
  TurnTheDay(context.account);
  OpenNewbieTasks(context.Player());
  CountTasks(context);
  context.account.heroTasks = HeroTasksOf(context.account);
  context.Push<&IClientCmds::HeroTaskListNtf>(Game::HeroTaskList{context.account.heroTasks});
}

/// The day turns while the player is in the game: she is told each of its daily tasks afresh.
void TurnTheDayInGame(Context& context) {
  if (!TurnTheDay(context.account)) return;
  for (const Game::DailyTaskData& task : context.Player().DailyTasks)
    context.Push<&IClientCmds::DailyTaskDataNtf>(task);
}

void CountAfterRequest(Context& context) {
  CountTasks(context);
  CountHeroTasks(context);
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
  Game::HeroTaskData* task = FindRecord(context.account.heroTasks, &Game::HeroTaskData::TaskID, taskID);
  Require(row && task && task->Status == State(HeroTaskState::HeroTaskState_CanFinish), ErrCode::ERR_TASK_ID_INVALID);
  task->Status = State(HeroTaskState::HeroTaskState_Finish);
  context.account.heroTasksClaimed.push_back(taskID);
  GiveQuietly(context, Gains(row->rewardList));
  context.Push<&IClientCmds::HeroTaskNtf>(*task);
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

void CountClearedStage(Context& context, Game::PvEBattleResult&) { AdvanceTasks(context, Deed::StageCleared, 1); }

const Registration kTasks({.requests = {{ServerCSCmdsCodes::FINISH_DAILY_TASK, FinishDailyTask},
                                        {ServerCSCmdsCodes::HEROTASK_AWARD, ClaimHeroTask},
                                        {ServerCSCmdsCodes::SHOWCARD_CHANGE, ChangeShownCard},
                                        {ServerCSCmdsCodes::GET_ACHIEVEMENT_AWARD, ClaimAchievement},
                                        {ServerCSCmdsCodes::ACCEPT_NEWBIE_TASK, AcceptNewbieTask},
                                        {ServerCSCmdsCodes::FINISH_NEWBIE_TASK, FinishNewbieTask},
                                        {ServerCSCmdsCodes::GET_NEWBIE_TASK_AWARD, ClaimNewbieChest}},
                           .onCreate = OpenTasks,
                           .onLogin = CountAtLogin,
                           .onBeat = TurnTheDayInGame,
                           .onStageWon = CountClearedStage,
                           .afterRequest = CountAfterRequest});

}  // namespace
}  // namespace vorda::devserver
