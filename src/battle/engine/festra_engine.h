// The battle engine's class-wide state.
#pragma once

#include <memory>
#include <vector>

#include "battle/units/camp.h"
#include "engine/scene/component.h"

namespace engine {
class Timeline;
}

namespace vorda {

class GlobalConfig;
class MersenneTwister;
class LinearProjectileData;
class Modifier;
class MoveInfo;
class ProjectileManager;
class TrackingProjectileData;
class Zaku;
class ModifierCacheManager;
class Target;
class Targetable;

/// The battle engine. One battle runs at a time, so what every actor reads of it is class-wide.
class FestraEngine : public engine::Component {
 public:
  /// The battle's configuration; outside a battle, one with every default.
  static GlobalConfig& config();
  static void SetConfig(Handle<GlobalConfig> value);

  /// The engine's own generator, seeded with the battle seed: which clip an animation plays, idle variants. It is not
  /// recorded.
  static MersenneTwister& mersenneTwister();
  static void SeedMersenneTwister(int seed);
  /// The engine's shared generator, also seeded with the battle seed, which pop-ups, drops and the pilots draw from
  /// too. A draw from `min` to below `max`; `min` when they are equal.
  static int RandomRange(int min, int max);
  static float RandomRange(float min, float max);
  static void SeedGlobalRandom(int seed);

  /// The battle's clock, which its slow motion scales. Outside a battle, none: its deltas are the frame's.
  static Handle<engine::Timeline> mainTimeLine();
  static void SetMainTimeLine(Handle<engine::Timeline> value);
  /// The main clock's delta of this frame or fixed step.
  static float MainDelta();

  /// Opens a registry of targets for each camp; until then there is none, and registering does nothing.
  static void CreateTargets();
  static void ClearTargets();
  /// Enters it with each camp for which it is a friend or a foe.
  static void RegisterTarget(Handle<Targetable> target);
  static void UnregisterTarget(Handle<Targetable> target);
  /// The foes of `camp`, in slot order.
  static std::vector<Handle<Targetable>> GetPotentialTargets(CampEnum camp);
  /// Null without a registry.
  static Target* GetTarget(CampEnum camp);

  /// The battle's cache of modifier instances, from set-up until the battle ends.
  static void CreateModifierCache();
  static void EndModifierCache();
  /// An instance of `modifierTemplate`; none outside a battle.
  static Handle<Modifier> GetModifier(Handle<Modifier> modifierTemplate);
  static void RecycleModifier(Handle<Modifier> modifier);

  /// The battle's projectiles, from set-up until the battle ends; null outside a battle.
  static void CreateProjectileManager();
  static void EndProjectileManager();
  static ProjectileManager* projectileMgr();
  /// False when the shot cannot start, or outside a battle.
  static bool CreateLinearProjectile(Handle<Zaku> source, Handle<LinearProjectileData> p, Handle<MoveInfo> m,
                                     Handle<Modifier> sourceModifier);
  static bool CreateTrackingProjectile(Handle<Zaku> source, Handle<TrackingProjectileData> p, Handle<MoveInfo> m,
                                       Handle<Modifier> sourceModifier);
};

}  // namespace vorda
