#pragma once

#include "design/items/item.h"
#include "net/records/enums.h"
#include "net/records/task_records.h"

namespace vorda {

class DailyTaskConfig;

class DailyTask {
 public:
  /// Without a row it stays empty, and the store drops it.
  explicit DailyTask(const Game::DailyTaskData& data);

  void Refresh(const Game::DailyTaskData& _data);
  /// It belongs to no activity; to one that is open for the player.
  bool IsNormal() const;
  bool IsOperation() const;
  /// The row's rewards, with the bonuses added in.
  ItemList RewardList() const;
  /// Rewards to take, then those in progress, then the finished, then the rest.
  int CompareTo(const DailyTask& other) const;

  const DailyTaskConfig* config;
  Game::DailyTaskState status{};
  int process = 0;
  /// `process` as a fraction of the goal.
  float progress = 0;
  /// The bonuses of reward-up activities.
  ItemList rewardUpList;
};

}  // namespace vorda
