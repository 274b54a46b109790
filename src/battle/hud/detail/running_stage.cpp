/*
 * Copies what the HUD needs from the stage manager into a snapshot that does not follow later
 * changes, apart from the status object, which is shared; a caller that wants fresh values asks
 * again.
 */
#include "battle/hud/detail/running_stage.h"

#include "battle/stage/stage_manager.h"

namespace vorda::detail {

std::optional<RunningStage> CurrentStage() {
  if (!StageManager::HasInstance()) return std::nullopt;
  const StageManager& stage = *StageManager::Instance();
  return RunningStage{.status = stage.GetStageStatus(),
                      .stageId = stage._StageID,
                      .finished = stage.Finished(),
                      .isSpecialBattle = stage.IsSpecialBattle,
                      .limitOpen = stage.limitOpen,
                      .limitTimes = stage.limitTimes,
                      .actionType = stage.actionType};
}

void ForceEndStage() {
  if (StageManager::HasInstance()) StageManager::Instance()->ForceEnd();
}

}  // namespace vorda::detail
