#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/object/action.h"

namespace vorda {

/// What tables and texts need from the layers above them. Reach it as `engine::Global<DesignPorts>()`.
struct DesignPorts {
  /// Gives a global of a script as text; none when the script does not define it.
  using ScriptGlobals = Func<std::optional<std::string>(std::string_view name)>;

  /// Takes the place of "#PlayerName#" in texts.
  Func<std::string()> playerName;

  /// Runs a script. The result is empty when there is no such script.
  Func<ScriptGlobals(std::string_view scriptName)> loadScript;
};

}  // namespace vorda
