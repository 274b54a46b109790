// Pools, scene holds, and the unloading of what nothing holds.
#include <algorithm>

#include "assets/asset_bundle_loader.h"
#include "assets/asset_bundle_manager.h"
#include "core/containers/list_pool.h"
#include "core/scene/util_scene.h"
#include "core/text/format.h"
#include "core/text/text.h"
#include "engine/bundle/bundle.h"

namespace vorda {
namespace {

/// Spreads a large release, such as leaving a scene, over several checks.
constexpr int kMaxUnloadsPerCheck = 20;

std::string BundleOfScene(const std::string& sceneName) { return ToLower(Format(UtilScene::ScenePath, sceneName)); }

}  // namespace

Handle<AssetBundleInfo> AssetBundleManager::CreateBundleInfo(Handle<MobileAssetBundleLoader> loader,
                                                             Handle<AssetBundleInfo> abi,
                                                             Owned<engine::Bundle> assetBundle) {
  if (!abi) {
    return _loadedAssetBundle[loader->Entry().name] =
               MakeOwned<AssetBundleInfo>(this, loader->Entry(), std::move(assetBundle));
  }
  abi->data = loader->Entry();
  abi->bundleName = abi->data.name;
  abi->bundle = std::move(assetBundle);
  return abi;
}

Handle<AssetBundleInfo> AssetBundleManager::FindBundleInfo(const std::string& bundleName) const {
  const auto loaded = _loadedAssetBundle.find(bundleName);
  return loaded == _loadedAssetBundle.end() ? nullptr : loaded->second.get();
}

int AssetBundleManager::CreatePool() {
  validPools.insert(++_id_gen);
  return _id_gen;
}

int AssetBundleManager::CreatePool(const std::string& name) {
  const auto [entry, isNew] = nameToID.try_emplace(name);
  if (isNew) entry->second = CreatePool();
  return entry->second;
}

void AssetBundleManager::ReleasePool(int id) { validPools.erase(id); }

void AssetBundleManager::ReleasePool(const std::string& name) {
  const auto entry = nameToID.extract(name);
  if (!entry) return;
  preReleaseIDs.push_back(entry.mapped());
  CheckPreReleasePoolFull();
}

// A bound of none or below, which a script may set, releases each pool at once; the list's end stops the loop.
void AssetBundleManager::CheckPreReleasePoolFull() {
  for (; !preReleaseIDs.empty() && std::ssize(preReleaseIDs) >= preReleasePoolMax; preReleaseIDs.pop_front()) {
    ReleasePool(preReleaseIDs.front());
  }
}

void AssetBundleManager::CleanPool() {
  for (const int id : std::exchange(preReleaseIDs, {})) ReleasePool(id);
}

bool AssetBundleManager::IsPoolValid(int id) const { return validPools.contains(id); }

void AssetBundleManager::HoldScene(const std::string& sceneName) {
  const Handle<AssetBundleInfo> record = LoadAssetBundle(BundleOfScene(sceneName));
  if (!record) return;
  record->Retain();
  AddSceneToCacheList(sceneName);
}

bool AssetBundleManager::AddSceneToCacheList(const std::string& sceneName) {
  // Listed once for each hold: a scene loaded over itself is held twice, and a single entry would give back only one
  // hold, leaving its bundle loaded for ever. The record is kept with the hold, so that an unload after RemoveAll finds
  // it disposed and does nothing, rather than failing on a manager that is not initialised.
  const bool isNew = std::ranges::find(sceneHolds, sceneName, &SceneHold::sceneName) == sceneHolds.end();
  sceneHolds.push_back({sceneName, FindBundleInfo(BundleOfScene(sceneName))});
  return isNew;
}

void AssetBundleManager::OnSceneUnloadedCallback(Handle<engine::Scene> scene) {
  const auto hold = std::ranges::find(sceneHolds, scene->Name(), &SceneHold::sceneName);
  if (hold == sceneHolds.end()) return;
  if (hold->record) hold->record->Release();
  sceneHolds.erase(hold);
}

void AssetBundleManager::UnloadUnusedBundle(bool force) {
  if (isCurrentLoading() && !force) return;
  // By name: what a bundle's listeners load or unload as it goes leaves the walk sound, and is not part of it.
  const Pooled<std::vector<std::string>> names = ListPool<std::string>::Get();
  for (const auto& [name, record] : _loadedAssetBundle) names->push_back(name);
  // Unloading a bundle may free a dependency that the pass has already gone by.
  int unloaded = 0;
  while (UnloadPass(*names, unloaded) > 0) {
  }
}

int AssetBundleManager::UnloadPass(std::vector<std::string>& names, int& unloaded) {
  int inThisPass = 0;
  // A bundle's unloading may set off a request, and then the rest waits until the batch is over.
  for (auto name = names.begin(); name != names.end();) {
    if (isCurrentLoading() || unloaded >= kMaxUnloadsPerCheck) break;
    const Handle<AssetBundleInfo> record = FindBundleInfo(*name);
    if (record && record->isUnused()) {
      RemoveBundleInfo(record);
      name = names.erase(name);
      ++unloaded;
      ++inThisPass;
    } else {
      ++name;
    }
  }
  return inThisPass;
}

void AssetBundleManager::RemoveBundleInfo(Handle<AssetBundleInfo> abi) {
  const std::string bundleName = abi->bundleName;
  abi->Dispose();
  _loadedAssetBundle.erase(bundleName);
}

void AssetBundleManager::RemoveAll() {
  StopAllRoutines();
  loadingDepInfo = false;  // The read of the manifest was among them, and the next start must read it anew.
  // The batch's own lists go too: their loaders were stopped above and go with the cache below, so none of them
  // would ever complete, and a batch left under way would keep every later unused check from unloading anything.
  for (Loaders* list : {&_nonCompleteLoaderSet, &_currentLoadQueue, &_requestQueue, &_thisTimeLoaderSet}) list->clear();
  _isCurrentLoading = false;
  for (const auto& [name, record] : _loadedAssetBundle) record->Dispose();
  _loadedAssetBundle.clear();
  _loaderCache.clear();
  missLoaders.clear();
  _inited = false;
}

}  // namespace vorda
