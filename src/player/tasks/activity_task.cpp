/*
 * Implements the tasks of activities: their state, progress texts and order in a list. Refresh
 * only stores the message and its unlock time; status is worked out by RefreshStatus against the
 * player's clock, so that has to run after Refresh, and again as time passes, before CompareTo or
 * a reader relies on it.
 */
#include "player/tasks/activity_task.h"

#include "core/time/util_time.h"
#include "core/util/ordering.h"
#include "design/activities/operation_config.h"
#include "design/framework/locale/number_texts.h"
#include "design/framework/locale/time_texts.h"
#include "design/framework/locale/to_i18n.h"
#include "design/tasks/achievement_config.h"
#include "player/player_resources.h"

namespace vorda {
namespace {

using enum Game::DailyTaskState;

// Two kinds of goal that are not shown as plain counts.
constexpr int kAllOrNothingGoal = 5;
constexpr int kSecondsGoal = 11;

}  // namespace

Activity::Activity(int operationID) : config(OperationConfig::_()->GetData(operationID)), OperationID(operationID) {}

ActivityTask::ActivityTask(const ActivityTaskConfig* row) : config(row) {}

void ActivityTask::Refresh(const Game::OpTaskData& _data) {
  data = _data;
  showTime = UtilGame::ConvertIntDateTime(data.ShowTime);
}

void ActivityTask::RefreshStatus() {
  const bool locked = showTime > PlayerResources::Instance()->Now();
  // The received value lies one below the enum, whose None is kept for locked tasks: a received 0
  // becomes the enum value 1.
  status = locked ? DailyTaskState_None : static_cast<Game::DailyTaskState>(data.Status + 1);
}

std::string ActivityTask::progressDes() const {
  if (config->finishType == kAllOrNothingGoal) return "0/1";
  // Time goals are counted in seconds and shown in minutes. A process of 150 with a goal of 600
  // reads as 2 of 10, since integer division drops the remainder.
  const int unit = config->finishType == kSecondsGoal ? 60 : 1;
  return UtilGame::GetDivdeDes(data.Process / unit, config->Goal() / unit);
}

float ActivityTask::progress() const {
  // No conversion to minutes is needed, as the unit cancels out: 150 of 600 is 0.25 either way.
  return config->finishType == kAllOrNothingGoal ? 0 : static_cast<float>(data.Process) / config->Goal();
}

// Meaningful only while the task is locked; once showTime has passed the difference is no longer
// positive.
std::string ActivityTask::RemainTime() const {
  return _ToI18nFormate("ActivityTaskRemainTime",
                        UtilGame::ParseLeftTime(showTime - PlayerResources::Instance()->Now()));
}

int ActivityTask::CompareTo(const ActivityTask& other) const {
  // The locked stand with those in progress, and the closed after the finished.
  const auto rank = [](Game::DailyTaskState state) {
    const Game::DailyTaskState shown = state == DailyTaskState_None ? DailyTaskState_Active : state;
    return RankIn({DailyTaskState_CanFinish, DailyTaskState_Active, DailyTaskState_Finish}, shown);
  };
  const int mine = rank(status);
  const int theirs = rank(other.status);
  // Rank 1 covers both the locked and the active, so two such tasks are ordered by sort although
  // their states differ. Other tasks of equal rank but different state fall through to their ids.
  if (status == other.status || (mine == 1 && theirs == 1)) return config->sort - other.config->sort;
  return mine == theirs ? Compare(config->id, other.config->id) : Compare(mine, theirs);
}

}  // namespace vorda
