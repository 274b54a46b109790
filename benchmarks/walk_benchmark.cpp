// Walks across a home-base walk grid of 256 by 256 cells, as the chibis ask for them while they wander.
#include <benchmark/benchmark.h>

#include "assets/asset_bundle_manager.h"
#include "engine/object/global.h"
#include "engine/scene/frame.h"
#include "home/chibi/sd_agent.h"
#include "home/hub/hon_jin_god.h"
#include "home/walk/path_finding.h"
#include "home/walk/wow.h"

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

/// One frame of the courtyard with 20 heroines wandering it under their trees: paths, walking, sorting, animation. The
/// aim is 1 ms. Nothing is drawn.
void TwentyChibisWalking(benchmark::State& state) {
  constexpr double kFrame = 1.0 / 30;
  const Handle<AssetBundleManager> bundles = AssetBundleManager::Instance();
  bundles->StartRoutine(bundles->InitAsync());
  while (!bundles->Inited()) engine::Frame::Step(kFrame);
  WoW::Create();
  WoW::Genesis(GameObject::Create("hub")->GetTransform());
  WoW::RealLoadMahatten(HonJinTopology::honjin);
  const Handle<HonJinGod> god = HonJinGod::Instance();
  const int walkers[] = {101, 201, 301, 501, 601, 701};
  std::vector<Handle<SDAgent>> chibis;
  for (int i = 0; i < 20; ++i) {
    std::string errcode;
    const Handle<SDAgent> chibi = god->LoadShinjuku(walkers[i % 6], HonJinTopology::honjin, errcode);
    if (!chibi) return state.SkipWithError(errcode.c_str());
    chibi->Birth();
    chibis.push_back(chibi);
  }
  // Past the first paths and rests.
  for (int frame = 0; frame < 300; ++frame) engine::Frame::Step(kFrame);
  std::vector<Vector3> before;
  for (const Handle<SDAgent>& chibi : chibis) before.push_back(chibi->GetTransform()->Position());
  for (auto _ : state) engine::Frame::Step(kFrame);
  // How many walked while they were timed.
  int moved = 0;
  for (size_t i = 0; i < chibis.size(); ++i) moved += chibis[i]->GetTransform()->Position() != before[i];
  state.counters["moved"] = moved;
  engine::ResetGlobals();
}
BENCHMARK(TwentyChibisWalking)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorda
