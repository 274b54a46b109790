/*
 * Works out which activities run for the player now, and what the weekly and the activity sign-ins
 * allow. An activity runs when operationList names it, its row exists and the player meets its
 * conditions; GetActivity makes these tests, and the searches by type and for a sign-in go through
 * it. The reward-up refresh copies the extra items of such activities into the daily tasks, so the
 * tasks have to be in dailyTaskDic before it runs.
 */
#include "core/util/queries.h"
#include "design/activities/operation_config.h"
#include "design/activities/operation_feature_configs.h"
#include "player/function_ids.h"
#include "player/player_resources.h"
#include "player/tasks/daily_task.h"

namespace vorda {
namespace {

/// Its parameters are award ids of OperationDailyAward.
constexpr int kRewardUpActivity = 10;

}  // namespace

const OperationConfig* PlayerResources::GetActivity(int id) const {
  if (!operationList || !Contains(operationList->Operations, id)) return nullptr;
  const OperationConfig* activity = OperationConfig::_()->GetData(id);
  return activity && MeetsConditions(*activity) ? activity : nullptr;
}

bool PlayerResources::MeetsConditions(const OperationConfig& activity) const {
  return _playerLevel >= activity.Level && IsMainStoryPassed(activity.StoryID) && IsStagePassed(activity.StageID);
}

// The result keeps the order of operationList, and is empty while there is no list.
std::vector<const OperationConfig*> PlayerResources::GetActivityByType(int type) const {
  std::vector<const OperationConfig*> activities;
  if (!operationList) return activities;
  for (const int id : operationList->Operations) {
    const OperationConfig* activity = GetActivity(id);
    if (activity && activity->OType == type) activities.push_back(activity);
  }
  return activities;
}

void PlayerResources::RefreshOperationRewardUp() {
  for (const OperationConfig* activity : GetActivityByType(kRewardUpActivity)) RefreshRewardUp(*activity);
}

// Items are appended to whatever rewardUpList already holds; nothing is cleared here. An award
// whose daily task is not held is passed over.
void PlayerResources::RefreshRewardUp(const OperationConfig& config) {
  if (!MeetsConditions(config) || config.StoryClass != static_cast<int>(Game::StoryClass::StoryClass_Main)) return;
  for (const int awardID : config.Param) {
    for (const OperationDailyAward* award : _Get(OperationDailyAward::_()->AwardDic(), awardID)) {
      const std::shared_ptr<DailyTask> task = _Get(dailyTaskDic, award->DailyID);
      if (task) std::ranges::copy(award->items, std::back_inserter(task->rewardUpList));
    }
  }
}

bool PlayerResources::IsWeeklyOpen() const { return IsFunctionOpen(FunctionID::FunctionID_QiRi) && weeklyData; }

bool PlayerResources::CanWeeklyAutoSign() const { return IsWeeklyOpen() && weeklyData->CanCheckin; }

int PlayerResources::ReceivedDay() const { return weeklyData ? weeklyData->CheckID : 0; }

bool PlayerResources::isWeeklySigned(int dayth) const { return ReceivedDay() >= dayth; }

// CheckID is the last day signed. With CheckID 3 and CanCheckin set, day 4 alone can be signed,
// while isWeeklySigned holds for day 3 and the days before it.
bool PlayerResources::CanWeeklySign(int dayth) const {
  return weeklyData && weeklyData->CanCheckin && dayth == weeklyData->CheckID + 1;
}

Game::OpSignData* PlayerResources::GetSignOpData(int opId) {
  return FindRecord(SignOpDataList, &Game::OpSignData::OpID, opId);
}

// The first flagged sign-in whose activity runs wins; 0 means there is none.
int PlayerResources::ActivitySignOpId() const {
  if (!IsFunctionOpen(FunctionID::FunctionID_QiRi)) return 0;
  for (const Game::OpSignData& sign : SignOpDataList) {
    if (sign.SignFlag && GetActivity(sign.OpID)) return sign.OpID;
  }
  return 0;
}

}  // namespace vorda
