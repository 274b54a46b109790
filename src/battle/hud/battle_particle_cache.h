// The battle's stores of reusable effects, sprites and skeletons.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class GameObject;
class SkeletonDataAsset;
class Sprite;
}  // namespace engine

namespace vorda {

/// Idle effect objects of one battle, stacked by name, and every object handed out, which the battle's end destroys.
class BattleParticleCache : public engine::Component {
 public:
  void Initialize();
  /// Made empty for a new name.
  std::vector<Handle<engine::GameObject>>& GetStackParticles(const std::string& name);
  /// The idle object stacked last under `name`; none when there is none.
  Handle<engine::GameObject> GetParticle(const std::string& name);
  void RecycleParticle(const std::string& name, Handle<engine::GameObject> paricleObj, bool bSetActive);
  /// Under the name remembered for the object, or its present name, which is remembered from then on.
  void RecycleParticle(Handle<engine::GameObject> paricleObj, bool bSetActive);
  void SetParticleParent(Handle<engine::GameObject> particleObj);
  /// Lists an object handed out; one handed out again is listed again.
  void CacheLivingParticles(Handle<engine::GameObject> go);
  void RemoveLivingParticle(Handle<engine::GameObject> go);
  void SetAllCacheParticlesActive(bool bActive);
  void DoSomeUpdate(float deltaTime);
  /// Destroys every idle and every handed-out object.
  void EndBattle();

  int LivingCount() const { return static_cast<int>(m_livingParticles.size()); }

 private:
  std::map<std::string, std::vector<Handle<engine::GameObject>>> m_dicParticles;
  std::vector<Handle<engine::GameObject>> m_livingParticles;
  std::map<Handle<engine::GameObject>, std::string> m_dicParticleObjToName;
};

/// The battle's sprites by path, loaded once.
class BattleSpritePool {
 public:
  explicit BattleSpritePool(Handle<engine::Object> engine);
  /// A missing sprite is looked for again next time.
  Handle<engine::Sprite> GetSprite(const std::string& path);
  void Clean() { m_dicSprite.clear(); }

 private:
  Handle<engine::Object> m_engine;
  std::map<std::string, Handle<engine::Sprite>> m_dicSprite;
};

/// The battle's skeleton data by path, loaded and parsed once.
class BattleSpinePool {
 public:
  explicit BattleSpinePool(Handle<engine::Object> engine);
  Handle<engine::SkeletonDataAsset> GetSkeletonData(const std::string& path);
  void Clean() { m_dicSpines.clear(); }

 private:
  Handle<engine::Object> m_engine;
  std::map<std::string, Handle<engine::SkeletonDataAsset>> m_dicSpines;
};

/// Marks an effect template as one whose objects the battle reuses.
class ParticleMarkCanRecycle : public engine::Component {
 public:
  /// Sees every effect object that the battle makes. It does nothing, but scripts may hook it.
  static void CheckCanRecyle(Handle<engine::GameObject> go);

  bool CanRecycle = false;
};

/// The start delay of an effect template.
class ParticleEffectExtensions : public engine::Component {
 public:
  float startDelay = 0;
};

}  // namespace vorda
