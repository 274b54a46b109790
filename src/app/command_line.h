#pragma once

#include <optional>
#include <string>

#include "engine/render/window.h"

namespace vorda {

/// What the player starts the game with.
struct LaunchOptions {
  engine::WindowOptions window{.title = "Vorda"};
  std::string profile;
  std::string serverConfig;
  bool console = false;
  bool overlay = false;
  std::string testScene;
};

/// The options of the command line; none when the program is to end at once, for help or for a mistake, which has
/// then been printed and `exitCode` says how to end.
std::optional<LaunchOptions> ParseCommandLine(int argc, const char* const* argv, int& exitCode);

}  // namespace vorda
