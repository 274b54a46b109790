/*
 * Plays effects by path and reuses their objects. A first play builds an inactive template under a
 * root, and its item hands out idle copies or makes new ones; each play gets a fresh id, under
 * which the instance is held until it is stopped. Effects with a life time are also aged every
 * frame, and completing one calls its callbacks before stopping it. A stopped effect goes back to
 * its item, found by effect name, or is destroyed if it was played that way. The item's count of
 * plays not yet returned decides whether its template may be dropped.
 */
#include "ui/effects/cb_effect_pool.h"

#include <algorithm>

#include "assets/asset_bundle_manager.h"
#include "assets/pictures.h"
#include "core/objects/hierarchy.h"
#include "core/text/text.h"
#include "engine/anim/animator.h"
#include "engine/anim/curve_animation.h"
#include "engine/object/time.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/layers.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/canvas/image.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

/// An image in an effect template is drawn by a sprite renderer above the effect's particles.
constexpr int kImageOrder = 1000;

// Resets the object's own placement after the move, so whatever offset, scale or turn it had is
// lost. The scale and turn of a pooled template survive, because they sit on a child of the holder
// that is moved here.
void PlaceUnder(Handle<GameObject> object, Handle<Transform> parent) {
  object->GetTransform()->SetParent(parent, false);
  object->GetTransform()->SetLocalPosition(Vector3(0));
  object->GetTransform()->SetLocalScale(Vector3(1));
  object->GetTransform()->SetLocalRotation(Quaternion(1, 0, 0, 0));
}

void SetTreeLayer(Handle<GameObject> object, int layer) { ExtentionNorra::SetLayer(object, layer); }

}  // namespace

// One effect

CBEffectInstance::CBEffectInstance(uint64_t efId, std::string effectName, Handle<GameObject> instance)
    : _effectId(efId), _effectName(std::move(effectName)), _effect(instance) {
  // Without an object the maps stay empty and the scale stays 1; the playing methods test the
  // object for themselves.
  if (!instance) return;
  _scale = instance->GetTransform()->LocalScale();
  // The keys are transforms of this very copy, so the records serve no other instance of the same
  // effect.
  for (const Handle<engine::ParticleSystem> system : instance->GetComponentsInChildren<engine::ParticleSystem>(true)) {
    _particleSystemMap[system->GetTransform()] = {system->startSize.multiplier, system->startSpeed.multiplier,
                                                  system->startLifetime.multiplier, system->startDelay.multiplier};
  }
  for (const Handle<engine::Animator> animator : instance->GetComponentsInChildren<engine::Animator>(false)) {
    _animInfoMap[animator->GetTransform()] = animator->speed;
  }
}

// Undoes what the last user did to the multipliers, speeds and root scale. GetInstance calls it on
// a reused instance before Active places and shows it; a system or animator that has no record is
// left as it is.
void CBEffectInstance::OnInstance() {
  if (!_effect) return;
  _effect->GetTransform()->SetLocalScale(_scale);
  for (const Handle<engine::ParticleSystem> system : _effect->GetComponentsInChildren<engine::ParticleSystem>(false)) {
    const auto found = _particleSystemMap.find(system->GetTransform());
    if (found == _particleSystemMap.end()) continue;
    system->startSize.multiplier = found->second.startSize;
    system->startSpeed.multiplier = found->second.startSpeed;
    system->startLifetime.multiplier = found->second.startLifetime;
    system->startDelay.multiplier = found->second.startDelay;
  }
  for (const Handle<engine::Animator> animator : _effect->GetComponentsInChildren<engine::Animator>(false)) {
    if (const auto found = _animInfoMap.find(animator->GetTransform()); found != _animInfoMap.end()) {
      animator->speed = found->second;
    }
  }
}

// The member pointer picks which multiplier to read, so the four getters share one lookup. An
// empty result means that no system was recorded at that transform, which differs from a recorded
// multiplier of 0.
std::optional<float> CBEffectInstance::Recorded(Handle<Transform> transform,
                                                float ParticleSystemOrgInfo::*value) const {
  const auto found = _particleSystemMap.find(transform);
  if (found == _particleSystemMap.end()) return std::nullopt;
  return found->second.*value;
}

std::optional<float> CBEffectInstance::StartSize(Handle<Transform> transform) const {
  return Recorded(transform, &ParticleSystemOrgInfo::startSize);
}

std::optional<float> CBEffectInstance::StartSpeed(Handle<Transform> transform) const {
  return Recorded(transform, &ParticleSystemOrgInfo::startSpeed);
}

std::optional<float> CBEffectInstance::StartLifetime(Handle<Transform> transform) const {
  return Recorded(transform, &ParticleSystemOrgInfo::startLifetime);
}

std::optional<float> CBEffectInstance::StartDelay(Handle<Transform> transform) const {
  return Recorded(transform, &ParticleSystemOrgInfo::startDelay);
}

// This is the speed recorded at the making, not the one that Pause sets aside in its own map.
std::optional<float> CBEffectInstance::AnimatorSpeed(Handle<Transform> transform) const {
  const auto found = _animInfoMap.find(transform);
  if (found == _animInfoMap.end()) return std::nullopt;
  return found->second;
}

// Starts a new play: the id and life time are replaced and the age goes back to 0, since a reused
// instance still carries those of its last play. Placement and layer are touched only when the
// container changes.
void CBEffectInstance::Active(uint64_t eid, float lifeTime, Handle<Transform> container, bool ignoreTimeScale) {
  _lifeTime = lifeTime;
  _effectId = eid;
  PassedTime = 0;
  if (_effect && _effect->GetTransform()->Parent() != container) {
    PlaceUnder(_effect, container);
    SetTreeLayer(_effect, container->GetGameObject()->Layer());
  }
  if (_effect) _effect->SetActive(true);
  IsPlaying = true;
  IgnoreTimeScale = ignoreTimeScale;
}

void CBEffectInstance::UnActive() {
  if (_effect) _effect->SetActive(false);
}

void CBEffectInstance::Destroy() { engine::Destroy(_effect); }

void CBEffectInstance::Pause() {
  // An effect that ignores the time scale runs on through a pause.
  if (IgnoreTimeScale) return;
  if (_effect) {
    for (const auto system : _effect->GetComponentsInChildren<engine::ParticleSystem>(false)) system->Pause();
    for (const auto curve : _effect->GetComponentsInChildren<engine::CurveAnimation>(false)) curve->Pause();
    for (const auto animator : _effect->GetComponentsInChildren<engine::Animator>(false)) {
      // An animator is held by setting its speed to 0, so the current speed, which may differ from
      // the recorded one, is kept for Resume.
      _animSpeedMap[animator] = animator->speed;
      animator->speed = 0;
    }
  }
  IsPlaying = false;
}

void CBEffectInstance::Resume() {
  if (_effect) {
    for (const auto system : _effect->GetComponentsInChildren<engine::ParticleSystem>(false)) system->Play();
    for (const auto curve : _effect->GetComponentsInChildren<engine::CurveAnimation>(false)) curve->Resume();
    for (const auto animator : _effect->GetComponentsInChildren<engine::Animator>(false)) {
      if (const auto found = _animSpeedMap.find(animator); found != _animSpeedMap.end())
        animator->speed = found->second;
    }
  }
  IsPlaying = true;
}

void CBEffectInstance::AddCompleteEvent(PlayCompleteDelegete call) { _completeCallBack.Add(std::move(call)); }

void CBEffectInstance::RemoveCompeteEvent(const PlayCompleteDelegete& call) { _completeCallBack.Remove(call); }

// The instance must be owned by a shared pointer, as it passes itself to the callbacks. Clearing
// afterwards also drops callbacks that were added during the call.
void CBEffectInstance::DoComplete() {
  _completeCallBack(shared_from_this());
  _completeCallBack.Clear();
}

void CBEffectInstance::CleanCallback() { _completeCallBack.Clear(); }

// The template holder and the idle instances

EffectSystemOrgInfoMap::EffectSystemOrgInfoMap(Handle<GameObject> holder)
    : _effectName(holder->Name()), _orgEffect(holder) {
  // Keeps the template itself from playing. Copies start inactive too, and nothing shows until
  // Active switches them on.
  holder->SetActive(false);
}

std::shared_ptr<CBEffectInstance> EffectSystemOrgInfoMap::MakeInstance(uint64_t id) const {
  return std::make_shared<CBEffectInstance>(id, _effectName, GetCloneObject());
}

Handle<GameObject> EffectSystemOrgInfoMap::GetCloneObject() const {
  // A copy of its own, under no parent: its first play puts it under its container, on the container's layer.
  const Handle<GameObject> copy = engine::Instantiate(_orgEffect);
  copy->SetName(_effectName);
  return copy;
}

void EffectSystemOrgInfoMap::Clear() { engine::Destroy(_orgEffect); }

CBEffectItem::CBEffectItem(std::string url, std::unique_ptr<EffectSystemOrgInfoMap> orgInfo)
    : _url(std::move(url)), _effectOrgInfo(std::move(orgInfo)) {}

// Counts one more play in use, to be balanced by SaveEffect. The id goes only into a newly made
// instance; a reused one keeps its former id until the caller passes the new one to Active.
std::shared_ptr<CBEffectInstance> CBEffectItem::GetInstance(uint64_t effectId) {
  ++_refCount;
  // An effect that someone destroyed while it played is of no more use.
  std::erase_if(_list, [](const std::shared_ptr<CBEffectInstance>& idle) { return !idle->Effect(); });
  if (!_list.empty()) {
    std::shared_ptr<CBEffectInstance> idle = std::move(_list.front());
    _list.pop_front();
    idle->OnInstance();
    return idle;
  }
  return _effectOrgInfo ? _effectOrgInfo->MakeInstance(effectId) : nullptr;
}

void CBEffectItem::SaveEffect(std::shared_ptr<CBEffectInstance> go, Handle<Transform> root) {
  --_refCount;
  go->UnActive();
  // The object may have been destroyed during play. The instance is still put in the list, and the
  // next GetInstance drops it.
  if (const Handle<GameObject> effect = go->Effect()) effect->GetTransform()->SetParent(root, true);
  _list.push_back(std::move(go));
}

// Adds an idle instance ahead of need without raising the use count, so an effect that was only
// cached still counts as unused.
void CBEffectItem::CacheEffect(uint64_t effectId, Handle<Transform> parent) {
  if (!_effectOrgInfo) return;
  std::shared_ptr<CBEffectInstance> idle = _effectOrgInfo->MakeInstance(effectId);
  idle->UnActive();
  idle->Effect()->GetTransform()->SetParent(parent, false);
  _list.push_back(std::move(idle));
}

// Destroys the template and the idle instances. Instances in play are not in this list and must be
// dealt with by the pool.
void CBEffectItem::Clear() {
  if (_effectOrgInfo) _effectOrgInfo->Clear();
  for (const auto& idle : _list) idle->Destroy();
  _list.clear();
}

// The pool

CBEffectPool::CBEffectPool() = default;

CBEffectPool::~CBEffectPool() = default;

// Finds the cameras and roots among the children by name and puts each root on its own layer. A
// child that is not found leaves its field null.
void CBEffectPool::OnAwake() {
  const auto child = [this](std::string_view name) { return GetGameObject()->FindChild(name); };
  const auto root = [&](std::string_view name, const char* layer) {
    const Handle<GameObject> found = child(name);
    if (found) found->SetLayer(engine::Layers::Index(layer));
    return found ? found->GetTransform() : nullptr;
  };
  const auto camera = [&](std::string_view name) {
    const Handle<GameObject> found = child(name);
    return found ? found->GetComponent<engine::Camera>() : nullptr;
  };
  _effectCamera = camera("Camera");
  _root = root("EffectPool", GAME_EFECT_LAYER);
  _effectCameraLow = camera("Camera Low");
  _rootLow = root("EffectPool Low", GAME_EFECT_LAYER_LOW);
  _effectCameraUI = camera("Camera UI");
  _rootUI = root("EffectPool UI", GAME_EFECT_LAYER_UI);
}

Handle<GameObject> CBEffectPool::Instantiate(std::string effectName) {
  // The asset path uses forward slashes, so "fx\hit" is looked up as "fx/hit".
  effectName = ReplaceAll(effectName, "\\", "/");
  const Handle<GameObject> holder = GameObject::Create(effectName);
  const Handle<GameObject> effect = AssetBundleManager::Instance()->InstantiatePrefab(effectName);
  // With no prefab the empty holder is still returned, so the effect plays as an object with
  // nothing in it.
  if (!effect) return holder;
  // The template keeps its own scale and turn inside the holder.
  effect->GetTransform()->SetParent(holder->GetTransform(), false);
  effect->GetTransform()->SetLocalPosition(Vector3(0));
  if (effect->GetComponent<engine::Image>()) {
    const auto renderer = effect->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = UtilGame::LoadAtlasSprite(renderer, effectName);
    renderer->sortingOrder = kImageOrder;
  }
  return holder;
}

CBEffectItem& CBEffectPool::ItemOf(const std::string& effectName, Handle<Transform> parent) {
  // The parent counts only for the first request of a name; later ones get the existing template
  // wherever it sits.
  if (const auto found = _effectMap.find(effectName); found != _effectMap.end()) return *found->second;
  const Handle<GameObject> holder = Instantiate(effectName);
  // Instantiate names the holder after the path with its slashes turned, so the name is set back
  // to the map key here. This must precede the making of the item, which takes the effect name
  // from the holder: StopEffect looks the item up by that name, and "fx\hit" would otherwise not
  // be found under "fx/hit".
  holder->SetName(effectName);
  PlaceUnder(holder, parent);
  auto item = std::make_unique<CBEffectItem>(effectName, std::make_unique<EffectSystemOrgInfoMap>(holder));
  // Done on the template before the first copy is made, so that the copies carry the result.
  if (const Handle<CBGameUIManager> ui = CBGameUIManager::Instance()) ui->ResetEffectLayer(holder, 1, true);
  return *_effectMap.emplace(effectName, std::move(item)).first->second;
}

std::shared_ptr<CBEffectInstance> CBEffectPool::PlayEffectWithContainer(const std::string& effectName, float lifeTime,
                                                                        Handle<GameObject> container, bool isUnderUI,
                                                                        bool autoDestory, bool ignoreTimeScale,
                                                                        bool isStoryMode) {
  const Handle<Transform> parent = isUnderUI ? _rootLow : _root;
  CBEffectItem& item = ItemOf(effectName, parent);
  // Raised before use, so the first id is 200001.
  const uint64_t id = ++effectSquence;
  const std::shared_ptr<CBEffectInstance> instance = item.GetInstance(id);
  if (!instance) return nullptr;
  instance->IsAutoDestory = autoDestory;
  instance->Active(id, lifeTime, container ? container->GetTransform() : parent, ignoreTimeScale);
  _effectInstances[id] = instance;
  if (const Handle<GameObject> effect = instance->Effect()) {
    // A reused effect still stands where its last play left it, so curves and skeleton animations
    // are started again from the beginning. The skeleton plays its named animation once on track
    // 0.
    for (const auto curve : effect->GetComponentsInChildren<engine::CurveAnimation>(false)) curve->Replay();
    for (const auto spine : effect->GetComponentsInChildren<engine::SkeletonAnimation>(false)) {
      if (!spine->animationName.empty() && spine->GetState())
        spine->GetState()->SetAnimation(0, spine->animationName, false);
    }
    // In story mode the effect keeps the layer it has, such as the one Active took from a new
    // container.
    if (!isStoryMode) SetTreeLayer(effect, _root->GetGameObject()->Layer());
  }
  // A life time of 0 must stay out of the list: an age of 0 already counts as over, and the effect
  // would end on the next frame.
  if (lifeTime > 0) AddAutoItem(instance);
  return instance;
}

std::shared_ptr<CBEffectInstance> CBEffectPool::PlayEffect(const std::string& effectName, float lifeTime,
                                                           bool autoDestory, bool ignoreTimeScale) {
  return PlayEffectWithContainer(effectName, lifeTime, nullptr, false, autoDestory, ignoreTimeScale, false);
}

std::shared_ptr<CBEffectInstance> CBEffectPool::PlayEffect(const std::string& effectName) {
  return PlayEffect(effectName, 0, false, false);
}

std::shared_ptr<CBEffectInstance> CBEffectPool::PlayUIEffect(const std::string& effectName, float lifeTime,
                                                             bool autoDestory) {
  const std::shared_ptr<CBEffectInstance> instance = PlayEffect(effectName, lifeTime, autoDestory, false);
  // The effect has been played under the normal root, so its place and layer are now replaced by
  // those of the UI root.
  if (instance && instance->Effect()) {
    PlaceUnder(instance->Effect(), _rootUI);
    SetTreeLayer(instance->Effect(), _rootUI->GetGameObject()->Layer());
  }
  return instance;
}

void CBEffectPool::CacheEffect(const std::string& effectName, int count) {
  // A name that already has an item is left alone, however few idle instances it holds. For a new
  // name the template is made even when the count is 0.
  if (_effectMap.contains(effectName)) return;
  CBEffectItem& item = ItemOf(effectName, _root);
  for (int i = 0; i < count; ++i) item.CacheEffect(++effectSquence, _root);
}

// An unknown or already stopped id is ignored. As every play takes a new id, a kept old id cannot
// stop a later play of the same instance.
void CBEffectPool::StopEffect(uint64_t efId) {
  const auto found = _effectInstances.find(efId);
  if (found == _effectInstances.end()) return;
  // This copy keeps the instance alive once its map entry is erased.
  const std::shared_ptr<CBEffectInstance> instance = found->second;
  _effectInstances.erase(found);
  // Stopping an effect early tells nobody; callbacks run only through DoComplete.
  instance->CleanCallback();
  const auto item = _effectMap.find(instance->EffectName());
  if (instance->IsAutoDestory) {
    // It never comes back, and its item stays counted as in use, so that the template is kept.
    instance->Destroy();
  } else if (item != _effectMap.end()) {
    item->second->SaveEffect(instance, _root);
  }
  std::erase(_autoList, instance);
}

void CBEffectPool::StopEffect(const std::shared_ptr<CBEffectInstance>& instance) {
  if (instance) StopEffect(instance->EffectId());
}

void CBEffectPool::DeleteEffect(uint64_t efId) { _effectInstances.erase(efId); }

void CBEffectPool::PauseEffects() {
  for (const auto& [id, instance] : _effectInstances) instance->Pause();
}

void CBEffectPool::ResumeEffects() {
  for (const auto& [id, instance] : _effectInstances) instance->Resume();
}

// Items destroy their templates and idle instances, and the loop over the playing ones destroys
// the rest. No completion callback is called.
void CBEffectPool::ClearEffects() {
  for (auto& [name, item] : _effectMap) item->Clear();
  _effectMap.clear();
  for (const auto& [id, instance] : _effectInstances) instance->Destroy();
  _effectInstances.clear();
  _autoList.clear();
}

// The effects stay registered under their ids, so StopEffect and ClearEffects still reach them.
void CBEffectPool::PrepareEffect() { _autoList.clear(); }

void CBEffectPool::TryClearEffectAssets() {
  // The names are gathered first, because erasing from the map while looping over it would
  // invalidate the loop.
  std::vector<std::string> unused;
  for (const auto& [name, item] : _effectMap) {
    if (item->RefCount() == 0) unused.push_back(name);
  }
  for (const std::string& name : unused) {
    _effectMap.at(name)->Clear();
    _effectMap.erase(name);
  }
}

void CBEffectPool::AddAutoItem(std::shared_ptr<CBEffectInstance> item) { _autoList.push_back(std::move(item)); }

void CBEffectPool::OnFrame() {
  // A copy, since a completion may play or stop effects; one stopped meanwhile is passed over.
  const std::vector<std::shared_ptr<CBEffectInstance>> aging = _autoList;
  for (auto instance = aging.rbegin(); instance != aging.rend(); ++instance) {
    // Looks in the live list, not the copy, so an effect stopped by an earlier completion in this
    // frame is neither aged nor completed.
    if (std::ranges::find(_autoList, *instance) == _autoList.end()) continue;
    (*instance)->Age(Time::Delta());
    // With a life time of 1 and frames of 0.4, the age reaches 1.2 on the third frame and the
    // effect ends there. Completion has to come before the stop, which clears the callbacks.
    if (!(*instance)->IsOver()) continue;
    (*instance)->DoComplete();
    // One whose id was forgotten is not found, and plays and ages on.
    StopEffect((*instance)->EffectId());
  }
}

}  // namespace vorda
