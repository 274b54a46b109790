// What the story needs from the modes above it: the naming, the question of a task and the post-login loading step.
// `app/` fills it in; left empty, a call does nothing and answers the default.
#pragma once

#include "engine/object/action.h"

namespace vorda {

class TaskConfig;

/// Reach it as `engine::Global<StoryPorts>()`.
struct StoryPorts {
  /// Opens the naming panel, whose close runs `onClose`; false when it did not open.
  Func<bool(Action<>)> askName;
  /// Asks the task's question, whose either answer runs `answered`; false when the question did not open.
  Func<bool(const TaskConfig&, Action<>)> askTaskQuestion;
  /// Runs the post-login loading step again, once the second part of the opening story is over.
  Action<> showMainLoading;
};

}  // namespace vorda
