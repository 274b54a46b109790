#include "battle/engine/festra_engine.h"

#include <map>
#include <optional>

#include "battle/content/global_config.h"
#include "battle/projectiles/projectile_manager.h"
#include "battle/units/modifier.h"
#include "battle/units/target.h"
#include "battle/units/targetable.h"
#include "core/math/mersenne_twister.h"
#include "engine/clock/timeline.h"
#include "engine/object/global.h"
#include "engine/object/time.h"

namespace vorda {

namespace {
struct EngineState {
  Handle<GlobalConfig> config;
  engine::Owned<GlobalConfig> defaults = engine::MakeOwned<GlobalConfig>();
  MersenneTwister mersenneTwister{0};
  MersenneTwister globalRandom{0};
  Handle<engine::Timeline> mainTimeLine;
  std::optional<std::map<CampEnum, Target>> targets;
  std::unique_ptr<ModifierCacheManager> modifierCache;
  std::unique_ptr<ProjectileManager> projectiles;
};

constexpr CampEnum kCamps[] = {CampEnum::Left, CampEnum::Right};

EngineState& State() { return engine::Global<EngineState>(); }
}  // namespace

GlobalConfig& FestraEngine::config() {
  EngineState& state = State();
  return state.config ? *state.config : *state.defaults;
}

void FestraEngine::SetConfig(Handle<GlobalConfig> value) { State().config = value; }

MersenneTwister& FestraEngine::mersenneTwister() { return State().mersenneTwister; }

void FestraEngine::SeedMersenneTwister(int seed) { State().mersenneTwister = MersenneTwister(seed); }

int FestraEngine::RandomRange(int min, int max) {
  if (max <= min) return min;
  return min + static_cast<int>(State().globalRandom.NextUInt32(static_cast<uint32_t>(max - min)));
}

float FestraEngine::RandomRange(float min, float max) {
  const auto unit = static_cast<float>(static_cast<double>(State().globalRandom.NextUInt32()) / 4294967296.0);
  return min + (max - min) * unit;
}

void FestraEngine::SeedGlobalRandom(int seed) { State().globalRandom = MersenneTwister(seed); }

Handle<engine::Timeline> FestraEngine::mainTimeLine() { return State().mainTimeLine; }

void FestraEngine::SetMainTimeLine(Handle<engine::Timeline> value) { State().mainTimeLine = value; }

float FestraEngine::MainDelta() {
  const Handle<engine::Timeline> timeline = State().mainTimeLine;
  return timeline ? timeline->DeltaTime() : engine::Time::Delta();
}

}  // namespace vorda

namespace vorda {

void FestraEngine::CreateTargets() {
  auto& targets = State().targets;
  targets.emplace();
  for (CampEnum camp : kCamps) (*targets)[camp];
}

void FestraEngine::ClearTargets() { State().targets.reset(); }

void FestraEngine::RegisterTarget(Handle<Targetable> target) {
  if (!State().targets) return;
  for (CampEnum camp : kCamps) (*State().targets)[camp].Register(target, camp);
}

void FestraEngine::UnregisterTarget(Handle<Targetable> target) {
  if (!State().targets) return;
  for (CampEnum camp : kCamps) (*State().targets)[camp].Unregister(target);
}

std::vector<Handle<Targetable>> FestraEngine::GetPotentialTargets(CampEnum camp) {
  Target* target = GetTarget(camp);
  return target ? target->foes.ToVector() : std::vector<Handle<Targetable>>{};
}

Target* FestraEngine::GetTarget(CampEnum camp) {
  auto& targets = State().targets;
  if (!targets) return nullptr;
  const auto found = targets->find(camp);
  return found == targets->end() ? nullptr : &found->second;
}

}  // namespace vorda

namespace vorda {

void FestraEngine::CreateModifierCache() { State().modifierCache = std::make_unique<ModifierCacheManager>(); }

void FestraEngine::EndModifierCache() {
  if (const auto& cache = State().modifierCache) cache->EndBattle();
  State().modifierCache.reset();
}

Handle<Modifier> FestraEngine::GetModifier(Handle<Modifier> modifierTemplate) {
  const auto& cache = State().modifierCache;
  return cache ? cache->GetOrCreate(modifierTemplate) : nullptr;
}

void FestraEngine::RecycleModifier(Handle<Modifier> modifier) {
  if (const auto& cache = State().modifierCache; cache && modifier) cache->Recycle(modifier);
}

}  // namespace vorda

namespace vorda {

void FestraEngine::CreateProjectileManager() {
  State().projectiles = std::make_unique<ProjectileManager>();
  State().projectiles->Initialize();
}

void FestraEngine::EndProjectileManager() {
  if (const auto& manager = State().projectiles) manager->EndBattle();
  State().projectiles.reset();
}

ProjectileManager* FestraEngine::projectileMgr() { return State().projectiles.get(); }

bool FestraEngine::CreateLinearProjectile(Handle<Zaku> source, Handle<LinearProjectileData> p, Handle<MoveInfo> m,
                                          Handle<Modifier> sourceModifier) {
  ProjectileManager* manager = projectileMgr();
  return manager && p && manager->CreateLinearProjectile(source, p, m, sourceModifier);
}

bool FestraEngine::CreateTrackingProjectile(Handle<Zaku> source, Handle<TrackingProjectileData> p, Handle<MoveInfo> m,
                                            Handle<Modifier> sourceModifier) {
  ProjectileManager* manager = projectileMgr();
  return manager && p && manager->CreateTrackingProjectile(source, p, m, sourceModifier);
}

}  // namespace vorda
