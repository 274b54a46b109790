// Achievements and the daily, newbie, event and hero tasks.
#pragma once

#include <cstdint>
#include <vector>

#include "net/records/wire_record.h"

namespace Game {

/// The state of one achievement.
struct AchievementData {
  int32_t AchiID = 0;
  int32_t Status = 0;  // an AchievementState value
  int32_t Process = 0;

  WIRE_RECORD;
};

/// The state of one daily task.
struct DailyTaskData {
  int32_t TaskID = 0;
  int32_t Status = 0;  // a DailyTaskState value
  int32_t Process = 0;

  WIRE_RECORD;
};

/// The state of one newbie task.
struct NewbieTaskData {
  int32_t NewbieTaskID = 0;
  int32_t Status = 0;  // a NewbieTaskState value
  int32_t Process = 0;

  WIRE_RECORD;
};

/// The newbie-task award track.
struct NewbieAwardData {
  int32_t FinishCnt = 0;
  std::vector<int32_t> AwardIDs;  // ids of the award steps already taken

  WIRE_RECORD;
};

/// The state of one event-activity task.
struct OpTaskData {
  int32_t TaskID = 0;
  int32_t Status = 0;  // one less than its DailyTaskState
  int32_t Process = 0;
  int64_t ShowTime = 0;

  WIRE_RECORD;
};

/// The state of one hero task.
struct HeroTaskData {
  int32_t TaskID = 0;
  int32_t Status = 0;  // a HeroTaskState value
  int32_t Process = 0;

  WIRE_RECORD;
};

struct HeroTaskList {
  std::vector<HeroTaskData> Data;

  WIRE_RECORD;
};

}  // namespace Game
