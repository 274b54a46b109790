// The figures of a game played as a player would, on the soak's tour of the modes: the first opening of each panel from
// its bundle, the switches of scenes, and the memory that the tour leaves with the renderer on. The tour is played in a
// process of its own, so that the benchmarks run before it leave nothing in its memory.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/io/file.h"
#include "engine/io/folders.h"
#include "engine/io/json.h"
#include "journeys/runner/detail/play_session.h"
#include "script/binding/lua_env.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

namespace fs = std::filesystem;

constexpr int kSlowestListed = 5;

/// The frames in which panels were first seen open, by the processor time that each took, and the page faults of each.
/// Panels that first opened in the same frame share it.
class FirstOpenings {
 public:
  struct Opening {
    std::string panels;
    double milliseconds;
    long pageFaults;
  };

  void AfterFrame(const test::FrameCost& cost) {
    const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
    if (!ui) return;
    std::vector<std::string> opened;
    for (const Handle<ICBPanel> panel : ui->GetActivePanels()) {
      if (seen.insert(panel->Name()).second) opened.push_back(panel->Name());
    }
    if (!opened.empty()) {
      openings.push_back({fmt::format("{}", fmt::join(opened, " + ")), cost.milliseconds, cost.pageFaults});
    }
  }

  /// The slowest first.
  std::vector<Opening> Slowest(int count) const {
    std::vector<Opening> slowest = openings;
    std::ranges::stable_sort(slowest, std::ranges::greater(), &Opening::milliseconds);
    slowest.resize(std::min<size_t>(slowest.size(), count));
    return slowest;
  }

  int PanelCount() const { return static_cast<int>(seen.size()); }

 private:
  std::set<std::string> seen;
  std::vector<Opening> openings;
};

double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

/// A veteran signs in, goes to the hub and takes the tour, whose stops are pictured and whose switches of scenes are
/// timed by the processor time of the game's frames from the tap to the scene shown; the slowest switch into each
/// scene counts. The switch into the hub is also timed from the sign-in.
constexpr char kTour[] = R"(
local game = require("journey")
local tour = require("tour")
local switches = {}
local function timed(action)
  local before = vorda.Journey.GameMilliseconds()
  action()
  return vorda.Journey.GameMilliseconds() - before
end
local function switched(scene, cost) switches[scene] = math.max(switches[scene] or 0, cost) end
game.log_in("veteran")
switched("hub", timed(game.go_home))
tour.play(game, {arrived = function(stop) game.shot(stop) end, timed = timed, switched = switched})
game.advance(1)
game.shot("hub")
return switches
)";

/// The device frees the copy of a picture that has not been drawn for ten seconds, so the pictures of the tour's last
/// stop are gone from it once the hub has stood a little longer than that.
constexpr char kSettle[] = R"(
local game = require("journey")
game.advance(11)
game.shot("hub_settled")
)";

/// Set in the process that plays the tour: the file that it writes its figures into.
constexpr char kFiguresFile[] = "VORDA_TOUR_FIGURES";

/// The client and the stand-in as a journey plays them, drawn as its pictures are, on the tour of the modes: every
/// panel's first opening, from its bundle, is the frame in which it is first seen open, which includes the tap or the
/// scene load that opened it; the slowest five are listed with their page faults, and named in the label. Then the
/// resident memory with the renderer on, a second after the tour is back at the hub, and again once the hub has stood
/// for the time that the device keeps the copies of pictures no longer drawn. Gives the counters by name, and the
/// label.
engine::Data PlayTour() {
  const std::string shots = fs::temp_directory_path() / fmt::format("vorda-bench-tour-{}", getpid());
  engine::Data counters;
  std::vector<std::string> names;
  {
    FirstOpenings openings;
    test::PlaySession session(shots);
    session.onGameFrame = [&](const test::FrameCost& cost) { openings.AfterFrame(cost); };
    // The journeys' helpers, in a Lua state of their own, as vorda-journey gives them.
    LuaEnv lua;
    lua.AddLoader([](const std::string& name) -> std::optional<std::string> {
      const fs::path file = fs::path(engine::Folders::Package()).parent_path() / (name + ".lua");
      if (!fs::exists(file)) return std::nullopt;
      return engine::File::ReadAllText(file);
    });
    const LuaTable switches = lua.DoString(kTour, "tour").at(0).Get<LuaTable>();
    for (const std::string scene : {"hub", "battle", "outing", "spa", "dojo"}) {
      counters.Set(scene + "_ms", switches.TryGet<double>(scene).value_or(-1));
    }
    counters.Set("resident_last_stop_mb", ResidentMegabytes());
    lua.DoString(kSettle, "settle");
    counters.Set("resident_mb", ResidentMegabytes());
    counters.Set("panels", openings.PanelCount());
    for (const FirstOpenings::Opening& opening : openings.Slowest(kSlowestListed)) {
      names.push_back(opening.panels);
      counters.Set(fmt::format("place{}_ms", names.size()), opening.milliseconds);
      counters.Set(fmt::format("place{}_faults", names.size()), opening.pageFaults);
    }
  }
  engine::Directory::Delete(shots);
  engine::Data figures;
  figures.Set("counters", std::move(counters));
  figures.Set("label", fmt::format("{}", fmt::join(names, ",")));
  return figures;
}

/// Starts this program again with the arguments, the variable added to its environment and its output dropped, and
/// gives how it ended, as `waitpid` tells it.
int RunAgain(const std::vector<std::string>& arguments, const std::string& variable) {
  const std::string program = fs::read_symlink("/proc/self/exe");
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> environment;
  for (char** entry = environ; *entry; ++entry) environment.push_back(*entry);
  environment.push_back(const_cast<char*>(variable.c_str()));
  environment.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int failed = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environment.data());
  posix_spawn_file_actions_destroy(&actions);
  int status = -1;
  if (!failed) waitpid(child, &status, 0);
  return status;
}

/// The tour in a process of its own, this program started again for this benchmark alone, so that its memory is the
/// game's and not that of the benchmarks that ran before it in this one. Null where that process failed.
std::optional<engine::Data> PlayTourApart() {
  const std::string file = fs::temp_directory_path() / fmt::format("vorda-bench-tour-{}.json", getpid());
  engine::File::Delete(file);
  const int status = RunAgain({"--benchmark_filter=^TourOfTheModes/"}, fmt::format("{}={}", kFiguresFile, file));
  std::optional<engine::Data> figures;
  if (status == 0 && engine::File::Exists(file)) figures = engine::Json::Parse(engine::File::ReadAllText(file));
  engine::File::Delete(file);
  return figures;
}

void TourOfTheModes(benchmark::State& state) {
  const char* const figuresFile = std::getenv(kFiguresFile);
  for (auto _ : state) {
    std::optional<engine::Data> figures = figuresFile ? PlayTour() : PlayTourApart();
    if (!figures) {
      state.SkipWithError("the tour's own process ended without its figures");
      break;
    }
    if (figuresFile) engine::File::WriteAllText(figuresFile, engine::Json::Write(*figures));
    for (const auto& [name, value] : (*figures)["counters"].AsMap()) state.counters[name] = value.AsNumber();
    state.SetLabel((*figures)["label"].AsString());
  }
}
BENCHMARK(TourOfTheModes)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorda
