// The battle's projectiles: pooled objects, launched, stepped each frame and recycled.
#pragma once

#include <vector>

#include "battle/engine/battle_component.h"
#include "engine/object/handle.h"
#include "engine/object/math.h"

namespace engine {
class Transform;
}

namespace vorda {

class LinearProjectileData;
class LinearProjectileScript;
class Modifier;
class MoveInfo;
class TrackingProjectileData;
class TrackingProjectileScript;
class Zaku;

/// Owns every projectile object of a battle; none is destroyed before the battle ends.
class ProjectileManager : public IBattleComponent {
 public:
  // Forgets the objects of both pools and makes a new parent, so it is not to be called with
  // projectiles in flight.
  void Initialize() override;
  void DoSomeUpdate(float deltaTime) override;
  void EndBattle() override;

  // The object comes active but not configured, and `DoSomeUpdate` does not step it until it is on
  // a flying list.
  Handle<LinearProjectileScript> GetLinearProjectileScript();
  Handle<TrackingProjectileScript> GetTrakcingProjectileScript();
  // Does not take the projectile off the flying list; the stepping does that. Call it once for
  // each time the object is taken, or the idle list holds it twice and two shots share it.
  void RecycleLinearProjectileScript(Handle<LinearProjectileScript> linear);
  void RecycleTrackingProjectileScript(Handle<TrackingProjectileScript> tracking);

  /// False when the shot finds no start point or no target; the object is then idle again.
  bool CreateLinearProjectileFull(Handle<Zaku> source, Handle<LinearProjectileData> p, Handle<MoveInfo> m,
                                  Handle<Modifier> sourceModifier, bool overridePos, Vector3 pos);
  bool CreateLinearProjectile(Handle<Zaku> source, Handle<LinearProjectileData> p, Handle<MoveInfo> m,
                              Handle<Modifier> sourceModifier);
  /// From `pos` in place of the start point that the data give.
  bool CreateLinearProjectile(Handle<Zaku> source, Handle<LinearProjectileData> p, Handle<MoveInfo> m,
                              Handle<Modifier> sourceModifier, Vector3 pos);
  // `pos` counts only with `overridePos`.
  bool CreateTrackingProjectileFull(Handle<Zaku> source, Handle<TrackingProjectileData> p, Handle<MoveInfo> m,
                                    Handle<Modifier> sourceModifier, bool overridePos, Vector3 pos);
  bool CreateTrackingProjectile(Handle<Zaku> source, Handle<TrackingProjectileData> p, Handle<MoveInfo> m,
                                Handle<Modifier> sourceModifier);
  bool CreateTrackingProjectile(Handle<Zaku> source, Handle<TrackingProjectileData> p, Handle<MoveInfo> m,
                                Handle<Modifier> sourceModifier, Vector3 pos);

  int FlyingCount() const { return static_cast<int>(m_linearList.size() + m_trackingList.size()); }
  // The live list, which shots and steps change: keep no iterator into it across either.
  const std::vector<Handle<LinearProjectileScript>>& FlyingLinears() const { return m_linearList; }
  const std::vector<Handle<TrackingProjectileScript>>& FlyingTrackings() const { return m_trackingList; }

 private:
  // Defined in the .cpp, so it can be used only there.
  template <class Script>
  Handle<Script> Take(std::vector<Handle<Script>>& sleeping, int& index, const char* name);
  // `recycle` must put the projectile to rest but leave `flying` alone, as the erasing follows it.
  template <class Script>
  void Step(std::vector<Handle<Script>>& flying, void (ProjectileManager::*recycle)(Handle<Script>), float deltaTime);

  // A projectile is on the flying or the idle list of its kind, never on both; while it is being
  // configured it is on neither.
  std::vector<Handle<LinearProjectileScript>> m_linearList;
  std::vector<Handle<LinearProjectileScript>> m_sleepLinears;
  int m_linear_index = 0;
  std::vector<Handle<TrackingProjectileScript>> m_trackingList;
  std::vector<Handle<TrackingProjectileScript>> m_sleepTrackings;
  int m_tracking_index = 0;
  // New objects are placed under it; reused ones are not given a parent again.
  Handle<engine::Transform> m_parent;
};

}  // namespace vorda
