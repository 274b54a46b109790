/*
 * Implements a daily task, which joins its design row with the latest state received and sorts
 * itself among others. The row is looked up once, on construction, and the other methods need it
 * to exist.
 */
#include "player/tasks/daily_task.h"

#include "core/util/ordering.h"
#include "design/tasks/daily_configs.h"
#include "player/player_resources.h"

namespace vorda {

DailyTask::DailyTask(const Game::DailyTaskData& data) : config(DailyTaskConfig::_()->GetData(data.TaskID)) {
  // Refresh divides by the row's goal, so it must not run without a row.
  if (config) Refresh(data);
}

void DailyTask::Refresh(const Game::DailyTaskData& _data) {
  status = static_cast<Game::DailyTaskState>(_data.Status);
  process = _data.Process;
  progress = static_cast<float>(process) / config->Goal();
}

bool DailyTask::IsNormal() const { return config->OperationID == 0; }

bool DailyTask::IsOperation() const {
  // Looks the activity up on each call, so a task stops counting once the store no longer has that
  // activity.
  return !IsNormal() && PlayerResources::Instance()->GetActivity(config->OperationID);
}

ItemList DailyTask::RewardList() const {
  return rewardUpList.empty() ? config->rewardList : UtilGame::CombineItem(config->rewardList, rewardUpList);
}

int DailyTask::CompareTo(const DailyTask& other) const {
  using enum Game::DailyTaskState;
  // Equal states are settled by the row's sort; otherwise the rank of the state alone decides.
  if (status == other.status) return config->sort - other.config->sort;
  // Any two others, not begun or closed, stand together.
  const auto rank = [](Game::DailyTaskState state) {
    return RankIn({DailyTaskState_CanFinish, DailyTaskState_Active, DailyTaskState_Finish}, state);
  };
  return Compare(rank(status), rank(other.status));
}

}  // namespace vorda
