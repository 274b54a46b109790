/*
 * Turns an asset path into a bundle name and an asset name, has the bundle loaded, and lets
 * whoever uses the asset hold the bundle's record. Synchronous requests pass through
 * LoadAssetInternal and LoadImmediately and take the hold before they return; LoadAssetAsync puts
 * a loader into the batch, which OnFrame moves on. A manifest must have been read or Init called
 * first, since requests check `_inited`. The path caches depend on the manifest and are emptied
 * with each reading of it.
 */
#include "assets/asset_bundle_manager.h"

#include <algorithm>

#include "assets/asset_bundle_loader.h"
#include "assets/content_gaps.h"
#include "assets/ports.h"
#include "core/ports.h"
#include "core/text/text.h"
#include "engine/bundle/asset_path.h"
#include "engine/bundle/resources.h"
#include "engine/io/file.h"
#include "engine/io/http_request.h"
#include "engine/object/log.h"
#include "engine/object/time.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace vorda {
namespace {

// In seconds. With at most 20 unloads for each check, this bounds the unloading by the timer to
// about 100 bundles a second.
constexpr double kUnusedCheckInterval = 0.2;

bool CheckPath(std::string_view path) {
  if (path.empty()) Log::Error("不合法的asset path [{0}]. ", path);
  return !path.empty();
}

}  // namespace

AssetBundleManager::AssetBundleManager() = default;

AssetBundleManager::~AssetBundleManager() = default;

Handle<AssetBundleManager> AssetBundleManager::s_instance = engine::FirstValue<s_instance>();

// The new component enters itself in `s_instance` through OnCreate; nothing is stored here.
Handle<AssetBundleManager> AssetBundleManager::Instance() {
  return s_instance ? s_instance : GameObject::Create("AssetBundleManager")->AddComponent<AssetBundleManager>();
}

void AssetBundleManager::OnCreate() {
  // The start-up scene brings a manager each time it is loaded. The one that may be holding bundles stays.
  if (s_instance) return engine::Destroy(GetGameObject());
  s_instance = this;
  GetGameObject()->MakePersistent();
  engine::Scenes::OnUnloaded().Add(Bind(this, &AssetBundleManager::OnSceneUnloadedCallback));
  engine::Global<BundlePort>() = {
      .inited = Bind(this, &AssetBundleManager::Inited),
      .instantiatePrefab = Bind(this, &AssetBundleManager::InstantiateUnlessBuiltIn),
      .holdScene = Bind(this, &AssetBundleManager::HoldScene),
  };
}

void AssetBundleManager::OnFrame() {
  if (_isCurrentLoading) {
    // Loaders requested since the last frame are taken up before the queue is served.
    CheckNewLoaders();
    CheckQueue();
  }
  if (Time::Now() < nextUnusedCheck) return;
  // Counted from now and not from the time that was due, so a long frame brings one check and no
  // burst. A check due at 10.2 that runs at 11.0 sets the next to 11.2.
  nextUnusedCheck = Time::Now() + kUnusedCheckInterval;
  CheckUnusedBundle();
}

void AssetBundleManager::CheckUnusedBundle() { UnloadUnusedBundle(false); }

void AssetBundleManager::OnDestroy() {
  // A surplus manager that OnCreate destroyed also ends here, and must not empty the bundles or
  // clear the instance of the one that stays.
  if (s_instance != this) return;
  RemoveAll();
  // Cleared last: until then, whatever RemoveAll sets off still gets this manager from Instance(),
  // which would otherwise make a new one.
  s_instance = nullptr;
}

// A second caller's routine ends at once while the first is still reading, so its end does not
// mean that Inited() is true.
Routine AssetBundleManager::InitAsync() {
  // The start-up and the end of an update may both ask. Two reads at once would each set the flag when they end, and
  // one that fails last would take it back after the game had gone on with the other; so one reads at a time.
  if (loadingDepInfo) co_return;
  loadingDepInfo = true;
  co_await StartRoutine(LoadDepInfo());
  loadingDepInfo = false;
}

// RemoveAll keeps the manifest reader, so this can make the manager usable again without a
// reading. If none was ever read, ListedBundle finds nothing.
void AssetBundleManager::Init() { _inited = true; }

Routine AssetBundleManager::LoadDepInfo() {
  const AssetPorts& ports = engine::Global<AssetPorts>();
  const std::string cached = pathResolver.GetCachedAssets(AssetBundlePathResolver::BundleManifestName);
  const bool isCached = engine::File::Exists(cached);
  // Under hot update the packaged manifest is no substitute: a missing download fails here, before
  // any request is made.
  if (!isCached && ports.isHotUpdate()) {
    initFailed = true;
    co_return ports.showBundleError("");
  }

  const auto request = engine::HttpRequest::ReadLocal(
      isCached ? cached : pathResolver.GetStreamingAssetsForWWW(AssetBundlePathResolver::BundleManifestName));
  request->Send();
  co_await engine::Until([&] { return request->IsDone(); });
  // A manifest that cannot be read only brings up the dialog; one that cannot be parsed is a fault of the content too.
  _inited = request->Succeeded() && engine::Guarded("Bundle manifest", [&] { LoadManifest(request->Text()); });
  // Both flags follow the latest reading, so a failed one makes a manager that was ready before
  // refuse requests again.
  initFailed = !_inited;
  if (!_inited) ports.showBundleError("");
}

void AssetBundleManager::LoadManifest(std::string_view json) {
  // A patch may have moved an asset to another bundle.
  _dicPathToBundleName.clear();
  _dicPathToAssetName.clear();
  // The old reader is destroyed before Read begins. A pointer from ListedBundle must therefore not
  // be kept across a reading, and a Read that throws does not bring the old entries back.
  _depInfoReader.emplace().Read(json);
}

void AssetBundleManager::RequireInited() const {
  if (!_inited) throw std::logic_error(BundlePort::kNotInited);
}

// For "UI/Shop" the first choice is "ui/shop_bun", and "ui_bun" if the manifest lacks that; the
// asset is "shop" either way. The second choice is not checked against the manifest here, so an
// unlisted one only shows when it is loaded.
void AssetBundleManager::ExtractPath(std::string_view path, std::string& bundleName, std::string& assetName) {
  bundleName.clear();
  assetName.clear();
  if (const auto known = _dicPathToBundleName.find(path); known != _dicPathToBundleName.end()) {
    bundleName = known->second;
    // Both caches are filled and emptied together, so a path found in the first is also in the
    // second.
    assetName = _dicPathToAssetName.find(path)->second;
    return;
  }
  if (path.find('/') == std::string_view::npos) return;
  const std::string key = engine::AssetPath::Key(path);
  bundleName = key + BundleSuffix;
  if (!ListedBundle(bundleName)) bundleName = std::string(engine::AssetPath::Folder(key)) + BundleSuffix;
  assetName = engine::AssetPath::Name(key);
  _dicPathToBundleName[std::string(path)] = bundleName;
  _dicPathToAssetName[std::string(path)] = assetName;
}

AssetBundleManager::AssetAddress AssetBundleManager::AddressOf(std::string_view path) {
  AssetAddress address;
  ExtractPath(path, address.bundleName, address.assetName);
  return address;
}

bool AssetBundleManager::IsReadyForLoadImmediately(const std::string& bundleName) const {
  // A complete loader is accepted before any look at the dependencies. Complete includes failed,
  // so true does not promise a record.
  if (const Handle<AssetBundleLoader> loader = FindLoader(bundleName); loader && loader->isComplete()) return true;
  return ListedBundle(bundleName) && !IsBusy(bundleName);
}

const AssetBundleData* AssetBundleManager::ListedBundle(std::string_view bundleName) const {
  return _depInfoReader ? _depInfoReader->GetAssetBundleInfo(bundleName) : nullptr;
}

bool AssetBundleManager::IsBusy(const std::string& bundleName) const {
  const auto isLoading = [this](const std::string& name) {
    const Handle<AssetBundleLoader> loader = FindLoader(name);
    return loader && loader->isLoading();
  };
  const AssetBundleData* data = ListedBundle(bundleName);
  return isLoading(bundleName) || (data && std::ranges::any_of(data->dependencies, isLoading));
}

// Null may mean unlisted, busy or failed; LoadAssetInternal asks IsBusy to tell a delay from a
// gap.
Handle<AssetBundleInfo> AssetBundleManager::LoadImmediately(const std::string& bundleName) {
  return IsReadyForLoadImmediately(bundleName) ? CreateLoader(bundleName)->StartImmediately() : nullptr;
}

// Takes no hold: the caller must retain the record, or the next unused check may unload it. The
// record can be present without the asset, but never the reverse, so callers test only the asset.
AssetBundleManager::LoadedAsset AssetBundleManager::LoadAssetInternal(std::string_view path,
                                                                      const engine::Class& type) {
  if (!CheckPath(path)) return {};
  if (!_inited) Log::Error("LoadAssetInternal:_inited false");
  RequireInited();
  const AssetAddress address = AddressOf(path);
  const Handle<AssetBundleInfo> record = LoadImmediately(address.bundleName);
  const Handle<engine::Object> asset = record ? record->LoadAsset(address.assetName, type) : nullptr;
  // A bundle on its way is no gap in the content: the caller is refused until it has arrived.
  if (!asset && !IsBusy(address.bundleName)) engine::Global<ContentGaps>().onAssetMissing(path);
  return {asset, record};
}

Handle<GameObject> AssetBundleManager::InstantiateUnlessBuiltIn(const std::string& path) {
  RequireInited();
  const bool isBundled = bool(LoadImmediately(AddressOf(path).bundleName));
  // A bundle wins over a built-in template of the same path. With neither, InstantiatePrefab still
  // runs, so that the missing asset is reported.
  return !isBundled && engine::Resources::Load<engine::Template>(path) ? nullptr : InstantiatePrefab(path);
}

Handle<engine::Object> AssetBundleManager::LoadAsset(Handle<engine::Object> user, std::string_view path,
                                                     const engine::Class& type) {
  const auto [asset, record] = LoadAssetInternal(path, type);
  if (asset) record->Retain(user);
  return asset;
}

Handle<engine::Object> AssetBundleManager::LoadAsset(int poolId, std::string_view path, const engine::Class& type) {
  const auto [asset, record] = LoadAssetInternal(path, type);
  if (asset) record->Retain(poolId);
  return asset;
}

Handle<engine::Object> AssetBundleManager::LoadAsset(std::string_view path, const engine::Class& type) {
  const auto [asset, record] = LoadAssetInternal(path, type);
  if (asset) record->RetainByActiveScene();
  return asset;
}

WaitForAssetBase AssetBundleManager::LoadAssetAsync(std::string_view path, int priority, const engine::Class& type) {
  RequireInited();
  const AssetAddress address = AddressOf(path);
  const Handle<AssetBundleLoader> loader = CreateLoader(address.bundleName);
  // A path without a folder names no bundle, and its wait is over at once.
  if (loader) {
    // Set before Request, so the loader already carries its priority when it joins the batch.
    loader->SetPriority(priority);
    Request(loader);
  }
  return WaitForAssetBase(this, loader, address.assetName, type);
}

Handle<GameObject> AssetBundleManager::InstantiatePrefab(std::string_view path, Handle<Transform> parent,
                                                         bool instantiateInWorldSpace) {
  return InstantiateWith(path, [&](Handle<GameObject> original) {
    return engine::Instantiate(original, parent, instantiateInWorldSpace);
  });
}

Handle<GameObject> AssetBundleManager::InstantiatePrefab(std::string_view path, Vector3 position, Quaternion rotation,
                                                         Handle<Transform> parent) {
  return InstantiateWith(
      path, [&](Handle<GameObject> original) { return engine::Instantiate(original, position, rotation, parent); });
}

// `instantiate` is called before this returns, so the callers' lambdas may capture by reference.
// The copy becomes the holder, not the caller, which is why Retain has to wait until the copy
// exists.
Handle<GameObject> AssetBundleManager::InstantiateWith(
    std::string_view path, const Func<Handle<GameObject>(Handle<GameObject>)>& instantiate) {
  const auto [asset, record] = LoadAssetInternal(path, engine::ClassOf<GameObject>());
  if (!asset) return nullptr;
  const Handle<GameObject> copy = instantiate(asset.As<GameObject>());
  AssetBundleInfo::ResetShader(copy);
  record->Retain(copy);
  return copy;
}

// The hold is on the bundle, not on the one asset: if "UI/Shop" and "UI/Bag" both come from
// "ui_bun", either path reaches the same record. Nothing is loaded for this, and a bundle that is
// not loaded is passed over.
void AssetBundleManager::UnloadAsset(Handle<engine::Object> user, std::string_view path) {
  if (const Handle<AssetBundleInfo> record = GetAssetBundleInfo(path)) record->Release(user);
}

Handle<AssetBundleInfo> AssetBundleManager::GetAssetBundleInfo(std::string_view path) {
  if (!CheckPath(path)) return nullptr;
  RequireInited();
  return FindBundleInfo(AddressOf(path).bundleName);
}

Handle<AssetBundleInfo> AssetBundleManager::LoadAssetBundle(std::string_view bundleName) {
  if (!CheckPath(bundleName)) return nullptr;
  RequireInited();
  // Loaders and records are keyed in lower case, so "UI_bun" has to become "ui_bun" to be found.
  // The suffix is the caller's to give; none is added here.
  return LoadImmediately(ToLower(bundleName));
}

}  // namespace vorda
