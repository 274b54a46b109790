// The manager's loaders, and the batch of asynchronous loads.
#include <algorithm>

#include "assets/asset_bundle_loader.h"
#include "assets/asset_bundle_manager.h"
#include "core/util/ordering.h"

namespace vorda {
namespace {

bool Holds(const std::vector<Handle<AssetBundleLoader>>& loaders, Handle<AssetBundleLoader> loader) {
  return std::ranges::find(loaders, loader) != loaders.end();
}

void AddOnce(std::vector<Handle<AssetBundleLoader>>& loaders, Handle<AssetBundleLoader> loader) {
  if (!Holds(loaders, loader)) loaders.push_back(loader);
}

}  // namespace

Handle<AssetBundleLoader> AssetBundleManager::FindLoader(const std::string& bundleName) const {
  const auto cached = _loaderCache.find(bundleName);
  return cached == _loaderCache.end() ? nullptr : cached->second.get();
}

Handle<AssetBundleLoader> AssetBundleManager::CreateLoader(const std::string& bundleName) {
  if (bundleName.empty()) return nullptr;
  if (const Handle<AssetBundleLoader> cached = FindLoader(bundleName)) return cached;
  if (const AssetBundleData* data = ListedBundle(bundleName)) {
    // Under the manifest's name, as the manifest is read without regard to case: a second spelling of a name gets the
    // same loader, where a loader of its own would load the bundle a second time and replace its record.
    Owned<AssetBundleLoader>& listed = _loaderCache[data->name];
    if (!listed) listed = CreateLoader(*data);
    return listed;
  }
  // Not cached: each request stands alone, and a later manifest may list the bundle.
  return missLoaders.emplace_back(MakeOwned<MissAssetBundleLoader>(this));
}

Owned<AssetBundleLoader> AssetBundleManager::CreateLoader(const AssetBundleData& data) {
  return MakeOwned<MobileAssetBundleLoader>(this, data);
}

void AssetBundleManager::Request(Handle<AssetBundleLoader> loader) {
  // An empty one, which a script may ask for, would never report, and the batch would never end.
  if (!loader) return;
  _isCurrentLoading = true;
  if (!IsRequested(loader)) _nonCompleteLoaderSet.push_back(loader);
  AddOnce(_thisTimeLoaderSet, loader);
}

bool AssetBundleManager::IsRequested(Handle<AssetBundleLoader> loader) const {
  return Holds(_nonCompleteLoaderSet, loader) || Holds(_currentLoadQueue, loader);
}

bool AssetBundleManager::isCurrentLoading() const { return _isCurrentLoading; }

void AssetBundleManager::CheckNewLoaders() {
  if (_nonCompleteLoaderSet.empty()) return;
  const Loaders starting = std::exchange(_nonCompleteLoaderSet, {});
  _currentLoadQueue.insert(_currentLoadQueue.end(), starting.begin(), starting.end());
  _progress = {.total = static_cast<int>(_currentLoadQueue.size())};
  for (const Handle<AssetBundleLoader> loader : starting) {
    if (loader) loader->Start();
  }
}

void AssetBundleManager::Enqueue(Handle<AssetBundleLoader> loader) { _requestQueue.push_back(loader); }

void AssetBundleManager::CheckQueue() {
  Loaders due = std::exchange(_requestQueue, {});
  // An empty one, which a script may queue, has no order: were the sort to fail on it, the rest would never load.
  std::erase_if(due, [](Handle<AssetBundleLoader> loader) { return !loader; });
  SortSafely(due, [](auto a, auto b) { return a->CompareTo(*b) < 0; });
  for (const Handle<AssetBundleLoader> loader : due) {
    if (loader) LoadBundle(loader);
  }
}

// A loader that a synchronous load has completed while it waited is started all the same: it still owes its batch
// the report, without which the batch would never end.
void AssetBundleManager::LoadBundle(Handle<AssetBundleLoader> loader) { loader->LoadBundle(); }

void AssetBundleManager::LoadError(Handle<AssetBundleLoader> loader) { LoadComplete(loader); }

void AssetBundleManager::LoadComplete(Handle<AssetBundleLoader> loader) {
  std::erase(_currentLoadQueue, loader);
  if (onProgress) {
    _progress.loader = loader;
    _progress.complete = _progress.total - static_cast<int>(_currentLoadQueue.size());
    onProgress(_progress);
  }
  if (!_nonCompleteLoaderSet.empty() || !_currentLoadQueue.empty()) return;

  _isCurrentLoading = false;
  // The batch is over. Its bundles get their minimum life, in which those who waited for them can take hold.
  const Loaders batch = std::exchange(_thisTimeLoaderSet, {});
  for (const Handle<AssetBundleLoader> requested : batch) {
    if (const Handle<AssetBundleInfo> record = requested->BundleInfo()) record->ResetLifeTime();
  }
  // A wait for a bundle that is not listed is over too, whether or not its loader is still there.
  std::erase_if(missLoaders, [&](const Owned<AssetBundleLoader>& miss) { return Holds(batch, miss.get()); });
}

}  // namespace vorda
