#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>

#include "app/launch.h"
#include "core/deployment/login_info.h"
#include "devtools/dev_tools.h"
#include "engine/audio/audio.h"
#include "engine/io/crash_reports.h"
#include "engine/io/folders.h"
#include "engine/object/global.h"
#include "engine/render/window.h"

int main(int argc, char** argv) {
  engine::WindowOptions window{.title = "Vorda"};
  std::string profile;
  std::string serverConfig;
  bool console = false;
  bool overlay = false;
  std::string testScene;

  CLI::App app("The Vorda client.");
  const CLI::Range sides(160, 7680);
  app.add_option("--width", window.width,
                 "Width of the window; without it or --height, as much of this as the display holds, at its shape")
      ->check(sides)
      ->capture_default_str();
  app.add_option("--height", window.height, "Height of the window")->check(sides)->capture_default_str();
  app.add_flag("--full-screen", window.fullScreen, "Fill the display");
  app.add_option("--profile", profile, "Keep the player's files in this folder")->type_name("DIR");
  app.add_option("--server-config", serverConfig, "Play against the deployment that this JSON file describes")
      ->type_name("FILE")
      ->check(CLI::ExistingFile);
  app.add_flag("--dev-console", console, "Turn the log switch on: the back-quote key shows the developer's console");
  app.add_flag("--dev-overlay", overlay, "Show the developer's overlay of frame rate, memory and test buttons");
  app.add_option("--dev-scene", testScene,
                 "Load a developer's test scene beside the game: DevBundleCheck, DevDrawing, DevRoute, DevWeapons")
      ->type_name("NAME");
  CLI11_PARSE(app, argc, argv);
  // The game's own size is for a display that holds it; a size that the player asks for is kept as asked.
  window.fitsDisplay = app.count("--width") == 0 && app.count("--height") == 0;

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
