#include "battle/hud/detail/running_stage.h"

namespace vorda::detail {

std::optional<RunningStage> CurrentStage() {
  // TODO(StageManager): the running stage's status, id, special flag, time limit and end performance.
  return std::nullopt;
}

void ForceEndStage() {
  // TODO(StageManager): ForceEnd; until then quitting only ends the pause.
}

}  // namespace vorda::detail
