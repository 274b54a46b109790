// The wanted tasks: a set of bounty battles for each difficulty up to the table's highest, the player's wanted level
// with its experience, the free refreshes of a day and the refresh tickets. The board is renewed as each game day
// begins, and tells the hours until then.
#include <algorithm>
#include <random>
#include <utility>

#include "core/time/util_time.h"
#include "core/util/queries.h"
#include "design/stages/reward_task_config.h"
#include "devserver/game_day.h"
#include "devserver/gifts.h"
#include "devserver/handler.h"
#include "devserver/holdings.h"
#include "devserver/sample_accounts.h"
#include "net/records/constants.h"
#include "net/records/wanted_records.h"

namespace vorda::devserver {
namespace {

constexpr int kTasksInASet = 3;
constexpr int32_t kFreeRefreshes = 3;
constexpr int kRefreshTicket = 18;
/// The veteran has fought her way to the level from which sets may be refreshed.
constexpr int kVeteranLevel = 3;
constexpr int64_t kSecondsInAnHour = 60 * 60;

/// The tasks that a set of that difficulty may hold, and the draw that picks from them: every refresh is another.
std::vector<const RewardTaskDetailConfig*> Candidates() {
  std::vector<const RewardTaskDetailConfig*> tasks;
  for (const RewardTaskDetailConfig* row : RewardTaskDetailConfig::_()->Rows()) {
    if (row->Stage) tasks.push_back(row);
  }
  return tasks;
}

/// The board is renewed as each game day begins.
int64_t NextRenewal() { return UtilTime::DateTimeToUnixTimestamp(NextGameDayStart(Now())); }

/// A timed task runs until the board is renewed.
Game::MufuData Offer(const RewardTaskDetailConfig& task, int difficulty, int pos) {
  return {.MufuID = task.Number,
          .MufuDiffLevel = difficulty,
          .MufuPos = pos,
          .MufuDiffLevelID = 1,
          .MufuFinishTime = task.Type == 1 ? NextRenewal() : 0};
}

std::vector<Game::MufuData> DrawSet(int difficulty, uint32_t seed) {
  const std::vector<const RewardTaskDetailConfig*> tasks = Candidates();
  std::vector<Game::MufuData> set;
  if (tasks.empty()) return set;
  std::minstd_rand dice(seed * 48271u + static_cast<uint32_t>(difficulty) * 7919u + 1);
  for (int pos = 1; pos <= kTasksInASet; ++pos) set.push_back(Offer(*tasks[dice() % tasks.size()], difficulty, pos));
  return set;
}

void ReplaceSet(Game::PlayerWrap& player, const std::vector<Game::MufuData>& set) {
  if (set.empty()) return;
  const int difficulty = set.front().MufuDiffLevel;
  std::erase_if(player.Mufus, [difficulty](const Game::MufuData& task) { return task.MufuDiffLevel == difficulty; });
  player.Mufus.insert(player.Mufus.end(), set.begin(), set.end());
}

/// Once each game day the board is renewed: every difficulty's set is drawn anew for the day, done tasks and all, and
/// the free refreshes come back whole. Gives the new sets, none when the board is the day's already.
std::vector<Game::MufuDataList> RenewBoard(Account& account) {
  const int64_t today = GameDayOf(Now());
  if (account.wantedRefreshDay >= today) return {};
  account.wantedRefreshDay = today;
  Game::PlayerWrap& player = account.player;
  int32_t& free = player.MufuStateData.MufuRefreshNum;
  free = std::max(free, kFreeRefreshes);
  const uint32_t seed = static_cast<uint32_t>(player.UID) ^ (static_cast<uint32_t>(today) * 2654435761u);
  std::vector<Game::MufuDataList> sets;
  for (int difficulty = 1; difficulty <= RewardTaskConfig::_()->maxLevel; ++difficulty) {
    sets.push_back({DrawSet(difficulty, seed)});
    ReplaceSet(player, sets.back().MufuDatas);
  }
  return sets;
}

/// The whole hours left until the board is renewed, which its bubble shows: 0 in the last hour, which it calls soon.
/// Whether they have changed.
bool CountDown(Game::MufuStateData& wanted) {
  const auto hours = static_cast<int32_t>((NextRenewal() - Now()) / kSecondsInAnHour);
  return std::exchange(wanted.MufuRemainNum, hours) != hours;
}

/// Tells a player in the game of the board's state, and then of the sets that are new: each set's event re-shows the
/// board's bubble, which then reads the hours left as they are now.
void PushBoard(Context& context, const std::vector<Game::MufuDataList>& sets) {
  PushBrief(context);
  for (const Game::MufuDataList& set : sets) context.Push<&IClientCmds::MufuStagesNtf>(set);
}

void LogIn(Context& context) {
  RenewBoard(context.account);
  CountDown(context.Player().MufuStateData);
}

void Beat(Context& context) {
  const std::vector<Game::MufuDataList> renewed = RenewBoard(context.account);
  if (CountDown(context.Player().MufuStateData) || !renewed.empty()) PushBoard(context, renewed);
}

void StartAccount(Account& account) {
  const bool veteran = IsVeteran(account);
  account.player.MufuStateData = {
      .MufuLevel = veteran ? kVeteranLevel : 1, .MufuCurDiffLevel = 1, .MufuGiftNum = veteran ? kVeteranLevel : 1};
  RenewBoard(account);
}

/// A new set for the difficulty, paid with a free refresh while there are any, else with a ticket.
void Refresh(Context& context, const Game::MufuRefreshData& request) {
  Game::PlayerWrap& player = context.Player();
  Game::MufuStateData& wanted = player.MufuStateData;
  Require(request.MufuDiffLevel >= 1 && request.MufuDiffLevel <= wanted.MufuLevel, ErrCode::ERR_INPUT_INVALID);
  const std::vector<Game::MufuDataList> renewed = RenewBoard(context.account);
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
  CountDown(wanted);
  PushBoard(context, renewed);
  context.Push<&IClientCmds::MufuStagesNtf>(Game::MufuDataList{set});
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

/// What a task brings once done besides the gold that its waves drop: one of each other item that its card shows.
void GiveTaskRewards(Context& context, const RewardTaskDetailConfig& row, Game::PvEBattleResult& result) {
  std::vector<Game::ItemData> rewards;
  for (const std::shared_ptr<Item>& item : row.items) {
    if (item->ItemID != Game::GOODS_ID::GOODS_ID_GOLD) rewards.push_back({.ItemID = item->ItemID, .Count = 1});
  }
  GiveQuietly(context, rewards);
  result.WaveDrops.insert(result.WaveDrops.end(), rewards.begin(), rewards.end());
}

/// The task of a won wanted battle is done, teaches its experience and brings its rewards, while the board still
/// offers it at its place: one that the board's renewal took away during the battle counts no more.
void SettleTask(Context& context, Game::PvEBattleResult& result) {
  Game::MufuStartData& running = context.account.wantedTask;
  if (running.MufuID == 0) return;
  const RewardTaskDetailConfig* row = RewardTaskDetailConfig::_()->GetData(running.MufuID);
  const Game::MufuStartData started = running;
  running = {};
  if (!row || !row->Stage || row->StageID != result.StageID) return;
  Game::PlayerWrap& player = context.Player();
  Game::MufuData* task = nullptr;
  for (Game::MufuData& held : player.Mufus) {
    if (held.MufuDiffLevel == started.MufuDiffLevel && held.MufuPos == started.MufuPos &&
        held.MufuID == started.MufuID) {
      task = &held;
    }
  }
  if (!task || task->MufuStatus) return;
  task->MufuStatus = true;
  Learn(player.MufuStateData, row->RewardExp);
  GiveTaskRewards(context, *row, result);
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
