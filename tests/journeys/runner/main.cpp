/*
 * Runs one Lua journey inside a play session and turns its outcome into the exit code. Any
 * standard exception, from the script or from the closing steps after it, ends in a report on
 * stderr while session and Lua environment are still alive.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>

#include "engine/io/file.h"
#include "engine/io/folders.h"
#include "journeys/runner/detail/play_session.h"
#include "script/binding/lua_env.h"

namespace {

namespace fs = std::filesystem;

/// A journey requires "journey", which the build puts beside the package, and modules that lie beside itself.
std::optional<std::string> FindModule(const fs::path& journey, const std::string& name) {
  // The package's parent folder is searched first, so a module there hides one of the same name
  // beside the journey.
  for (const fs::path& folder : {fs::path(engine::Folders::Package()).parent_path(), journey.parent_path()}) {
    if (const fs::path file = folder / (name + ".lua"); fs::exists(file)) return engine::File::ReadAllText(file);
  }
  return std::nullopt;
}

void ReportFailure(const fs::path& journey, const std::string& shotsFolder, vorda::LuaEnv& lua, const char* reason) {
  // Printed before anything that can fail itself, so the reason is not lost with the details
  // below.
  fmt::print(stderr, "FAILED {}\n{}\n", journey.string(), reason);
  engine::Guarded("Describing the failure", [&] {
    const auto whereabouts = lua.DoString("return require('journey').whereabouts()", "report");
    fmt::print(stderr, "{}\n", whereabouts.at(0).Get<std::string>());
    // The suffix joins the finished path: without a shots folder, "a/login.lua" gives
    // "failed_journeys/login_failed.png" under the working directory.
    const fs::path picture = fs::absolute(shotsFolder.empty() ? "failed_journeys" : shotsFolder) / journey.stem() +=
        "_failed.png";
    test::PlaySession::SavePicture(picture);
    fmt::print(stderr, "Picture: {}\n", picture.string());
  });
}

bool Play(const fs::path& journey, const std::string& shotsFolder) {
  // Declared before the Lua environment, so it is destroyed after it.
  test::PlaySession session(shotsFolder);
  // Not the game's environment: this one outlasts a restart.
  vorda::LuaEnv lua;
  lua.AddLoader([&](const std::string& name) { return FindModule(journey, name); });
  try {
    lua.DoString(engine::File::ReadAllText(journey), journey.filename());
    // Inside the try, so an error that surfaces only after the script's last line still fails the
    // journey.
    session.Step();
    session.Finish();
    return true;
  } catch (const std::exception& error) {
    ReportFailure(journey, shotsFolder, lua, error.what());
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string journey;
  std::string shotsFolder;
  CLI::App app("Plays the real client against the stand-in server, as a Lua file describes. See docs/testing.md.");
  app.add_option("file", journey, "The journey")->required()->check(CLI::ExistingFile);
  app.add_option("--shots", shotsFolder, "Save the journey's pictures in this folder")->type_name("DIR");
  CLI11_PARSE(app, argc, argv);

  return Play(journey, shotsFolder) ? EXIT_SUCCESS : EXIT_FAILURE;
}
