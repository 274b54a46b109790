// Wanted tasks (mufu): bounty battles by difficulty.
#pragma once

#include <cstdint>
#include <vector>

#include "net/records/stage_records.h"
#include "net/records/wire_record.h"

namespace Game {

/// The player's wanted-task state.
struct MufuStateData {
  int32_t MufuLevel = 0;
  int32_t MufuExp = 0;
  int32_t MufuCurDiffLevel = 0;
  int32_t MufuRefreshNum = 0;  // task refreshes the player has
  int32_t MufuGiftNum = 0;     // the wanted level whose level-up gift is claimed next
  int32_t MufuExtraExp = 0;
  bool MufuExtraReward = false;
  int32_t MufuRemainNum = 0;

  WIRE_RECORD;
};

/// One wanted task.
struct MufuData {
  int32_t MufuID = 0;  // key of RewardTaskDetailConfig
  int32_t MufuDiffLevel = 0;
  bool MufuStatus = false;  // the task is done
  int32_t MufuPos = 0;
  int32_t MufuDiffLevelID = 0;
  int64_t MufuFinishTime = 0;

  WIRE_RECORD;
};

struct MufuDataList {
  std::vector<MufuData> MufuDatas;

  WIRE_RECORD;
};

/// Start a wanted task.
struct MufuStartData {
  int32_t MufuID = 0;
  int32_t MufuDiffLevel = 0;
  int32_t MufuPos = 0;

  WIRE_RECORD;
};

/// Refresh the tasks of a difficulty.
struct MufuRefreshData {
  int32_t MufuDiffLevel = 0;

  WIRE_RECORD;
};

/// The end report of a wanted-task battle.
struct MufuEndData {
  int32_t MufuID = 0;
  int32_t MufuDiffLevel = 0;
  int32_t MufuPos = 0;
  Game::StageEndData StageEndData;

  WIRE_RECORD;
};

}  // namespace Game
