#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

/// Prints the benchmarks as the console does, keeps their results, and afterwards lists each figure the game is held
/// to beside its aim and what this run measured.
class FigureReporter : public benchmark::ConsoleReporter {
 public:
  FigureReporter();

  void ReportRuns(const std::vector<Run>& runs) override;

  /// One line for every figure that any of the runs measured, or nothing when none did.
  void PrintFigures(std::ostream& out) const;

 private:
  std::map<std::string, Run, std::less<>> runs;
};
