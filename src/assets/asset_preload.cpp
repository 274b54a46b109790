/*
 * Fills or empties the UI object pool as the scene changes, and separately retains and releases
 * listed bundles for a scene. The two halves share no state: ChangeScene touches no bundle, and
 * LoadScene does not look at the current scene. Each record that LoadScene retains goes into the
 * scene's list, from which ReleaseScene later gives it back.
 */
#include "assets/asset_preload.h"

#include "assets/asset_bundle_manager.h"
#include "assets/ports.h"
#include "engine/object/global.h"

namespace vorda {
namespace {

constexpr float kSecondsPerBundle = 0.1f;
constexpr const char* kMainCityPools[] = {"items/ItemHero", "items/ItemBigCardNormal"};

}  // namespace

bool AssetPreload::openAssetPreload = engine::FirstValue<openAssetPreload>(true);

void AssetPreload::Init() {}

void AssetPreload::GetIntersectDepend(const std::vector<std::string>&, std::vector<std::string>&) {}

void AssetPreload::Clear() {
  if (!openAssetPreload) return;
  scenePanelList.clear();
  sceneDependList.clear();
  sceneDependInfoList.clear();
}

void AssetPreload::ChangeScene(SceneID sceneID) {
  // The current scene starts as Login, so a first change to Login returns here and IsFirst stays
  // true.
  if (!openAssetPreload || sceneID == currentSceneID) return;
  const AssetPorts& ports = engine::Global<AssetPorts>();
  if (sceneID == SceneID::MainCity) {
    for (const char* path : kMainCityPools) ports.initPool(path);
  } else if (sceneID == SceneID::Battle) {
    ports.clearAllPool();
  }
  currentSceneID = sceneID;
  isFirst = false;
}

void AssetPreload::LoadScene(SceneID sceneID) {
  const auto retained = sceneDependInfoList.find(sceneID);
  if (retained == sceneDependInfoList.end() || !retained->second.empty()) return;
  const auto listed = sceneDependList.find(sceneID);
  if (listed == sceneDependList.end()) return;
  // The names are copied into the action, as it runs over time and the scene's list may be cleared
  // meanwhile.
  const auto load = [this, sceneID, names = listed->second](int index) {
    const Handle<AssetBundleInfo> record = AssetBundleManager::Instance()->LoadAssetBundle(names[index]);
    if (!record) return;
    // One Retain for each record stored, which ReleaseScene matches with one Release for each
    // record in the list.
    record->Retain();
    sceneDependInfoList[sceneID].push_back(record);
  };
  actionPool->StartAction(Bind(this, load), 1, static_cast<int>(listed->second.size()), kSecondsPerBundle);
}

void AssetPreload::ReleaseScene(SceneID sceneID) {
  const auto held = sceneDependInfoList.find(sceneID);
  if (held == sceneDependInfoList.end()) return;
  for (const Handle<AssetBundleInfo> record : held->second) {
    if (record) record->Release();
  }
  // Emptied so that a second call releases nothing twice, while the key stays and lets LoadScene
  // fill the list again.
  held->second.clear();
  AssetBundleManager::Instance()->UnloadUnusedBundle(true);
}

}  // namespace vorda
