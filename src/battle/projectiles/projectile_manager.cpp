/*
 * Keeps a pool for each of the two kinds of projectile and moves their objects between an idle and
 * a flying list. A shot takes an idle object or makes one, configures it, and puts it on the
 * flying list only if it could set off; otherwise it goes straight back. Each frame steps the
 * flying ones and recycles those that have finished. `Initialize` must come before the first shot,
 * as it makes the parent of new objects.
 */
#include "battle/projectiles/projectile_manager.h"

#include <fmt/format.h>

#include "battle/engine/festra_engine.h"
#include "battle/projectiles/linear_projectile_script.h"
#include "battle/projectiles/tracking_projectile_script.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace vorda {

void ProjectileManager::Initialize() {
  m_linearList.clear();
  m_sleepLinears.clear();
  m_trackingList.clear();
  m_sleepTrackings.clear();
  // These only number the names of new objects.
  m_linear_index = m_tracking_index = 0;
  const Handle<GameObject> game = FestraEngine::gameEngine;
  m_parent = GameObject::Create("ProjectileManager", game ? game->GetTransform() : nullptr)->GetTransform();
}

// Hands out the object that was retired last, with its placement reset because it still stands
// where its last flight left it. The count rises only when an object is made, so the first name
// ends in `_1`. The result is on neither list: the caller must put it on the flying list or
// recycle it.
template <class Script>
Handle<Script> ProjectileManager::Take(std::vector<Handle<Script>>& sleeping, int& index, const char* name) {
  Handle<Script> script;
  if (!sleeping.empty()) {
    script = sleeping.back();
    sleeping.pop_back();
    const Handle<Transform> placement = script->GetTransform();
    placement->SetPosition(Vector3(0));
    placement->SetRotation(Quaternion(1, 0, 0, 0));
    placement->SetLocalScale(Vector3(1));
  } else {
    const Handle<GameObject> object = GameObject::Create(fmt::format("{}_{}", name, ++index));
    object->GetTransform()->SetParent(m_parent, false);
    script = object->AddComponent<Script>();
  }
  script->GetGameObject()->SetActive(true);
  return script;
}

Handle<LinearProjectileScript> ProjectileManager::GetLinearProjectileScript() {
  return Take(m_sleepLinears, m_linear_index, "LinearProjectile");
}

Handle<TrackingProjectileScript> ProjectileManager::GetTrakcingProjectileScript() {
  return Take(m_sleepTrackings, m_tracking_index, "TrackingProjectile");
}

void ProjectileManager::RecycleLinearProjectileScript(Handle<LinearProjectileScript> linear) {
  linear->GetGameObject()->SetActive(false);
  // A projectile whose path ran out has already done this in its own `OnEnd`, so `EndBattle` must
  // bear being run twice.
  linear->EndBattle();
  m_sleepLinears.push_back(linear);
}

void ProjectileManager::RecycleTrackingProjectileScript(Handle<TrackingProjectileScript> tracking) {
  tracking->GetGameObject()->SetActive(false);
  tracking->EndBattle();
  m_sleepTrackings.push_back(tracking);
}

namespace {
/// Configures a projectile that has been taken, and tells whether it could set off.
template <class Script, class Data>
bool Launch(Script& script, Handle<Zaku> source, Handle<Data> p, Handle<MoveInfo> m, Handle<Modifier> sourceModifier,
            bool overridePos, Vector3 pos) {
  // The context comes first because `LoadConfig` uses it to look for targets. The override follows
  // the configuration, so that its start point is the one that stands, and `KickStart` comes last
  // because it checks for both a start and a target.
  script.InitContext(source, m, sourceModifier);
  script.LoadConfig(source, p, m);
  if (overridePos) script.OverrideMotionSource(pos);
  return script.KickStart(source);
}
}  // namespace

bool ProjectileManager::CreateLinearProjectileFull(Handle<Zaku> source, Handle<LinearProjectileData> p,
                                                   Handle<MoveInfo> m, Handle<Modifier> sourceModifier,
                                                   bool overridePos, Vector3 pos) {
  const Handle<LinearProjectileScript> script = GetLinearProjectileScript();
  if (Launch(*script, source, p, m, sourceModifier, overridePos, pos)) {
    m_linearList.push_back(script);
    return true;
  }
  // A refused launch has retained no move info, so there is nothing to release here.
  RecycleLinearProjectileScript(script);
  return false;
}

bool ProjectileManager::CreateLinearProjectile(Handle<Zaku> source, Handle<LinearProjectileData> p, Handle<MoveInfo> m,
                                               Handle<Modifier> sourceModifier) {
  // The zero position is not read, as the override is off.
  return CreateLinearProjectileFull(source, p, m, sourceModifier, false, Vector3(0));
}

bool ProjectileManager::CreateLinearProjectile(Handle<Zaku> source, Handle<LinearProjectileData> p, Handle<MoveInfo> m,
                                               Handle<Modifier> sourceModifier, Vector3 pos) {
  return CreateLinearProjectileFull(source, p, m, sourceModifier, true, pos);
}

bool ProjectileManager::CreateTrackingProjectileFull(Handle<Zaku> source, Handle<TrackingProjectileData> p,
                                                     Handle<MoveInfo> m, Handle<Modifier> sourceModifier,
                                                     bool overridePos, Vector3 pos) {
  const Handle<TrackingProjectileScript> script = GetTrakcingProjectileScript();
  if (Launch(*script, source, p, m, sourceModifier, overridePos, pos)) {
    m_trackingList.push_back(script);
    return true;
  }
  // Refused before it was listed as flying, so it only has to go back to the idle ones.
  RecycleTrackingProjectileScript(script);
  return false;
}

bool ProjectileManager::CreateTrackingProjectile(Handle<Zaku> source, Handle<TrackingProjectileData> p,
                                                 Handle<MoveInfo> m, Handle<Modifier> sourceModifier) {
  return CreateTrackingProjectileFull(source, p, m, sourceModifier, false, Vector3(0));
}

bool ProjectileManager::CreateTrackingProjectile(Handle<Zaku> source, Handle<TrackingProjectileData> p,
                                                 Handle<MoveInfo> m, Handle<Modifier> sourceModifier, Vector3 pos) {
  return CreateTrackingProjectileFull(source, p, m, sourceModifier, true, pos);
}

template <class Script>
void ProjectileManager::Step(std::vector<Handle<Script>>& flying, void (ProjectileManager::*recycle)(Handle<Script>),
                             float deltaTime) {
  // From the last to the first as counted now: a strike may shoot more, which fly from the next frame.
  for (int i = static_cast<int>(flying.size()) - 1; i >= 0; --i) {
    // A copy of the handle, not a reference: a strike may add to the list and move its storage.
    const Handle<Script> script = flying[i];
    script->DoSomeUpdate(deltaTime);
    if (!script->HasFinished()) continue;
    (this->*recycle)(script);
    // New shots go to the end, so `i` is still this projectile's index. With three flying, erasing
    // index 1 moves the old index 2, already stepped, to 1, and the loop goes on to 0.
    flying.erase(flying.begin() + i);
  }
}

void ProjectileManager::DoSomeUpdate(float deltaTime) {
  // Linears go first, so a tracking projectile shot by a linear's strike is listed before the next
  // call counts its list, and takes its first step in the same frame.
  Step(m_linearList, &ProjectileManager::RecycleLinearProjectileScript, deltaTime);
  Step(m_trackingList, &ProjectileManager::RecycleTrackingProjectileScript, deltaTime);
}

// Idle projectiles need no call, since recycling has already ended them. The idle lists stay
// filled until `Initialize` empties them.
void ProjectileManager::EndBattle() {
  for (const Handle<LinearProjectileScript>& linear : m_linearList) linear->EndBattle();
  m_linearList.clear();
  for (const Handle<TrackingProjectileScript>& tracking : m_trackingList) tracking->EndBattle();
  m_trackingList.clear();
  m_linear_index = m_tracking_index = 0;
}

}  // namespace vorda
