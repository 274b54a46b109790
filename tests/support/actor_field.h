// Actors of the sample content on a field of their own, without a stage: for the tests and benchmarks of actors.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/actors/control_feeder.h"
#include "battle/actors/physics_script.h"
#include "battle/actors/zaku.h"
#include "battle/engine/festra_engine.h"
#include "battle/engine/festra_res_manager.h"
#include "battle/numeric/unit.h"
#include "battle/projectiles/projectile_manager.h"
#include "battle/units/arado.h"
#include "battle/units/targetable.h"
#include "engine/object/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace test {

/// Steps its actors as the battle engine does: frame updates, then fixed steps, heroes first.
class ActorField : public engine::Component {
 public:
  using Zaku = vorda::Zaku;

  /// An actor of the character `guid` with a pilot of its own, standing at `x` on the side of `camp`, started and
  /// stepped from then on.
  engine::Handle<Zaku> Spawn(vorda::FestraResManager& resources, std::string_view guid, const vorda::Unit& unit,
                             float x, vorda::CampEnum camp) {
    using vorda::CampEnum;
    const engine::Handle<engine::GameObject> object = engine::GameObject::Create(std::string(guid));
    object->GetTransform()->SetPosition({x, 0, 0});
    const engine::Handle<Zaku> zaku = object->AddComponent<Zaku>();
    zaku->CreateClock();
    zaku->LoadUnit(unit, camp == CampEnum::Left ? 0 : 1, true);
    zaku->LoadCharacterConfig(resources.LoadCharacter(guid, zaku->unit().get()));
    object->AddComponent<vorda::PhysicsScript>();
    zaku->targetable = object->AddComponent<vorda::Targetable>();
    const CampEnum foe = camp == CampEnum::Left ? CampEnum::Right : CampEnum::Left;
    zaku->targetable->SetCampData(camp, foe, camp);
    zaku->mirror = camp == CampEnum::Left ? 1 : -1;
    zaku->pilot = object->AddComponent<vorda::Arado>();
    zaku->GameStart();
    actors.push_back(zaku);
    return zaku;
  }

  std::vector<engine::Handle<Zaku>> actors;

 protected:
  void OnFrame() override {
    for (const engine::Handle<Zaku>& actor : actors) actor->DoUpdate();
    vorda::FestraEngine::gameEngineBehaviour->projectileMgr->DoSomeUpdate(engine::Time::Delta());
  }
  void OnFixedStep() override {
    for (const engine::Handle<Zaku>& actor : actors) actor->DoSomeUpdate();
    for (const engine::Handle<Zaku>& actor : actors) actor->ControlFeeder()->DoFixedUpdate();
  }
};

}  // namespace test
