/*
 * Turns the command line into launch options, readies the server config, the profile and the
 * window, then starts the game and stays in the window's loop until it ends. Refused options, a
 * server config that throws or a window that does not open end the program before the game is
 * launched.
 */
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "app/command_line.h"
#include "app/launch.h"
#include "core/deployment/login_info.h"
#include "devtools/dev_tools.h"
#include "engine/audio/audio.h"
#include "engine/io/crash_reports.h"
#include "engine/io/folders.h"
#include "engine/object/global.h"
#include "engine/render/window.h"

int main(int argc, char** argv) {
  int exitCode = EXIT_SUCCESS;
  const std::optional<vorda::LaunchOptions> options = vorda::ParseCommandLine(argc, argv, exitCode);
  // Without options the program ends with whatever the parser left in exitCode, which is
  // EXIT_SUCCESS if untouched.
  if (!options) return exitCode;
  // Bound by position: these names must keep the field order of LaunchOptions.
  const auto& [window, profile, serverConfig, console, overlay, testScene] = *options;

  engine::Folders::UseProfile(profile);
  if (!serverConfig.empty()) {
    try {
      vorda::LoginInfo::UseServerConfig(serverConfig);
    } catch (const std::exception& error) {
      std::fprintf(stderr, "vorda: %s: %s\n", serverConfig.c_str(), error.what());
      return EXIT_FAILURE;
    }
  }
  // A profile that takes no files is told of once the game is up, which then plays on without keeping them.
  engine::Folders::PrepareProfile();
  if (!engine::Window::Open(window)) return EXIT_FAILURE;
  engine::Audio::OpenDevice();
  engine::CrashReports::RecordUncaughtExceptions();

  vorda::LaunchGame();
  vorda::DevTools::Start(console, overlay);
  if (!testScene.empty()) vorda::DevTools::OpenScene(testScene);
  engine::Window::Run();
  engine::ResetGlobals();
}
