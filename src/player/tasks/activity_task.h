#pragma once

#include <string>

#include "core/time/date_time.h"
#include "net/records/enums.h"
#include "net/records/task_records.h"

namespace vorda {

class ActivityTaskConfig;
class OperationConfig;

/// A running activity, as the activity screen lists it.
class Activity {
 public:
  explicit Activity(int operationID);

  /// Null when the table lacks it.
  const OperationConfig* config;
  int OperationID;
};

/// A task of an activity, which unlocks at a time of its own.
class ActivityTask {
 public:
  explicit ActivityTask(const ActivityTaskConfig* row);

  void Refresh(const Game::OpTaskData& _data);
  /// Works `status` out for the present time. Run it before reading that.
  void RefreshStatus();
  std::string progressDes() const;
  float progress() const;
  /// The text that tells when it unlocks.
  std::string RemainTime() const;
  /// Rewards to take, then the locked and those in progress together, then the finished, then the closed.
  int CompareTo(const ActivityTask& other) const;

  const ActivityTaskConfig* config;
  Game::OpTaskData data;
  /// None until `showTime`.
  Game::DailyTaskState status{};
  DateTime showTime;
};

}  // namespace vorda
