/*
 * Loads a bundle after its dependencies, either over several frames or within one call. Start sets
 * the dependencies' loaders going, and the last of them to report puts this loader in the
 * manager's queue; LoadBundle then runs the coroutine that opens the file. StartImmediately does
 * the same work at once and may overtake a load under way, but makes no report itself. On both
 * roads ComplateThis or ErrorThis fixes the state, and Complete or Error tells the listeners and
 * then the manager.
 */
#include "assets/asset_bundle_loader.h"

#include "assets/asset_bundle_manager.h"
#include "assets/ports.h"
#include "engine/bundle/bundle_request.h"
#include "engine/io/file.h"
#include "engine/object/global.h"

namespace vorda {

using enum LoadState;

int AssetBundleLoader::idCounter = engine::FirstValue<idCounter>(0);

AssetBundleLoader::AssetBundleLoader(Handle<AssetBundleManager> manager) : bundleManager(manager), id(idCounter++) {}

bool AssetBundleLoader::isComplete() const { return state == State_Complete || state == State_Error; }

bool AssetBundleLoader::isLoading() const { return state == State_Loading; }

void AssetBundleLoader::SetPriority(int value) {
  if (std::exchange(_priority, value) != value) RefreshPrority();
}

// Sorts the higher priority first, and among equals the loader that was created earlier: priority
// 5 comes before 0, and id 3 before id 7.
int AssetBundleLoader::CompareTo(const AssetBundleLoader& other) const {
  if (_priority != other._priority) return _priority > other._priority ? -1 : 1;
  return id < other.id ? -1 : (id > other.id ? 1 : 0);
}

// Priority is only ever raised here, so a dependency that something more urgent also needs keeps
// its rank. SetPriority carries the raise on down the tree.
void AssetBundleLoader::RefreshPrority() {
  for (const Handle<AssetBundleLoader> dependency : depLoaders) {
    if (dependency->_priority < _priority) dependency->SetPriority(_priority);
  }
}

// The listeners are taken out before they are called, so each hears of one load only, and one
// added during the call waits for the next. After a failure they receive null.
void AssetBundleLoader::FireEvent() { std::exchange(onComplete, {})(bundleInfo); }

void AssetBundleLoader::Complete() {
  FireEvent();
  bundleManager->LoadComplete(this);
}

void AssetBundleLoader::Error() {
  FireEvent();
  bundleManager->LoadError(this);
}

MobileAssetBundleLoader::MobileAssetBundleLoader(Handle<AssetBundleManager> manager, AssetBundleData entry)
    : AssetBundleLoader(manager) {
  bundleName = entry.name;
  bundleData = std::move(entry);
}

MobileAssetBundleLoader::~MobileAssetBundleLoader() = default;

void MobileAssetBundleLoader::Start() {
  // Starting a failed loader does not try the file again: it shows the error once more and reports
  // the failure.
  if (state == State_Error) {
    ErrorThis();
    return Error();
  }
  if (isComplete()) return Complete();
  // A loader that is already loading is left alone, since its listeners will be told when that
  // load ends.
  if (std::exchange(state, State_Loading) == State_None) LoadDepends();
}

Handle<AssetBundleInfo> MobileAssetBundleLoader::StartImmediately() {
  if (isComplete()) return bundleInfo;
  FindDepLoaders();
  for (const Handle<AssetBundleLoader> dependency : depLoaders) {
    // A dependency that has settled, even by failing, is passed over. One that cannot be loaded
    // now ends the call, with this loader's state unchanged.
    if (!dependency->isComplete() && !dependency->StartImmediately()) return nullptr;
  }
  const std::string path = bundlePath();
  // A failed file choice has shown its dialog already; the failed load of no file would show it again.
  if (state != State_Error) Settle(engine::Bundle::Open(path));
  return bundleInfo;
}

void MobileAssetBundleLoader::LoadBundle() { bundleManager->StartRoutine(LoadCoroutine(bundlePath())); }

// Prefers the cached copy and falls back on the packaged one, if there is one and it is not stale.
// Otherwise the loader is marked failed and the path is empty, so callers must check the state
// before opening it.
std::string MobileAssetBundleLoader::bundlePath() {
  // The name, not the entry: a script that renames the loader changes the file it loads.
  const std::string& name = bundleName.value();
  AssetBundlePathResolver& paths = bundleManager->pathResolver;
  if (std::string cached = paths.GetCachedAssets(name); engine::File::Exists(cached)) return cached;
  const AssetPorts& ports = engine::Global<AssetPorts>();
  if (!ports.isEmptyApk() && !ports.isPackagedCopyStale(name)) return paths.GetStreamingAssets(name);
  ErrorThis();
  return {};
}

void MobileAssetBundleLoader::FindDepLoaders() {
  // The list outlives an unload, so a bundle loaded again reuses its loaders.
  if (!depLoaders.empty()) return;
  for (const std::string& name : Entry().dependencies) depLoaders.push_back(bundleManager->CreateLoader(name));
}

void MobileAssetBundleLoader::LoadDepends() {
  if (depLoaders.empty()) {
    FindDepLoaders();
    RefreshPrority();
  }
  // With two dependencies that both report inside Start, the count goes 1, 2, 1, 2, 1, and only
  // the call after the loop brings it to 0. Starting from 0, it would reach 0 after the first one
  // and queue the bundle too early, then again after the second.
  _currentLoadingDepCount = 1;  // This loop's own, since a dependency may report before the next has been counted.
  for (const Handle<AssetBundleLoader> dependency : depLoaders) {
    if (dependency->isComplete()) continue;
    ++_currentLoadingDepCount;
    // One that fails counts as finished, and this bundle is loaded without it.
    dependency->onComplete.Add(Bind(this, &MobileAssetBundleLoader::OnDepComplete));
    dependency->Start();
  }
  OnDepComplete(nullptr);
}

void MobileAssetBundleLoader::CheckDepComplete() {
  if (_currentLoadingDepCount == 0) bundleManager->Enqueue(this);
}

void MobileAssetBundleLoader::OnDepComplete(Handle<AssetBundleInfo> /*abi*/) {
  --_currentLoadingDepCount;
  CheckDepComplete();
}

Routine MobileAssetBundleLoader::LoadCoroutine(std::string path) {
  // A failed file choice leaves the loader failed, and a synchronous load of a bundle further up may overtake this one
  // at any point: no file is loaded then, and the report is still owed.
  if (!isComplete()) {
    engine::BundleRequest request(path);
    co_await engine::Until([&] { return request.IsDone(); });
    // Checked again after the wait: if a synchronous load has settled the loader meanwhile, this
    // result is not taken.
    if (!isComplete()) Settle(request.Take());
  }
  if (!isComplete()) Settle(nullptr);
  if (state == State_Error) {
    Error();
  } else {
    Complete();
  }
}

void MobileAssetBundleLoader::Settle(Owned<engine::Bundle> loaded) {
  _bundle = std::move(loaded);
  if (_bundle) {
    ComplateThis();
  } else {
    ErrorThis();
  }
}

void MobileAssetBundleLoader::ComplateThis() {
  if (bundleInfo) return;
  state = State_Complete;
  bundleInfo = bundleManager->CreateBundleInfo(this, nullptr, std::move(_bundle));
  bundleInfo->SetIsReady(true);
  bundleInfo->onUnloaded = Bind(this, &MobileAssetBundleLoader::OnBundleUnload);
  // A dependency that failed has no record, and AddDependency ignores null.
  for (const Handle<AssetBundleLoader> dependency : depLoaders) bundleInfo->AddDependency(dependency->BundleInfo());
}

void MobileAssetBundleLoader::ErrorThis() {
  state = State_Error;
  bundleInfo = nullptr;
  engine::Global<AssetPorts>().showBundleError(Entry().name);
}

// Back to the unstarted state, so that the next Start loads the bundle afresh.
void MobileAssetBundleLoader::OnBundleUnload(Handle<AssetBundleInfo> /*abi*/) {
  bundleInfo = nullptr;
  state = State_None;
  SetPriority(0);
}

// Reports failure within the call, so a bundle that waits on this loader is not held up.
void MissAssetBundleLoader::Start() { Error(); }

Handle<AssetBundleInfo> MissAssetBundleLoader::StartImmediately() { return nullptr; }

void MissAssetBundleLoader::LoadBundle() {}

}  // namespace vorda
