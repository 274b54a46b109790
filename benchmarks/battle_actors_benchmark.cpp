// Three heroines against ten monsters, stepped as fast as the machine allows, without drawing.
#include <benchmark/benchmark.h>

#include "assets/asset_bundle_manager.h"
#include "battle/actors/zaku.h"
#include "battle/engine/festra_engine.h"
#include "battle/engine/festra_res_manager.h"
#include "battle/numeric/unit.h"
#include "battle/numeric/zion.h"
#include "battle/record/festra_core_env.h"
#include "engine/object/global.h"
#include "engine/scene/frame.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "tests/support/actor_field.h"

namespace vorda {
namespace {

constexpr std::string_view kAkari = "00000000-0000-0000-0001-000000000001";
constexpr std::string_view kMossSlime = "00000000-0000-0000-0002-000000001001";
constexpr double kFrame = 1.0 / 30;

/// One iteration is one second of battle: 30 frames and 50 fixed steps. Real time is kept 100 times over when an
/// iteration takes below 10 ms.
void ThreeHeroinesAgainstTenMonsters(benchmark::State& state) {
  const Handle<AssetBundleManager> bundles = AssetBundleManager::Instance();
  bundles->StartRoutine(bundles->InitAsync());
  while (!bundles->Inited()) engine::Frame::Step(kFrame);
  Zion::Init();
  FestraEngine::SeedCoreRecord(1000);
  FestraEngine::SeedMersenneTwister(1000);
  FestraEngine::SeedGlobalRandom(1000);
  FestraEngine::CreateTargets();
  const Handle<GameObject> engineObject = GameObject::Create("engine");
  // A running engine that steps nothing: it only lends the actors its modifier cache and projectiles.
  const Handle<FestraEngine> running = engineObject->AddComponent<FestraEngine>();
  running->isTest = false;
  FestraEngine::gameEngineBehaviour = running;
  running->CreateModifierCache();
  running->CreateProjectileManager();
  const Handle<FestraResManager> resources = engineObject->AddComponent<FestraResManager>();
  const Handle<test::ActorField> field = GameObject::Create("field")->AddComponent<test::ActorField>();
  for (int i = 0; i < 3; ++i) field->Spawn(*resources, kAkari, Unit(20011, 1, 1), -2.0f * i, CampEnum::Left);
  for (int i = 0; i < 10; ++i) {
    // Strong monsters against new heroines: the fight lasts the whole run.
    field->Spawn(*resources, kMossSlime, Unit(1001, 30, 0), 4 + 0.5f * i, CampEnum::Right);
  }
  for (auto _ : state) {
    for (int frame = 0; frame < 30; ++frame) engine::Frame::Step(kFrame);
  }
  // What the fight came to: the monsters' hp left, and how far the heroines walked.
  double monstersHp = 0;
  for (int i = 3; i < 13; ++i) monstersHp += field->actors[i]->unit()->hp.CurrentHP().ToFloat();
  state.counters["monsters_hp"] = monstersHp;
  state.counters["lead_x"] = field->actors[0]->GetTransform()->Position().x;
  running->EndProjectileManager();
  running->EndModifierCache();
  FestraEngine::CoreEnv.reset();
  engine::ResetGlobals();
}
BENCHMARK(ThreeHeroinesAgainstTenMonsters)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorda
