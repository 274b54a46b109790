/*
 * Tracks task states from server records, picks what each class shows, and grades a ladder of
 * awards by the count of finished tasks. A class shares its task objects with the store in
 * PlayerResources, so a refreshed task is seen through every list that holds it. RefeshShowTask
 * has to run before the queries of a class, which read the shown list alone, and again after
 * states change.
 */
#include "player/tasks/newbie_task.h"

#include "core/util/ordering.h"
#include "core/util/queries.h"
#include "design/framework/locale/number_texts.h"
#include "design/tasks/newbie_configs.h"
#include "player/player_resources.h"

namespace vorda {
namespace {

using enum Game::NewbieTaskState;

bool IsReward(const NewbieTask& task) { return task.status == NewbieTaskState_CanFinish; }

// The pay flag splits accepted tasks, so each of them matches either this or IsPurchase, not both.
bool IsRunning(const NewbieTask& task) { return task.status == NewbieTaskState_Accepted && !task.config->IsPay(); }

bool IsUpcoming(const NewbieTask& task) { return task.status == NewbieTaskState_None && !task.config->IsPay(); }

bool IsPurchase(const NewbieTask& task) { return task.status == NewbieTaskState_Accepted && task.config->IsPay(); }

}  // namespace

NewbieTask::NewbieTask(const NewbieTaskConfig* row) : config(row) {}

void NewbieTask::Refresh(const Game::NewbieTaskData& _data) {
  status = static_cast<Game::NewbieTaskState>(_data.Status);
  process = _data.Process;
  progress = static_cast<float>(process) / config->Goal();
}

bool NewbieTask::IsFinishPreTask() {
  if (config->PreTaskID == 0) return true;
  // Looked up anew on each call. A predecessor that the store lacks counts as unfinished, which
  // keeps this task hidden while its status is None.
  preTask = _Get(PlayerResources::Instance()->newbieTaskDic, config->PreTaskID);
  return preTask && preTask->IsFinish();
}

bool NewbieTask::IsFinish() const { return status == NewbieTaskState_Finish; }

bool NewbieTask::IsRed() const { return status == NewbieTaskState_CanAccept || status == NewbieTaskState_CanFinish; }

std::string NewbieTask::ProgressDes() const { return UtilGame::GetDivdeDes(process, config->Goal()); }

int NewbieTask::CompareTo(const NewbieTask& other) const {
  // False sorts before true, so finishing a task moves it behind all unfinished ones, whatever its
  // designed order.
  const auto key = [](const NewbieTask& t) { return std::tuple(t.IsFinish(), t.config->order, t.config->id); };
  return Compare(key(*this), key(other));
}

NewbieClass::NewbieClass(const NewbieClassConfig* row) : config(row) {
  // A class without tasks has no list, and is a class of none.
  for (const NewbieTaskConfig* listed : row->NewbieTaskList().value_or(std::vector<NewbieTaskConfig*>{})) {
    // A listed task that the store lacks is left out, so the store must be filled before the class
    // is built.
    if (const auto held = _Get(PlayerResources::Instance()->newbieTaskDic, listed->id)) allTaskList.push_back(held);
  }
}

void NewbieClass::RefeshShowTask() {
  // The status is tested first, so the predecessor is looked up just for tasks still at None.
  showTaskList = Select(allTaskList,
                        [](NewbieTask& task) { return task.status != NewbieTaskState_None || task.IsFinishPreTask(); });
  SortNaturally(showTaskList);
}

int NewbieClass::Index() const {
  // The kind outranks the position: in a list of a purchase, a running task and a reward, the
  // reward at index 2 wins. Within one kind the earliest wins.
  for (const auto isWanted : {IsReward, IsRunning, IsUpcoming, IsPurchase}) {
    const auto found = std::ranges::find_if(showTaskList, [=](const auto& task) { return isWanted(*task); });
    if (found != showTaskList.end()) return static_cast<int>(found - showTaskList.begin());
  }
  // Also the answer for an empty list, so 0 does not prove that there is an entry to scroll to.
  return 0;
}

bool NewbieClass::IsAllFinish() const { return AllOf(showTaskList, &NewbieTask::IsFinish); }

bool NewbieClass::IsRed() const { return AnyOf(showTaskList, &NewbieTask::IsRed); }

bool NewbieClass::HasCanFinish() const { return AnyOf(showTaskList, IsReward); }

bool NewbieClass::HasDoingExceptPay() const {
  return AnyOf(showTaskList, IsRunning) || AnyOf(showTaskList, IsUpcoming);
}

bool NewbieClass::HasDoingPay() const { return AnyOf(showTaskList, IsPurchase); }

int NewbieClass::CompareTo(const NewbieClass& other) const { return config->id - other.config->id; }

NewbieTaskAward::NewbieTaskAward(const Game::NewbieAwardData& data)
    : total(std::ssize(NewbieTaskConfig::_()->Keys())), configList(NewbieTaskAwardConfig::_()->GetDataList()) {
  std::ranges::stable_sort(configList, {}, &NewbieTaskAwardConfig::id);
  Refresh(data);
}

void NewbieTaskAward::Refresh(const Game::NewbieAwardData& data) {
  using enum NewbieAwardState;
  process = data.FinishCnt;
  awardedList = data.AwardIDs;
  for (NewbieTaskAwardConfig* rung : configList) {
    // A claimed award stays Awarded whatever the count says. With 5 tasks finished, rungs at 3
    // (claimed), 5 and 8 become Awarded, CanAward and NoAward.
    rung->status = Contains(awardedList, rung->id) ? Awarded : process >= rung->count ? CanAward : NoAward;
  }
}

float NewbieTaskAward::Progress() const {
  // Without task rows there is nothing to finish, and no share to divide.
  return total > 0 ? static_cast<float>(process) / total : 0;
}

bool NewbieTaskAward::HasCanAward() const {
  return std::ranges::count(configList, NewbieAwardState::CanAward, &NewbieTaskAwardConfig::status) > 0;
}

bool NewbieTaskAward::IsAllAwarded() const {
  // True for a ladder without rungs.
  return std::ranges::all_of(configList, [](const auto* rung) { return rung->status == NewbieAwardState::Awarded; });
}

}  // namespace vorda
