/*
 * Keeps idle effect objects in stacks by name so that a battle can use them again, and lists the
 * objects handed out so that its end can destroy those too. GetParticle takes an object from its
 * stack and RecycleParticle puts it back; entering it in the living list is a separate call.
 * Recycling does not take it off that list, so one object can be in a stack and in the list at
 * once. Two independent pools keep sprites and skeleton data by path until they are cleaned.
 */
#include "battle/hud/battle_particle_cache.h"

#include <algorithm>

#include "assets/asset_bundle_manager.h"
#include "assets/pictures.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/skeleton/skeleton_data_asset.h"

namespace vorda {

// Forgets the objects without destroying them, so EndBattle has to come first if any are left from
// an earlier battle.
void BattleParticleCache::Initialize() {
  m_dicParticles.clear();
  m_livingParticles.clear();
  m_livingParticles.reserve(20);
  m_dicParticleObjToName.clear();
}

std::vector<Handle<GameObject>>& BattleParticleCache::GetStackParticles(const std::string& name) {
  return m_dicParticles[name];
}

// Does not touch the active state: an object put away inactive comes back inactive, and the caller
// has to switch it on.
Handle<GameObject> BattleParticleCache::GetParticle(const std::string& name) {
  std::vector<Handle<GameObject>>& stack = GetStackParticles(name);
  if (stack.empty()) return nullptr;
  const Handle<GameObject> top = stack.back();
  stack.pop_back();
  return top;
}

void BattleParticleCache::RecycleParticle(const std::string& name, Handle<GameObject> paricleObj, bool bSetActive) {
  if (name.empty() || !paricleObj) return;
  paricleObj->SetActive(bSetActive);
  GetStackParticles(name).push_back(paricleObj);
}

void BattleParticleCache::RecycleParticle(Handle<GameObject> paricleObj, bool bSetActive) {
  if (!paricleObj) return;
  // The first name sticks: an object first recycled as "hit" and renamed since still goes to the
  // "hit" stack.
  const auto [entry, isNew] = m_dicParticleObjToName.try_emplace(paricleObj, paricleObj->Name());
  RecycleParticle(std::string(entry->second), paricleObj, bSetActive);
}

void BattleParticleCache::SetParticleParent(Handle<GameObject> particleObj) {
  if (particleObj) particleObj->GetTransform()->SetParent(GetTransform());
}

void BattleParticleCache::CacheLivingParticles(Handle<GameObject> go) {
  if (go) m_livingParticles.push_back(go);
}

void BattleParticleCache::RemoveLivingParticle(Handle<GameObject> go) {
  if (!go) return;
  const auto found = std::ranges::find(m_livingParticles, go);
  // Takes off one entry only. The second entry of an object listed twice stays behind, tests as
  // gone once the object is destroyed, and is skipped by EndBattle.
  if (found != m_livingParticles.end()) m_livingParticles.erase(found);
  engine::Destroy(go);
}

void BattleParticleCache::SetAllCacheParticlesActive(bool bActive) {
  for (const auto& [name, stack] : m_dicParticles) {
    for (const Handle<GameObject>& idle : stack) {
      if (idle) idle->SetActive(bActive);
    }
  }
}

void BattleParticleCache::DoSomeUpdate(float) {}

void BattleParticleCache::EndBattle() {
  m_dicParticleObjToName.clear();
  for (auto& [name, stack] : m_dicParticles) {
    for (const Handle<GameObject>& idle : stack) {
      if (idle) engine::Destroy(idle);
    }
    stack.clear();
  }
  m_dicParticles.clear();
  // A handed-out object may be idle too, or listed twice: the destroyed ones test as gone.
  for (const Handle<GameObject>& living : m_livingParticles) {
    if (living) engine::Destroy(living);
  }
  m_livingParticles.clear();
}

BattleSpritePool::BattleSpritePool(Handle<engine::Object> engine) : m_engine(engine) {}

Handle<engine::Sprite> BattleSpritePool::GetSprite(const std::string& path) {
  if (path.empty()) return nullptr;
  if (const auto cached = m_dicSprite.find(path); cached != m_dicSprite.end()) return cached->second;
  const Handle<engine::Sprite> sprite = UtilGame::LoadAtlasSprite(m_engine, path);
  if (sprite) m_dicSprite[path] = sprite;
  return sprite;
}

BattleSpinePool::BattleSpinePool(Handle<engine::Object> engine) : m_engine(engine) {}

Handle<engine::SkeletonDataAsset> BattleSpinePool::GetSkeletonData(const std::string& path) {
  if (path.empty()) return nullptr;
  if (const auto cached = m_dicSpines.find(path); cached != m_dicSpines.end()) return cached->second;
  const auto asset = AssetBundleManager::Instance()->LoadAsset<engine::SkeletonDataAsset>(m_engine, path);
  if (!asset) return nullptr;
  // Called for its parsing alone, so that the work is done at loading and not at first use.
  asset->GetSkeletonData();
  m_dicSpines[path] = asset;
  return asset;
}

void ParticleMarkCanRecycle::CheckCanRecyle(Handle<GameObject>) {}

}  // namespace vorda
