/*
 * Runs the registered benchmarks through one reporter, then prints its figures; an unrecognised
 * argument ends the process with 1 beforehand.
 */
#include <benchmark/benchmark.h>

#include <iostream>

#include "engine/object/global.h"
#include "support/figures.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  FigureReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintFigures(std::cout);
  engine::ResetGlobals();
}
