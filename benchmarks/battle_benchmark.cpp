#include <benchmark/benchmark.h>

#include "assets/asset_bundle_manager.h"
#include "battle/engine/festra_debug.h"
#include "battle/engine/festra_engine.h"
#include "battle/engine/festra_res_manager.h"
#include "engine/clock/timeline.h"
#include "engine/scene/frame.h"
#include "engine/scene/game_object.h"

namespace vorda {
namespace {

constexpr double kFrame = 1.0 / 30;
constexpr int kFramesPerSecond = 30;

/// The test battle with three heroines and ten monsters, set up and started.
Handle<FestraEngine> StartTenMonsterBattle() {
  const Handle<GameObject> object = GameObject::Create("FestraEngine");
  object->AddComponent<engine::Timeline>();
  object->AddComponent<FestraResManager>();
  const Handle<FestraDebug> debug = object->AddComponent<FestraDebug>();
  debug->heroList = {20011, 20021, 20011};
  debug->heroLevels = {10, 10, 8};
  debug->heroRanks = {1, 1, 1};
  debug->enemyList = {1001, 1002, 1001, 1002, 1001, 1002, 1001, 1002, 1001, 2001};
  const Handle<FestraEngine> engine = object->AddComponent<FestraEngine>();
  while (!engine->gameLoaded()) engine::Frame::Step(kFrame);
  return engine;
}

/// One second of battle, frames and fixed steps, without drawing. The aim is 100 times real time: 10 ms a second.
void FightThreeHeroinesAgainstTenMonsters(benchmark::State& state) {
  const Handle<AssetBundleManager> bundles = AssetBundleManager::Instance();
  bundles->StartRoutine(bundles->InitAsync());
  while (!bundles->Inited()) engine::Frame::Step(0.02);
  const Handle<FestraEngine> engine = StartTenMonsterBattle();

  for (auto _ : state) {
    for (int i = 0; i < kFramesPerSecond; ++i) engine::Frame::Step(kFrame);
  }
  state.counters["left_monsters"] = engine->GetLeftMonsters();
  state.counters["times_real_time"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  engine::Destroy(engine->GetGameObject());
  engine::Frame::Step(kFrame);
}
BENCHMARK(FightThreeHeroinesAgainstTenMonsters)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorda
