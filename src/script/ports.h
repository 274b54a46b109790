#pragma once

#include "engine/object/action.h"

namespace vorda {

/// What the script host needs from the layers above it. Reach it as `engine::Global<ScriptHostPorts>()`.
struct ScriptHostPorts {
  /// Has the battle engine drop the script module that it holds; the module fills it in as it is first required.
  Action<> cleanBattleScripts;
};

}  // namespace vorda
