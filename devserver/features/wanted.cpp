// The wanted tasks: a set of bounty battles for each difficulty up to the table's highest, the player's wanted level
// with its experience, the free refreshes of a day and the refresh tickets.
#include <algorithm>
#include <random>

#include "core/util/queries.h"
#include "design/stages/reward_task_config.h"
#include "devserver/game_day.h"
#include "devserver/gifts.h"
#include "devserver/handler.h"
#include "devserver/holdings.h"
#include "devserver/sample_accounts.h"
#include "net/records/wanted_records.h"

namespace vorda::devserver {
namespace {

constexpr int kTasksInASet = 3;
constexpr int32_t kFreeRefreshes = 3;
constexpr int kRefreshTicket = 18;
/// The veteran has fought her way to the level from which sets may be refreshed.
constexpr int kVeteranLevel = 3;
constexpr int kRemainShown = 5;

/// The tasks that a set of that difficulty may hold, and the draw that picks from them: every refresh is another.
std::vector<const RewardTaskDetailConfig*> Candidates() {
  std::vector<const RewardTaskDetailConfig*> tasks;
  for (const RewardTaskDetailConfig* row : RewardTaskDetailConfig::_()->Rows()) {
    if (row->Stage) tasks.push_back(row);
  }
  return tasks;
}

/// A timed task runs for a day from when it is offered.
Game::MufuData Offer(const RewardTaskDetailConfig& task, int difficulty, int pos) {
  return {.MufuID = task.Number,
          .MufuDiffLevel = difficulty,
          .MufuPos = pos,
          .MufuDiffLevelID = 1,
          .MufuFinishTime = task.Type == 1 ? Now() + 24 * 60 * 60 : 0};
}

std::vector<Game::MufuData> DrawSet(int difficulty, uint32_t seed) {
  const std::vector<const RewardTaskDetailConfig*> tasks = Candidates();
  std::vector<Game::MufuData> set;
  if (tasks.empty()) return set;
  std::minstd_rand dice(seed * 48271u + static_cast<uint32_t>(difficulty) * 7919u + 1);
  for (int pos = 1; pos <= kTasksInASet; ++pos) set.push_back(Offer(*tasks[dice() % tasks.size()], difficulty, pos));
  return set;
}

/// A timed task whose time ran out before it was done gives way to another at its place; gives the new ones.
std::vector<Game::MufuData> RenewRunOut(Game::PlayerWrap& player) {
  const std::vector<const RewardTaskDetailConfig*> tasks = Candidates();
  std::vector<Game::MufuData> renewed;
  for (Game::MufuData& task : player.Mufus) {
    if (task.MufuStatus || task.MufuFinishTime <= 0 || task.MufuFinishTime > Now() || tasks.empty()) continue;
    std::minstd_rand dice(static_cast<uint32_t>(player.UID + task.MufuFinishTime + task.MufuPos));
    task = Offer(*tasks[dice() % tasks.size()], task.MufuDiffLevel, task.MufuPos);
    renewed.push_back(task);
  }
  return renewed;
}

/// The free refreshes come back whole with each game day. Whether they have.
bool TurnTheDay(Account& account) {
  const int64_t today = GameDayOf(Now());
  if (account.wantedRefreshDay >= today) return false;
  account.wantedRefreshDay = today;
  int32_t& free = account.player.MufuStateData.MufuRefreshNum;
  const bool used = free < kFreeRefreshes;
  free = std::max(free, kFreeRefreshes);
  return used;
}

void LogIn(Context& context) {
  TurnTheDay(context.account);
  RenewRunOut(context.Player());
}

void Beat(Context& context) {
  for (const Game::MufuData& task : RenewRunOut(context.Player())) context.Push<&IClientCmds::MufuStageNtf>(task);
  if (TurnTheDay(context.account)) PushBrief(context);
}

void ReplaceSet(Game::PlayerWrap& player, const std::vector<Game::MufuData>& set) {
  if (set.empty()) return;
  const int difficulty = set.front().MufuDiffLevel;
  std::erase_if(player.Mufus, [difficulty](const Game::MufuData& task) { return task.MufuDiffLevel == difficulty; });
  player.Mufus.insert(player.Mufus.end(), set.begin(), set.end());
}

void StartAccount(Account& account) {
  Game::PlayerWrap& player = account.player;
  const bool veteran = IsVeteran(account);
  player.MufuStateData = {.MufuLevel = veteran ? kVeteranLevel : 1,
                          .MufuCurDiffLevel = 1,
                          .MufuRefreshNum = kFreeRefreshes,
                          .MufuGiftNum = veteran ? kVeteranLevel : 1,
                          .MufuRemainNum = kRemainShown};
  for (int difficulty = 1; difficulty <= RewardTaskConfig::_()->maxLevel; ++difficulty) {
    ReplaceSet(player, DrawSet(difficulty, static_cast<uint32_t>(player.UID)));
  }
}

/// A new set for the difficulty, paid with a free refresh while there are any, else with a ticket.
void Refresh(Context& context, const Game::MufuRefreshData& request) {
  Game::PlayerWrap& player = context.Player();
  Game::MufuStateData& wanted = player.MufuStateData;
  Require(request.MufuDiffLevel >= 1 && request.MufuDiffLevel <= wanted.MufuLevel, ErrCode::ERR_INPUT_INVALID);
  TurnTheDay(context.account);
  if (wanted.MufuRefreshNum > 0) {
    --wanted.MufuRefreshNum;
  } else {
    const int tickets = CountOf(player, kRefreshTicket);
    Require(tickets >= 1, ErrCode::ERR_ITEM_NOT_ENOUGH);
    SetItemCount(player, kRefreshTicket, tickets - 1);
    context.Push<&IClientCmds::ItemChangeNtf>(Game::ItemDataList{{{.ItemID = kRefreshTicket, .Count = tickets - 1}}});
  }
  ++context.account.wantedRefreshes;
  const std::vector<Game::MufuData> set =
      DrawSet(request.MufuDiffLevel, static_cast<uint32_t>(player.UID + context.account.wantedRefreshes));
  ReplaceSet(player, set);
  context.Push<&IClientCmds::MufuStagesNtf>(Game::MufuDataList{set});
  context.Push<&IClientCmds::PlayerBriefDataNtf>(BriefOf(player));
}

/// Experience of the task raises the wanted level through the table; at the highest it gathers as extra experience,
/// whose gift repeats.
void Learn(Game::MufuStateData& wanted, int gain) {
  const RewardTaskConfig& table = *RewardTaskConfig::_();
  if (wanted.MufuLevel >= table.maxLevel) {
    wanted.MufuExtraExp += gain;
    const RewardTaskConfig* loop = table.GetData({RewardTaskConfig::LoopLevel, 1});
    if (loop && loop->Exp > 0 && wanted.MufuExtraExp >= loop->Exp) {
      wanted.MufuExtraExp -= loop->Exp;
      wanted.MufuExtraReward = true;
    }
    return;
  }
  wanted.MufuExp += gain;
  for (const RewardTaskConfig* row = table.GetData({wanted.MufuLevel, 1});
       row && row->Exp > 0 && wanted.MufuExp >= row->Exp && wanted.MufuLevel < table.maxLevel;
       row = table.GetData({wanted.MufuLevel, 1})) {
    wanted.MufuExp -= row->Exp;
    ++wanted.MufuLevel;
  }
}

/// The task of a won wanted battle is done, and teaches its experience.
void SettleTask(Context& context, const Game::PvEBattleResult& result) {
  Game::MufuStartData& running = context.account.wantedTask;
  if (running.MufuID == 0) return;
  const RewardTaskDetailConfig* row = RewardTaskDetailConfig::_()->GetData(running.MufuID);
  const Game::MufuStartData started = running;
  running = {};
  if (!row || !row->Stage || row->StageID != result.StageID) return;
  Game::PlayerWrap& player = context.Player();
  Game::MufuData* task = nullptr;
  for (Game::MufuData& held : player.Mufus) {
    if (held.MufuDiffLevel == started.MufuDiffLevel && held.MufuPos == started.MufuPos) task = &held;
  }
  if (!task || task->MufuStatus) return;
  task->MufuStatus = true;
  Learn(player.MufuStateData, row->RewardExp);
  context.Push<&IClientCmds::MufuStageNtf>(*task);
  context.Push<&IClientCmds::PlayerBriefDataNtf>(BriefOf(player));
}

const Registration kWanted({.requests = {{ServerCSCmdsCodes::MUFU_REFRESH, Refresh}},
                            .onCreate = StartAccount,
                            .onLogin = LogIn,
                            .onBeat = Beat,
                            .onStageWon = SettleTask});

}  // namespace
}  // namespace vorda::devserver
