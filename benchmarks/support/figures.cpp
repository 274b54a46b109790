// The figures the game is held to, each with the benchmark run that measures it. Every aim is a most: a time, a count
// or a ratio that the measured value may reach but not pass; a part shown beside a figure, to say what makes it up, has
// none.
#include "support/figures.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <ranges>
#include <string_view>

namespace {

using Run = benchmark::BenchmarkReporter::Run;

enum class Measure {
  /// Processor time of an iteration of the first run.
  Milliseconds,
  /// The first run's counter of that name.
  Counter,
  /// How many times the second run's processor time the first run's is.
  TimeRatio,
  /// How many times the time per item of the first, smaller run the second run's time per item is: 1 for a cost
  /// that grows linearly with the items.
  GrowthPerItem,
};

struct Figure {
  std::string_view what;
  Measure measure = Measure::Milliseconds;
  std::vector<std::string_view> runs;
  double aim = 0;
  std::string_view unit;
  std::string_view counter;
  /// Where the run's label is a list of names, the figure is of the one at this place, which it names.
  int labelItem = -1;
};

/// How far a cost that is to grow linearly may stray from a straight line, from the figure's size to four times as
/// many items. Below the figure's size the items fit in the caches, and cost less each.
constexpr double kLinearSlack = 1.25;

Figure Time(std::string_view what, std::string_view run, double milliseconds) {
  return {what, Measure::Milliseconds, {run}, milliseconds, "ms"};
}

Figure Count(std::string_view what, std::string_view run, std::string_view counter, double most = 0,
             std::string_view unit = "") {
  return {what, Measure::Counter, {run}, most, unit, counter};
}

/// A counter shown for what it tells of a figure beside it, held to no aim of its own.
Figure Shown(std::string_view what, std::string_view run, std::string_view counter, std::string_view unit = "") {
  return Count(what, run, counter, std::nan(""), unit);
}

/// The place-th slowest of a list, which the run measured as the counter `place<N>_ms` and named in its label.
Figure Slowest(std::string_view what, std::string_view run, int place, double milliseconds) {
  static constexpr std::string_view kCounters[] = {"place1_ms", "place2_ms", "place3_ms", "place4_ms", "place5_ms"};
  return {what, Measure::Counter, {run}, milliseconds, "ms", kCounters[place - 1], place - 1};
}

Figure Ratio(std::string_view what, std::string_view run, std::string_view against, double most) {
  return {what, Measure::TimeRatio, {run, against}, most, "x"};
}

Figure Growth(std::string_view what, std::string_view smaller, std::string_view larger) {
  return {what, Measure::GrowthPerItem, {smaller, larger}, kLinearSlack, "x"};
}

constexpr std::string_view kTour = "TourOfTheModes/iterations:1";
constexpr std::string_view kStartAsWaited = "StartToLoginPanelOnTheWallClock/iterations:1";

const std::vector<Figure>& Figures() {
  static const std::vector<Figure> figures = {
      Time("A frame of 10,000 objects with a frame hook", "Frame/10000 objects with a hook", 0.5),
      Time("A frame of 10,000 objects without hooks", "Frame/10000 objects without hooks", 0.01),
      Count("A handle check and an action call: allocations", "Object/handle check and action call", "allocations"),
      Count("1,000 sprites of one atlas: draw calls", "ThousandSpritesListed", "drawCalls", 1),
      Count("An unchanged screen of 500 widgets: layouts", "UiStillScreenOf500Widgets", "layouts"),
      Time("An unchanged screen of 500 widgets: frame and draw list", "UiStillScreenOf500Widgets", 0.5),
      Time("100 skeletons of 30 bones advance a frame", "AdvanceHundredSkeletons/0", 1),
      Time("100 skeletons of 30 bones advance a frame in a cross-fade", "AdvanceHundredSkeletons/1", 1),
      Count("100 skeletons in a cross-fade: allocations a frame", "AdvanceHundredSkeletons/1", "allocations"),
      Ratio("A parsed formula against Lua running it", "FormulaEvaluation", "FormulaEvaluationInLua", 1),
      Ratio("A formula calling a formula against Lua", "FormulaCallingFormula", "FormulaCallingFormulaInLua", 1),
      Count("A parsed formula: allocations", "FormulaEvaluation", "allocations"),
      Count("A formula calling a formula: allocations", "FormulaCallingFormula", "allocations"),
      Count("A warm event dispatch: allocations", "WorldEventDispatch", "allocations"),
      Time("A table of 100,000 rows and 20 columns loads", "TableLoad/100000", 150),
      Growth("Table load, 25,000 to 100,000 rows: growth per row", "TableLoad/25000", "TableLoad/100000"),
      Count("A table look-up by key: allocations", "TableLookUp", "allocations"),
      Time("A snapshot with 2,000 cards decodes", "DecodeSnapshot/2000", 5),
      Growth("Snapshot decoding, 2,000 to 8,000 cards: growth per card", "DecodeSnapshot/2000", "DecodeSnapshot/8000"),
      Ratio("Scrolling 10,000 list entries against 100", "ListScrolledByOneRow/10000", "ListScrolledByOneRow/100", 1.2),
      Time("A panel of 200 objects opens", "OpenPanelOf200Objects", 3),
      Time("The login fill of 2,000 cards", "LoginFill/2000", 50),
      Growth("Login fill, 2,000 to 8,000 cards: growth per card", "LoginFill/2000", "LoginFill/8000"),
      Time("Process start to a usable login panel", "StartToLoginPanel/iterations:5", 500),
      Shown("The same on the wall clock, in a window: what a player waits", kStartAsWaited, "wall_s", "s"),
      Shown("  of it, the splash's fades, until the start-up scene", kStartAsWaited, "splash_s", "s"),
      Shown("  of it, the login's tables", kStartAsWaited, "tables_s", "s"),
      Shown("  the frames of the tables, one a frame", kStartAsWaited, "table_frames"),
      Shown("  what those frames take at the target frame rate", kStartAsWaited, "tables_paced_s", "s"),
      Shown("  what the code adds to the splash and the tables' frames", kStartAsWaited, "added_s", "s"),
      Shown("  the game's own work in all of it, mostly within the frames' pace", kStartAsWaited, "code_s", "s"),
      Time("3 heroines against 10 monsters, a second of battle (engine)",
           "FightThreeHeroinesAgainstTenMonsters/iterations:20", 10),
      Time("3 heroines against 10 monsters, a second of battle (actors)",
           "ThreeHeroinesAgainstTenMonsters/iterations:20", 10),
      Count("A boss wave frame with HUD and effects, 99th percentile", "BossWaveFrame/iterations:300", "p99_ms", 2,
            "ms"),
      Count("A boss wave frame: draw calls", "BossWaveFrame/iterations:300", "drawCalls", 60),
      Time("A walk across an open 256x256 grid", "BM_WalkAcrossOpenGround", 2),
      Time("A frame of the base with 20 chibis", "TwentyChibisWalking", 1),
      Slowest("A panel opened from its bundle, the slowest", kTour, 1, 8),
      Slowest("A panel opened from its bundle, the 2nd slowest", kTour, 2, 8),
      Slowest("A panel opened from its bundle, the 3rd slowest", kTour, 3, 8),
      Slowest("A panel opened from its bundle, the 4th slowest", kTour, 4, 8),
      Slowest("A panel opened from its bundle, the 5th slowest", kTour, 5, 8),
      Count("The switch to the hub's scene, the slowest of the tour", kTour, "hub_ms", 100, "ms"),
      Count("The switch to a battle's scene", kTour, "battle_ms", 100, "ms"),
      Count("The switch to the outing's scene", kTour, "outing_ms", 100, "ms"),
      Count("The switch to the hot spring's scene", kTour, "spa_ms", 100, "ms"),
      Count("The switch to the dojo's scene", kTour, "dojo_ms", 100, "ms"),
      Count("Resident memory with the renderer after the tour, the hub settled", kTour, "resident_mb", 250, "MB"),
      Count("The same, a second after the tour's last stop", kTour, "resident_last_stop_mb", 250, "MB"),
  };
  return figures;
}

double CpuMilliseconds(const Run& run) {
  return run.GetAdjustedCPUTime() * 1e3 / benchmark::GetTimeUnitMultiplier(run.time_unit);
}

double Reading(const Figure& figure, const std::vector<const Run*>& runs) {
  switch (figure.measure) {
    case Measure::Milliseconds: return CpuMilliseconds(*runs[0]);
    case Measure::Counter: {
      const auto counter = runs[0]->counters.find(std::string(figure.counter));
      return counter == runs[0]->counters.end() ? std::nan("") : counter->second.value;
    }
    case Measure::TimeRatio: return CpuMilliseconds(*runs[0]) / CpuMilliseconds(*runs[1]);
    case Measure::GrowthPerItem:
      return (CpuMilliseconds(*runs[1]) / static_cast<double>(runs[1]->complexity_n)) /
             (CpuMilliseconds(*runs[0]) / static_cast<double>(runs[0]->complexity_n));
  }
  return std::nan("");
}

/// What the figure is of, with the name that the run gave it.
std::string Named(const Figure& figure, const Run& run) {
  if (figure.labelItem < 0) return std::string(figure.what);
  int item = 0;
  for (const auto name : std::views::split(run.report_label, ',')) {
    if (item++ == figure.labelItem) return fmt::format("{}: {}", figure.what, std::string(name.begin(), name.end()));
  }
  return std::string(figure.what);
}

std::string WithUnit(double value, std::string_view unit) {
  if (unit == "x") return fmt::format("{:.2f}x", value);
  return unit.empty() ? fmt::format("{:.3g}", value) : fmt::format("{:.3g} {}", value, unit);
}

}  // namespace

// In colour on a terminal only, as the library's own reporter does by default.
FigureReporter::FigureReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}

void FigureReporter::ReportRuns(const std::vector<Run>& reports) {
  ConsoleReporter::ReportRuns(reports);
  for (const Run& run : reports) runs.insert_or_assign(run.benchmark_name(), run);
}

void FigureReporter::PrintFigures(std::ostream& out) const {
  // With repetitions, a figure reads their median.
  const auto find = [&](std::string_view name) -> const Run* {
    for (const std::string& key : {fmt::format("{}_median", name), std::string(name)}) {
      if (const auto run = runs.find(key); run != runs.end()) return &run->second;
    }
    return nullptr;
  };
  std::vector<std::string> lines;
  for (const Figure& figure : Figures()) {
    std::vector<const Run*> found;
    for (const std::string_view name : figure.runs) found.push_back(find(name));
    if (std::ranges::none_of(found, [](const Run* run) { return run; })) continue;
    const bool held = !std::isnan(figure.aim);
    const std::string aim = held ? "<= " + WithUnit(figure.aim, figure.unit) : "-";
    std::string outcome;
    if (std::ranges::find(found, nullptr) != found.end()) {
      outcome = "not all of its benchmarks ran";
    } else if (const auto failed = std::ranges::find_if(found, [](const Run* run) { return run->error_occurred; });
               failed != found.end()) {
      outcome = "error: " + (*failed)->error_message;
    } else {
      const double value = Reading(figure, found);
      outcome = fmt::format("{:<12}{}", std::isnan(value) ? "none" : WithUnit(value, figure.unit),
                            !held                 ? ""
                            : value <= figure.aim ? "met"
                                                  : "MISSED");
    }
    lines.push_back(
        fmt::format("{:<80}{:<12}{}", found[0] ? Named(figure, *found[0]) : std::string(figure.what), aim, outcome));
  }
  if (lines.empty()) return;
  out << "\n" << fmt::format("{:<80}{:<12}{:<12}{}", "Figure", "Aim", "Measured", "") << "\n";
  out << std::string(108, '-') << "\n";
  for (const std::string& line : lines) out << line << "\n";
}
