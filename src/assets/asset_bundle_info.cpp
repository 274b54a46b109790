/*
 * Tracks what holds a loaded bundle and takes the bundle down on request. Holds come as a plain
 * count, as owner objects and as pool ids, and isUnused weighs them together with the time since
 * the bundle became ready. A dependency is held through the count, taken in AddDependency and
 * given back in Dispose. Dispose does not ask isUnused, so that decision is the caller's.
 */
#include "assets/asset_bundle_info.h"

#include <algorithm>

#include "assets/asset_bundle_manager.h"
#include "engine/bundle/bundle.h"
#include "engine/object/time.h"
#include "engine/scene/scene.h"

namespace vorda {
namespace {

/// False when it was there already.
template <class T>
bool AddOnce(std::vector<T>& list, const T& item) {
  if (std::ranges::find(list, item) != list.end()) return false;
  list.push_back(item);
  return true;
}

}  // namespace

// bundleName is declared before data and so is initialized first, while the entry's name has not
// been moved away yet.
AssetBundleInfo::AssetBundleInfo(Handle<AssetBundleManager> manager, AssetBundleData data, Owned<engine::Bundle> bundle)
    : bundleName(data.name), manager(manager), data(std::move(data)), bundle(std::move(bundle)) {}

AssetBundleInfo::~AssetBundleInfo() = default;

void AssetBundleInfo::Retain() { ++_refCount; }

void AssetBundleInfo::Release() { --_refCount; }

void AssetBundleInfo::Retain(Handle<engine::Object> owner) {
  if (owner) AddOnce(references, owner);
}

void AssetBundleInfo::Release(Handle<engine::Object> owner) { std::erase(references, owner); }

void AssetBundleInfo::Retain(int pool) {
  if (manager->IsPoolValid(pool)) AddOnce(poolReferences, pool);
}

void AssetBundleInfo::Release(int pool) { std::erase(poolReferences, pool); }

void AssetBundleInfo::RetainByActiveScene() { Retain(engine::Scenes::Active()); }

// A repeated dependency is skipped before the count is raised, so that the single Release in
// Dispose balances it.
void AssetBundleInfo::AddDependency(Handle<AssetBundleInfo> target) {
  if (!target || !AddOnce(deps, target)) return;
  target->Retain();
  target->depChildren.push_back(bundleName);
}

void AssetBundleInfo::ResetLifeTime() {
  if (_isReady) _readyTime = Time::Now();
}

// With a minimum life of 5, a bundle made ready at 100 is still kept at 105 and counts as unused
// only after that.
bool AssetBundleInfo::isUnused() {
  if (!_isReady || _refCount > 0) return false;
  return UpdateReference() == 0 && Time::Now() - _readyTime > minLifeTime;
}

void AssetBundleInfo::UnloadBundle() {
  if (bundle) bundle->Unload();
  bundle.reset();
}

// Marked dead before anything else, so a second call does nothing and the dependencies are not
// released twice.
void AssetBundleInfo::Dispose() {
  if (IsDead()) return;
  MarkDead();
  UnloadBundle();
  for (const Handle<AssetBundleInfo> dependency : deps) {
    // A dependency may have been destroyed before this record.
    if (!dependency) continue;
    if (const auto child = std::ranges::find(dependency->depChildren, bundleName);
        child != dependency->depChildren.end()) {
      dependency->depChildren.erase(child);
    }
    dependency->Release();
  }
  onUnloaded(Handle<AssetBundleInfo>(this));
}

Handle<engine::Bundle> AssetBundleInfo::GetBundle() const { return bundle; }

bool AssetBundleInfo::Contains(std::string_view name) const { return bundle && bundle->Contains(name); }

Handle<engine::Object> AssetBundleInfo::LoadAsset(std::string_view name, const engine::Class& type) const {
  return bundle ? bundle->Load(name, type) : nullptr;
}

engine::AssetRequest AssetBundleInfo::LoadAssetAsync(std::string_view name, const engine::Class& type) const {
  return engine::AssetRequest(bundle, std::string(name), type);
}

void AssetBundleInfo::ResetShader(Handle<engine::GameObject>) {}
void AssetBundleInfo::ResetShader(Handle<engine::Material>) {}
void AssetBundleInfo::ResetShader(const std::vector<Handle<engine::Material>>&) {}

// Handles to destroyed owners compare equal to null, which is how they are found and dropped here.
int AssetBundleInfo::UpdateReference() {
  std::erase(references, nullptr);
  std::erase_if(poolReferences, [this](int pool) { return !manager->IsPoolValid(pool); });
  return static_cast<int>(references.size() + poolReferences.size());
}

}  // namespace vorda
