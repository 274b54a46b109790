// What the login spends on the design tables of the sample content.
#include <benchmark/benchmark.h>

#include "assets/asset_bundle_manager.h"
#include "design/game_design.h"
#include "engine/object/global.h"
#include "engine/scene/frame.h"

namespace vorda {
namespace {

/// Every registered class reads its rows, from tables that are already in memory.
void FillAllSampleTables(benchmark::State& state) {
  const Handle<AssetBundleManager> bundles = AssetBundleManager::Instance();
  bundles->StartRoutine(bundles->InitAsync());
  while (!bundles->Inited()) engine::Frame::Step(0.02);
  GameDesign::Init();
  for (auto _ : state) GameDesign::Reinit();
  engine::ResetGlobals();
}
// The rows of every load are kept, so the number of loads is bounded.
BENCHMARK(FillAllSampleTables)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorda
