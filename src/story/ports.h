// What the story needs from the modes above it: the lineup before a story's battle, the naming and the question of a
// task. `app/` fills it in; left empty, a call does nothing and answers the default.
#pragma once

#include "engine/object/action.h"

namespace vorda {

class StageConfig;
class TaskConfig;

/// Reach it as `engine::Global<StoryPorts>()`.
struct StoryPorts {
  /// Opens the lineup for a story's stage, with its raised cards and its boss's level: `onReady` starts the battle once
  /// the team is formed, and `onBreak` runs when the player leaves the lineup.
  Action<const StageConfig&, Action<>, Action<>> openLineup;
  /// The lineup no longer tells the story that the player has left it.
  Action<> forgetLineupBreak;
  /// Opens the naming panel, whose close runs `onClose`; false when it did not open.
  Func<bool(Action<>)> askName;
  /// Asks the task's question, whose either answer runs `answered`; false when the question did not open.
  Func<bool(const TaskConfig&, Action<>)> askTaskQuestion;
};

}  // namespace vorda
