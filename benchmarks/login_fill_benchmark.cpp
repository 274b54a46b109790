#include <benchmark/benchmark.h>

#include "assets/asset_bundle_manager.h"
#include "engine/scene/frame.h"
#include "net/records/snapshot_records.h"
#include "player/player_resources.h"

namespace vorda {
namespace {

/// Cards with four skills each, and a weapon on every fourth.
Game::PlayerWrap Collector(int cards) {
  Game::PlayerWrap player{.Level = 30};
  player.Heros.HeroDatas = {{.HeroID = 1, .WarriorRoad = {1, 2}}};
  for (int uid = 1; uid <= cards; ++uid) {
    player.Cards.push_back({.CardID = 20012, .CardUID = uid, .CardLevel = 1 + uid % 30, .CardStar = 1 + uid % 6});
    player.Cards.back().CardSkill.resize(4);
    if (uid % 4 != 0) continue;
    player.Cards.back().CardEquip = {uid};
    player.Equips.push_back({.EquipID = 40022, .EquipUID = uid, .EquipLevel = 5, .CardUID = uid});
  }
  return player;
}

/// The budget is 50 ms for 2,000 cards, growing linearly. Each fill also frees the one before, as a reconnect does.
void LoginFill(benchmark::State& state) {
  const Handle<AssetBundleManager> bundles = AssetBundleManager::Instance();
  bundles->StartRoutine(bundles->InitAsync());
  while (!bundles->Inited()) engine::Frame::Step(0.02);
  const Game::PlayerWrap player = Collector(state.range(0));
  PlayerResources::Instance()->Init(player);

  for (auto _ : state) PlayerResources::Instance()->Init(player);
  state.SetComplexityN(state.range(0));
  engine::ResetGlobals();
}
BENCHMARK(LoginFill)->Arg(500)->Arg(2000)->Arg(8000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorda
