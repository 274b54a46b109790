/*
 * Turns the command line into LaunchOptions. The options are bound to the fields of the result, so
 * parsing writes straight into them and a field whose option is absent keeps its default. Whether
 * a size was given is asked after parsing, because the fields alone cannot tell a default from the
 * same number typed by the player.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

namespace vorda {

std::optional<LaunchOptions> ParseCommandLine(int argc, const char* const* argv, int& exitCode) {
  LaunchOptions options;
  engine::WindowOptions& window = options.window;
  CLI::App app("The Vorda client.");
  // Both ends are allowed: 160 and 7680 pass, 159 is a parse error.
  const CLI::Range sides(160, 7680);
  app.add_option("--width", window.width,
                 "Width of the window; without it or --height, as much of this as the display holds, at its shape")
      ->check(sides)
      ->capture_default_str();
  app.add_option("--height", window.height, "Height of the window")->check(sides)->capture_default_str();
  app.add_flag("--full-screen", window.fullScreen, "Fill the display");
  app.add_option("--profile", options.profile, "Keep the player's files in this folder")->type_name("DIR");
  // The file has to exist when the line is parsed; the profile folder above has no such check.
  app.add_option("--server-config", options.serverConfig, "Play against the deployment that this JSON file describes")
      ->type_name("FILE")
      ->check(CLI::ExistingFile);
  app.add_flag("--dev-console", options.console,
               "Turn the log switch on: the back-quote key shows the developer's console");
  app.add_flag("--dev-overlay", options.overlay, "Show the developer's overlay of frame rate, memory and test buttons");
  app.add_option("--dev-scene", options.testScene,
                 "Load a developer's test scene beside the game: DevBundleCheck, DevDrawing, DevRoute, DevWeapons")
      ->type_name("NAME");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Help arrives here as well, as an exception of its own: exit prints it and gives 0, while a
    // real mistake gives another code.
    exitCode = app.exit(error);
    return std::nullopt;
  }
  // The game's own size is for a display that holds it; a size that the player asks for is kept as asked.
  window.fitsDisplay = app.count("--width") == 0 && app.count("--height") == 0;
  return options;
}

}  // namespace vorda
