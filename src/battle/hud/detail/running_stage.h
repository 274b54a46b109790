// What the HUD reads of the stage that is being fought, in one place.
#pragma once

#include <memory>
#include <optional>

namespace vorda {

class StageStatus;

namespace detail {

struct RunningStage {
  std::shared_ptr<StageStatus> status;
  int stageId = 0;
  bool finished = false;
  bool isSpecialBattle = false;
  /// The time limit is on, with so many seconds left.
  bool limitOpen = false;
  float limitTimes = 0;
  /// The kind of the end performance that runs; -1 for none.
  int actionType = -1;
};

/// None outside a stage, as in the engine's test scene.
std::optional<RunningStage> CurrentStage();
/// Leaves the stage at once, without reporting it.
void ForceEndStage();

}  // namespace detail
}  // namespace vorda
