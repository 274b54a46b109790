// Three heroines against ten monsters, stepped as fast as the machine allows, without drawing.
#include <benchmark/benchmark.h>

#include <vector>

#include "assets/asset_bundle_manager.h"
#include "battle/actors/control_feeder.h"
#include "battle/actors/physics_script.h"
#include "battle/actors/zaku.h"
#include "battle/engine/festra_engine.h"
#include "battle/engine/festra_res_manager.h"
#include "battle/numeric/unit.h"
#include "battle/numeric/zion.h"
#include "battle/projectiles/projectile_manager.h"
#include "battle/record/festra_core_env.h"
#include "battle/units/arado.h"
#include "battle/units/targetable.h"
#include "engine/object/global.h"
#include "engine/object/time.h"
#include "engine/scene/frame.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace vorda {
namespace {

constexpr std::string_view kAkari = "00000000-0000-0000-0001-000000000001";
constexpr std::string_view kMossSlime = "00000000-0000-0000-0002-000000001001";
constexpr double kFrame = 1.0 / 30;

/// Steps the actors as the battle engine does: heroes, then monsters.
class Field : public engine::Component {
 public:
  std::vector<Handle<Zaku>> actors;

 protected:
  void OnFrame() override {
    for (const Handle<Zaku>& actor : actors) actor->DoUpdate();
    FestraEngine::projectileMgr()->DoSomeUpdate(engine::Time::Delta());
  }
  void OnFixedStep() override {
    for (const Handle<Zaku>& actor : actors) actor->DoSomeUpdate();
    for (const Handle<Zaku>& actor : actors) actor->GetControlFeeder()->DoFixedUpdate();
  }
};

Handle<Zaku> Spawn(FestraResManager& resources, std::string_view guid, const Unit& unit, float x, CampEnum camp) {
  const Handle<GameObject> object = GameObject::Create(std::string(guid));
  object->GetTransform()->SetPosition({x, 0, 0});
  const Handle<Zaku> zaku = object->AddComponent<Zaku>();
  zaku->CreateClock();
  zaku->LoadUnit(unit, camp == CampEnum::Left ? 0 : 1, true);
  zaku->LoadCharacterConfig(resources.LoadCharacter(guid, zaku->unit().get()));
  object->AddComponent<PhysicsScript>();
  zaku->targetable = object->AddComponent<Targetable>();
  zaku->targetable->SetCampData(camp, camp == CampEnum::Left ? CampEnum::Right : CampEnum::Left, camp);
  zaku->mirror = camp == CampEnum::Left ? 1 : -1;
  zaku->pilot = object->AddComponent<Arado>();
  zaku->GameStart();
  return zaku;
}

/// One iteration is one second of battle: 30 frames and 50 fixed steps. Real time is kept 100 times over when an
/// iteration takes below 10 ms.
void ThreeHeroinesAgainstTenMonsters(benchmark::State& state) {
  const Handle<AssetBundleManager> bundles = AssetBundleManager::Instance();
  bundles->StartRoutine(bundles->InitAsync());
  while (!bundles->Inited()) engine::Frame::Step(kFrame);
  Zion::Init();
  FestraCoreEnv::Begin(1000);
  FestraEngine::SeedMersenneTwister(1000);
  FestraEngine::SeedGlobalRandom(1000);
  FestraEngine::CreateTargets();
  FestraEngine::CreateModifierCache();
  FestraEngine::CreateProjectileManager();
  const Handle<FestraResManager> resources = GameObject::Create("engine")->AddComponent<FestraResManager>();
  const Handle<Field> field = GameObject::Create("field")->AddComponent<Field>();
  for (int i = 0; i < 3; ++i)
    field->actors.push_back(Spawn(*resources, kAkari, Unit(20011, 1, 1), -2.0f * i, CampEnum::Left));
  for (int i = 0; i < 10; ++i) {
    // Strong monsters against new heroines: the fight lasts the whole run.
    field->actors.push_back(Spawn(*resources, kMossSlime, Unit(1001, 30, 0), 4 + 0.5f * i, CampEnum::Right));
  }
  for (auto _ : state) {
    for (int frame = 0; frame < 30; ++frame) engine::Frame::Step(kFrame);
  }
  // What the fight came to: the monsters' hp left, and how far the heroines walked.
  double monstersHp = 0;
  for (int i = 3; i < 13; ++i) monstersHp += field->actors[i]->unit()->hp.CurrentHP().ToFloat();
  state.counters["monsters_hp"] = monstersHp;
  state.counters["lead_x"] = field->actors[0]->GetTransform()->Position().x;
  FestraEngine::EndProjectileManager();
  FestraEngine::EndModifierCache();
  FestraCoreEnv::End();
  engine::ResetGlobals();
}
BENCHMARK(ThreeHeroinesAgainstTenMonsters)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorda
