// Visual effects played by path: kept for reuse, stopped after their time, and told when they finish.
#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/singleton/singleton_mono.h"
#include "engine/object/signal.h"

namespace engine {
class Animator;
class Camera;
}  // namespace engine

namespace vorda {

class CBEffectInstance;

using PlayCompleteDelegete = Action<std::shared_ptr<CBEffectInstance>>;

/// How long an effect template runs; for those who ask.
class EffectLength : public Component {
 public:
  float Length = 0;
};

/// The start multipliers of a particle system, as it was made.
struct ParticleSystemOrgInfo {
  float startSize = 0;
  float startSpeed = 0;
  float startLifetime = 0;
  float startDelay = 0;
};

/// One playing or idle effect.
class CBEffectInstance : public std::enable_shared_from_this<CBEffectInstance> {
 public:
  CBEffectInstance(uint64_t efId, std::string effectName, Handle<GameObject> instance);

  /// Puts back the sizes and speeds of the making, before the effect is used again.
  void OnInstance();
  void Active(uint64_t eid, float lifeTime, Handle<Transform> container, bool ignoreTimeScale);
  void UnActive();
  /// Destroys the effect's object.
  void Destroy();
  void Age(float deltaTime) { PassedTime += deltaTime; }
  void Pause();
  void Resume();
  void AddCompleteEvent(PlayCompleteDelegete call);
  void RemoveCompeteEvent(const PlayCompleteDelegete& call);
  /// Calls back once, then forgets the callbacks.
  void DoComplete();
  void CleanCallback();

  uint64_t EffectId() const { return _effectId; }
  const std::string& EffectName() const { return _effectName; }
  Handle<GameObject> Effect() const { return _effect; }
  float LifeTime() const { return _lifeTime; }
  bool IsOver() const { return PassedTime >= _lifeTime; }

  // What the particle system or animator at that transform had when the effect was made; none for one it lacked.
  std::optional<float> StartSize(Handle<Transform> transform) const;
  std::optional<float> StartSpeed(Handle<Transform> transform) const;
  std::optional<float> StartLifetime(Handle<Transform> transform) const;
  std::optional<float> StartDelay(Handle<Transform> transform) const;
  std::optional<float> AnimatorSpeed(Handle<Transform> transform) const;

  float PassedTime = 0;
  bool IsPlaying = false;
  bool IgnoreTimeScale = false;
  bool IsAutoDestory = false;

 private:
  std::optional<float> Recorded(Handle<Transform> transform, float ParticleSystemOrgInfo::*value) const;

  uint64_t _effectId = 0;
  std::string _effectName;
  Handle<GameObject> _effect;
  float _lifeTime = 0;
  Vector3 _scale{1};
  std::map<Handle<Transform>, ParticleSystemOrgInfo> _particleSystemMap;
  std::map<Handle<Transform>, float> _animInfoMap;
  std::map<Handle<engine::Animator>, float> _animSpeedMap;
  engine::Signal<std::shared_ptr<CBEffectInstance>> _completeCallBack;
};

/// The inactive copy of a template that instances are copied from.
class EffectSystemOrgInfoMap {
 public:
  explicit EffectSystemOrgInfoMap(Handle<GameObject> holder);

  std::shared_ptr<CBEffectInstance> MakeInstance(uint64_t id) const;
  /// A copy of the holder beside it, inactive as the holder is.
  Handle<GameObject> GetCloneObject() const;
  void Clear();

  std::string _effectName;
  Handle<GameObject> _orgEffect;
};

/// The idle instances of one effect.
class CBEffectItem {
 public:
  CBEffectItem(std::string url, std::unique_ptr<EffectSystemOrgInfoMap> orgInfo);

  std::shared_ptr<CBEffectInstance> GetInstance(uint64_t effectId);
  void SaveEffect(std::shared_ptr<CBEffectInstance> go, Handle<Transform> root);
  void CacheEffect(uint64_t effectId, Handle<Transform> parent);
  void Clear();

  int RefCount() const { return _refCount; }
  const std::string& Url() const { return _url; }

 private:
  std::string _url;
  std::deque<std::shared_ptr<CBEffectInstance>> _list;
  int _refCount = 0;
  std::unique_ptr<EffectSystemOrgInfoMap> _effectOrgInfo;
};

/// Plays effects by path under three roots, each with its camera: the normal one, a low one and the UI's.
class CBEffectPool : public SingletonMono<CBEffectPool> {
 public:
  static constexpr std::string_view MonoResPath = "SingletonMono/EffectRoot/EffectRoot";
  static constexpr char GAME_EFECT_LAYER[] = "GAME_EFECT_LAYER";
  static constexpr char GAME_EFECT_LAYER_LOW[] = "GAME_EFECT_LAYER_LOW";
  static constexpr char GAME_EFECT_LAYER_UI[] = "GAME_EFECT_LAYER_UI";

  CBEffectPool();
  ~CBEffectPool() override;

  Handle<engine::Camera> EffectCamera() const { return _effectCamera; }

  /// A life time of 0 plays until stopped. Absent when nothing could be made.
  std::shared_ptr<CBEffectInstance> PlayEffectWithContainer(const std::string& effectName, float lifeTime,
                                                            Handle<GameObject> container, bool isUnderUI,
                                                            bool autoDestory, bool ignoreTimeScale, bool isStoryMode);
  std::shared_ptr<CBEffectInstance> PlayEffect(const std::string& effectName, float lifeTime, bool autoDestory,
                                               bool ignoreTimeScale);
  std::shared_ptr<CBEffectInstance> PlayEffect(const std::string& effectName);
  std::shared_ptr<CBEffectInstance> PlayUIEffect(const std::string& effectName, float lifeTime, bool autoDestory);
  void CacheEffect(const std::string& effectName, int count);
  void StopEffect(uint64_t efId);
  void StopEffect(const std::shared_ptr<CBEffectInstance>& instance);
  /// Forgets the id; the effect plays on, and still ends by itself.
  void DeleteEffect(uint64_t efId);
  void PauseEffects();
  void ResumeEffects();
  void ClearEffects();
  /// Keeps every effect that plays now from ending by itself.
  void PrepareEffect();
  /// Lets go of the effects that nothing uses.
  void TryClearEffectAssets();
  void AddAutoItem(std::shared_ptr<CBEffectInstance> item);
  /// An empty object of that name, holding a copy of the template if there is one.
  static Handle<GameObject> Instantiate(std::string effectName);

 protected:
  void OnAwake() override;
  void OnFrame() override;

 private:
  CBEffectItem& ItemOf(const std::string& effectName, Handle<Transform> parent);

  Handle<engine::Camera> _effectCamera;
  Handle<Transform> _root;
  Handle<engine::Camera> _effectCameraLow;
  Handle<Transform> _rootLow;
  Handle<engine::Camera> _effectCameraUI;
  Handle<Transform> _rootUI;
  tsl::ordered_map<std::string, std::unique_ptr<CBEffectItem>> _effectMap;
  std::map<uint64_t, std::shared_ptr<CBEffectInstance>> _effectInstances;
  std::vector<std::shared_ptr<CBEffectInstance>> _autoList;
  uint32_t effectSquence = 200000;
};

}  // namespace vorda
