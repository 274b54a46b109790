// The figures the game is held to, each with the benchmark run that measures it. Every aim is a most: a time, a count
// or a ratio that the measured value may reach but not pass.
#include "support/figures.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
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
};

/// How far a cost that is to grow linearly may stray from a straight line.
constexpr double kLinearSlack = 1.25;

const std::vector<Figure>& Figures() {
  static const std::vector<Figure> figures = {
      {"A frame of 10,000 objects with a frame hook",
       Measure::Milliseconds,
       {"Frame/10000 objects with a hook"},
       0.5,
       "ms"},
      {"A frame of 10,000 objects without hooks",
       Measure::Milliseconds,
       {"Frame/10000 objects without hooks"},
       0.01,
       "ms"},
      {"A handle check and an action call: allocations",
       Measure::Counter,
       {"Object/handle check and action call"},
       0,
       "",
       "allocations"},
      {"1,000 sprites of one atlas: draw calls", Measure::Counter, {"ThousandSpritesListed"}, 1, "", "drawCalls"},
      {"An unchanged screen of 500 widgets: layouts",
       Measure::Counter,
       {"UiStillScreenOf500Widgets"},
       0,
       "",
       "layouts"},
      {"An unchanged screen of 500 widgets: frame and draw list",
       Measure::Milliseconds,
       {"UiStillScreenOf500Widgets"},
       0.5,
       "ms"},
      {"100 skeletons of 30 bones advance a frame", Measure::Milliseconds, {"AdvanceHundredSkeletons/0"}, 1, "ms"},
      {"100 skeletons of 30 bones advance a frame in a cross-fade",
       Measure::Milliseconds,
       {"AdvanceHundredSkeletons/1"},
       1,
       "ms"},
      {"100 skeletons in a cross-fade: allocations a frame",
       Measure::Counter,
       {"AdvanceHundredSkeletons/1"},
       0,
       "",
       "allocations"},
      {"A parsed formula against Lua running it",
       Measure::TimeRatio,
       {"FormulaEvaluation", "FormulaEvaluationInLua"},
       1,
       "x"},
      {"A formula calling a formula against Lua",
       Measure::TimeRatio,
       {"FormulaCallingFormula", "FormulaCallingFormulaInLua"},
       1,
       "x"},
      {"A parsed formula: allocations", Measure::Counter, {"FormulaEvaluation"}, 0, "", "allocations"},
      {"A formula calling a formula: allocations", Measure::Counter, {"FormulaCallingFormula"}, 0, "", "allocations"},
      {"A warm event dispatch: allocations", Measure::Counter, {"WorldEventDispatch"}, 0, "", "allocations"},
      {"A table of 100,000 rows and 20 columns loads", Measure::Milliseconds, {"TableLoad/100000"}, 150, "ms"},
      {"Table load, 25,000 to 100,000 rows: growth per row",
       Measure::GrowthPerItem,
       {"TableLoad/25000", "TableLoad/100000"},
       kLinearSlack,
       "x"},
      {"A table look-up by key: allocations", Measure::Counter, {"TableLookUp"}, 0, "", "allocations"},
      {"A snapshot with 2,000 cards decodes", Measure::Milliseconds, {"DecodeSnapshot/2000"}, 5, "ms"},
      {"Snapshot decoding, 500 to 8,000 cards: growth per card",
       Measure::GrowthPerItem,
       {"DecodeSnapshot/500", "DecodeSnapshot/8000"},
       kLinearSlack,
       "x"},
      {"Scrolling 10,000 list entries against 100",
       Measure::TimeRatio,
       {"ListScrolledByOneRow/10000", "ListScrolledByOneRow/100"},
       1.2,
       "x"},
      {"A panel of 200 objects opens", Measure::Milliseconds, {"OpenPanelOf200Objects"}, 3, "ms"},
      {"The login fill of 2,000 cards", Measure::Milliseconds, {"LoginFill/2000"}, 50, "ms"},
      {"Login fill, 500 to 8,000 cards: growth per card",
       Measure::GrowthPerItem,
       {"LoginFill/500", "LoginFill/8000"},
       kLinearSlack,
       "x"},
      {"Process start to a usable login panel", Measure::Milliseconds, {"StartToLoginPanel/iterations:5"}, 500, "ms"},
      {"3 heroines against 10 monsters, a second of battle (engine)",
       Measure::Milliseconds,
       {"FightThreeHeroinesAgainstTenMonsters/iterations:20"},
       10,
       "ms"},
      {"3 heroines against 10 monsters, a second of battle (actors)",
       Measure::Milliseconds,
       {"ThreeHeroinesAgainstTenMonsters/iterations:20"},
       10,
       "ms"},
      {"A boss wave frame with HUD and effects, 99th percentile",
       Measure::Counter,
       {"BossWaveFrame/iterations:300"},
       2,
       "ms",
       "p99_ms"},
      {"A boss wave frame: draw calls", Measure::Counter, {"BossWaveFrame/iterations:300"}, 60, "", "drawCalls"},
      {"A walk across an open 256x256 grid", Measure::Milliseconds, {"BM_WalkAcrossOpenGround"}, 2, "ms"},
      {"A frame of the base with 20 chibis", Measure::Milliseconds, {"TwentyChibisWalking"}, 1, "ms"},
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
    const std::string aim = "<= " + WithUnit(figure.aim, figure.unit);
    std::string outcome;
    if (std::ranges::find(found, nullptr) != found.end()) {
      outcome = "not all of its benchmarks ran";
    } else if (const auto failed = std::ranges::find_if(found, [](const Run* run) { return run->error_occurred; });
               failed != found.end()) {
      outcome = "error: " + (*failed)->error_message;
    } else {
      const double value = Reading(figure, found);
      outcome = fmt::format("{:<12}{}", std::isnan(value) ? "none" : WithUnit(value, figure.unit),
                            value <= figure.aim ? "met" : "MISSED");
    }
    lines.push_back(fmt::format("{:<62}{:<12}{}", figure.what, aim, outcome));
  }
  if (lines.empty()) return;
  out << "\n" << fmt::format("{:<62}{:<12}{:<12}{}", "Figure", "Aim", "Measured", "") << "\n";
  out << std::string(90, '-') << "\n";
  for (const std::string& line : lines) out << line << "\n";
}
