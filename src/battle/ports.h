// What the battle needs from the modes above it. `app/` fills it in; left empty, a call does nothing.
#pragma once

#include "engine/object/action.h"

namespace vorda {

/// Reach it as `engine::Global<BattlePorts>()`.
struct BattlePorts {
  /// Opens the result of a stage, with the heroine of that place in the team at its centre.
  Action<int> showStageResult;
  /// The lineup, where it is open, has the heroine of that card say her line for that function.
  Action<int, int> playLineupVoice;
};

}  // namespace vorda
