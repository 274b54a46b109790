// The daily sign-in, the activities' sign-ins and tasks, the weekly check-in, and the receipts of the server's
// messages.
#include <algorithm>

#include "core/util/queries.h"
#include "design/activities/operation_config.h"
#include "design/activities/operation_feature_configs.h"
#include "design/stages/chapter_config.h"
#include "design/stages/stage_config.h"
#include "design/tasks/achievement_config.h"
#include "design/tasks/daily_configs.h"
#include "devserver/game_day.h"
#include "devserver/gifts.h"
#include "devserver/handler.h"
#include "devserver/holdings.h"
#include "devserver/sample_accounts.h"
#include "net/records/activity_records.h"
#include "net/records/constants.h"
#include "net/records/item_records.h"
#include "net/records/stage_records.h"
#include "net/records/task_records.h"

namespace vorda::devserver {
namespace {

using namespace Game::GOODS_ID;

/// The server counts a task's state one below the client's.
constexpr int32_t kTaskInProgress = 0;
constexpr int32_t kTaskToClaim = 1;
constexpr int32_t kTaskDone = 2;
/// The kind of activity task that counts the battles won in the activity's stages.
constexpr int kBattlesWon = 1;

/// Every seventh day of checking in adds the special gift to the day's.
constexpr int kMilestoneDays = 7;
constexpr Game::ItemData kSpecialGift[] = {{.ItemID = GOODS_ID_RMB, .Count = 100}, {.ItemID = 11101, .Count = 3}};

/// The gifts of the day, which go round the daily gift table; the special gift is always named, for the next
/// milestone.
void ListGifts(Game::LongSigninData& signIn) {
  const RowRange<DailyGiftConfig> days = DailyGiftConfig::_()->Rows();
  signIn.NextDays = (signIn.TotalDays + kMilestoneDays - 1) / kMilestoneDays * kMilestoneDays;
  if (signIn.NextDays == 0) signIn.NextDays = kMilestoneDays;
  const DailyGiftConfig& today = *days[std::max(signIn.TotalDays - 1, 0) % days.size()];
  signIn.ItemID = today.ItemID;
  signIn.ItemCount = today.ItemCnt;
  signIn.SpecialItemID.clear();
  signIn.SpecialItemCount.clear();
  for (const Game::ItemData& item : kSpecialGift) {
    signIn.SpecialItemID.push_back(item.ItemID);
    signIn.SpecialItemCount.push_back(item.Count);
  }
}

std::vector<Game::ItemData> Received(const Game::LongSigninData& signIn) {
  std::vector<Game::ItemData> items;
  for (size_t i = 0; i < signIn.ItemID.size(); ++i)
    items.push_back({.ItemID = signIn.ItemID[i], .Count = signIn.ItemCount[i]});
  if (signIn.NextDays == signIn.TotalDays) items.insert(items.end(), std::begin(kSpecialGift), std::end(kSpecialGift));
  return items;
}

/// A check-in that is not due answers with the day as it stands, and gives nothing.
void SignInToday(Context& context, int32_t) {
  Game::LongSigninData& signIn = context.Player().LongSigninData;
  if (signIn.SigninStatus) {
    signIn.SigninStatus = false;
    ++signIn.TotalDays;
    context.account.checkInTime = Now();
    ListGifts(signIn);
    GiveQuietly(context, Received(signIn));
  }
  context.Push<&IClientCmds::LongSigninResNtf>(signIn);
}

/// The sample account keeps no messages, so a receipt changes nothing.
void CloseMessage(Context&, int64_t) {}

/// Adds the items and tells the client their new totals.
void Give(Context& context, const ItemList& items) {
  Game::ItemDataList totals;
  for (const std::shared_ptr<Item>& item : items) {
    const int total = AddItemCount(context.Player(), item->ItemID, item->Count);
    totals.ItemDatas.push_back({.ItemID = item->ItemID, .Count = total});
  }
  if (!totals.ItemDatas.empty()) context.Push<&IClientCmds::ItemChangeNtf>(totals);
}

/// Each activity with sign-in days opens one more of them a day, from the day the player began.
void OpenSignIns(Context& context) {
  Account& account = context.account;
  const int64_t daysPlayed = GameDayOf(Now()) - GameDayOf(account.player.CreateTime) + 1;
  for (const OperationConfig* activity : OperationConfig::_()->Rows()) {
    const int days = static_cast<int>(OperationSignConfig::_()->GetSignList(activity->ID).size());
    if (days == 0) continue;
    Game::OpSignData* record = FindRecord(account.signIns, &Game::OpSignData::OpID, activity->ID);
    if (!record) record = &account.signIns.emplace_back(Game::OpSignData{.OpID = activity->ID});
    record->MaxSignDay = static_cast<int32_t>(std::min<int64_t>(days, daysPlayed));
    record->SignFlag = record->SignDay < days && GameDayOf(record->LastSignTime) < GameDayOf(Now());
  }
  context.Push<&IClientCmds::OpSignDataNtf>(Game::OpSignDataList{account.signIns});
}

void OpenWeekly(Context& context) {
  Account& account = context.account;
  const int days = static_cast<int>(WeeklySignConfig::_()->AutoSignList.size());
  account.weekly.CanCheckin = account.weekly.CheckID < days && GameDayOf(account.weeklyClaimTime) < GameDayOf(Now());
  context.Push<&IClientCmds::CheckinDataNtf>(account.weekly);
}

/// Every activity task starts under way with nothing done, and counts the player's deeds from then on. The veteran has
/// played the activities before: the first task of each waits to be claimed, and the others are a third done.
void OpenTasks(Account& account) {
  std::vector<Game::OpTaskData>& tasks = account.player.OpTasks;
  if (!tasks.empty()) return;
  const bool veteran = IsVeteran(account);
  for (const ActivityTaskConfig* row : ActivityTaskConfig::_()->Rows()) {
    const bool first = veteran && std::ranges::none_of(tasks, [&](const Game::OpTaskData& task) {
                         return ActivityTaskConfig::_()->GetData(task.TaskID)->OperationID == row->OperationID;
                       });
    tasks.push_back({.TaskID = row->id,
                     .Status = first ? kTaskToClaim : kTaskInProgress,
                     .Process = first     ? row->Goal()
                                : veteran ? row->Goal() / 3
                                          : 0});
  }
}

/// A stage won in an activity's chapter counts towards each of that activity's tasks of battles won.
void CountActivityWin(Context& context, Game::PvEBattleResult& result) {
  const StageConfig* stage = StageConfig::_()->GetData(result.StageID);
  const ChapterConfig* chapter = stage ? stage->Chapter() : nullptr;
  if (!chapter || chapter->OperationID == 0) return;
  for (Game::OpTaskData& task : context.Player().OpTasks) {
    const ActivityTaskConfig* row = ActivityTaskConfig::_()->GetData(task.TaskID);
    if (!row || row->OperationID != chapter->OperationID || row->finishType != kBattlesWon) continue;
    if (task.Status != kTaskInProgress) continue;
    task.Process = std::min(task.Process + 1, row->Goal());
    if (task.Process >= row->Goal()) task.Status = kTaskToClaim;
    context.Push<&IClientCmds::OpTaskNtf>(task);
  }
}

void OpenCheckIn(Context& context) {
  Game::LongSigninData& signIn = context.Player().LongSigninData;
  signIn.SigninStatus = GameDayOf(context.account.checkInTime) < GameDayOf(Now());
}

/// The veteran has already checked in today, so that she walks into the home base unasked.
void StartAccount(Account& account) {
  OpenTasks(account);
  if (IsVeteran(account)) account.checkInTime = Now();
}

void OpenTheDay(Context& context) {
  OpenCheckIn(context);
  OpenSignIns(context);
  OpenWeekly(context);
}

Game::OpSignData& SignInOf(Context& context, int32_t opID) {
  Game::OpSignData* record = FindRecord(context.account.signIns, &Game::OpSignData::OpID, opID);
  Require(record != nullptr, ErrCode::ERR_INPUT_INVALID);
  return *record;
}

void SignActivity(Context& context, int32_t opID) {
  Game::OpSignData& record = SignInOf(context, opID);
  Require(record.SignFlag, ErrCode::ERR_INPUT_INVALID);
  const OperationSignConfig* day = OperationSignConfig::_()->GetData({opID, record.SignDay + 1});
  Require(day != nullptr, ErrCode::ERR_INPUT_INVALID);
  ++record.SignDay;
  record.SignFlag = false;
  record.LastSignTime = Now();
  Give(context, day->rewardList);
  context.Push<&IClientCmds::OpSignDataNtf>(Game::OpSignDataList{{record}});
}

/// Makes up the first missed day, at the price of the next make-up.
void RemedySign(Context& context, int32_t opID) {
  Game::OpSignData& record = SignInOf(context, opID);
  const int missed = record.MaxSignDay - record.SignDay - (record.SignFlag ? 1 : 0);
  Require(missed > 0, ErrCode::ERR_INPUT_INVALID);
  const OperationSignConfig* price = OperationSignConfig::_()->GetData({opID, record.RemedyNum + 1});
  const OperationSignConfig* day = OperationSignConfig::_()->GetData({opID, record.SignDay + 1});
  Require(price && day && !price->RemedyItemID.empty() && !price->RemedyItemCnt.empty(), ErrCode::ERR_INPUT_INVALID);
  const int itemID = price->RemedyItemID.front();
  const Game::ItemData* held = FindRecord(context.Player().Items, &Game::ItemData::ItemID, itemID);
  const int owned = held ? held->Count : 0;
  Require(owned >= price->RemedyItemCnt.front(), ErrCode::ERR_ITEM_NOT_ENOUGH);
  const int left = owned - price->RemedyItemCnt.front();
  SetItemCount(context.Player(), itemID, left);
  context.Push<&IClientCmds::ItemChangeNtf>(Game::ItemDataList{{{.ItemID = itemID, .Count = left}}});
  ++record.SignDay;
  ++record.RemedyNum;
  Give(context, day->rewardList);
  context.Push<&IClientCmds::OpSignDataNtf>(Game::OpSignDataList{{record}});
}

void ClaimWeeklyDay(Context& context, int32_t dayID) {
  Account& account = context.account;
  Require(account.weekly.CanCheckin && dayID == account.weekly.CheckID + 1, ErrCode::ERR_INPUT_INVALID);
  const WeeklySignConfig* day = WeeklySignConfig::_()->GetData(dayID);
  Require(day != nullptr, ErrCode::ERR_INPUT_INVALID);
  account.weekly = {.CheckID = dayID, .CanCheckin = false};
  account.weeklyClaimTime = Now();
  Give(context, day->rewardList);
  context.Push<&IClientCmds::CheckinDataNtf>(account.weekly);
}

void ClaimTask(Context& context, int32_t taskID) {
  Game::OpTaskData* task = FindRecord(context.Player().OpTasks, &Game::OpTaskData::TaskID, taskID);
  Require(task != nullptr && task->Status == kTaskToClaim, ErrCode::ERR_INPUT_INVALID);
  task->Status = kTaskDone;
  Give(context, ActivityTaskConfig::_()->GetData(taskID)->rewardList);
  context.Push<&IClientCmds::OpTaskNtf>(*task);
}

const Registration kSignIn({.requests = {{ServerCSCmdsCodes::REQ_LONG_SIGNIN, SignInToday},
                                         {ServerCSCmdsCodes::USER_MSG_CLOSE, CloseMessage},
                                         {ServerCSCmdsCodes::OPERATION_SIGN, SignActivity},
                                         {ServerCSCmdsCodes::OPERATION_REMEDY_SIGN, RemedySign},
                                         {ServerCSCmdsCodes::CHECKIN_RECEIVE, ClaimWeeklyDay},
                                         {ServerCSCmdsCodes::OPTASK_REWARD, ClaimTask}},
                            .onCreate = StartAccount,
                            .onLogin = OpenTheDay,
                            .onStageWon = CountActivityWin});

}  // namespace
}  // namespace vorda::devserver
