#pragma once

#include "net/records/enums.h"
#include "net/records/task_records.h"

namespace vorda {

class HeroTaskConfig;

/// A task of one heroine.
class HeroTask {
 public:
  explicit HeroTask(const Game::HeroTaskData& data);

  /// Does nothing for a task without a row.
  void Refresh(const Game::HeroTaskData& data);
  /// Valid tasks first; among them rewards to take, those in progress and the finished; then by heroine and series.
  int CompareTo(const HeroTask& other) const;

  /// Null when the table lacks it.
  const HeroTaskConfig* config;
  Game::HeroTaskState status{};
  int process = 0;
  /// `process` as a fraction of the goal.
  float progress = 0;
};

}  // namespace vorda
