// Walks across a home-base walk grid of 256 by 256 cells, as the chibis ask for them while they wander.
#include <benchmark/benchmark.h>

#include "home/walk/path_finding.h"

namespace vorda {
namespace {

constexpr int kSize = 256;

/// Open ground of value 1, or crossed every 32 rows by a wall with one gap at alternating ends.
Grid MakeGrid(bool walls) {
  CellTable<float> cells(kSize, std::vector<float>(kSize, 1));
  if (walls) {
    for (int y = 32; y < kSize; y += 32) {
      const int gap = (y / 32) % 2 ? kSize - 2 : 1;
      for (int x = 0; x < kSize; ++x) cells[x][y] = x == gap ? 1 : 0;
    }
  }
  return Grid(cells, "bench");
}

void AcrossTheGrid(benchmark::State& state, bool walls) {
  Grid grid = MakeGrid(walls);
  for (auto _ : state) {
    benchmark::DoNotOptimize(Pathfinding::FindPath(grid, {0, 0}, {kSize - 1, kSize - 1}));
  }
}

void BM_WalkAcrossOpenGround(benchmark::State& state) { AcrossTheGrid(state, false); }
void BM_WalkAcrossWalls(benchmark::State& state) { AcrossTheGrid(state, true); }

BENCHMARK(BM_WalkAcrossOpenGround)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkAcrossWalls)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorda
