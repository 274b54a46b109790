/*
 * Waits first for a bundle's loader and then for one asset out of its bundle, and ties that bundle
 * to whoever uses the asset. Each call of keepWaiting moves the wait on by polling; once it has
 * returned false, the asset is either there or absent for good reason, and the Instantiate and
 * HeldBy methods may be used.
 */
#include "assets/wait_for_asset.h"

#include "assets/asset_bundle_loader.h"
#include "assets/asset_bundle_manager.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace vorda {

WaitForAssetBase::WaitForAssetBase(Handle<AssetBundleManager> manager, Handle<AssetBundleLoader> loader,
                                   std::string assetName, const engine::Class& type)
    : manager(manager), loader(loader), assetName(std::move(assetName)), type(&type) {}

bool WaitForAssetBase::keepWaiting() {
  // The asset request doubles as the mark of the second stage: while it is empty, the loader is
  // still being waited for.
  if (!request) {
    // A loader that is incomplete and no longer in the manager's queues will not finish for this
    // batch, so the wait ends instead of hanging.
    if (loader && !loader->isComplete()) return manager->IsRequested(loader);
    record = loader ? loader->BundleInfo() : nullptr;
    // No loader, or one that completed without a record, ends the wait with the asset absent.
    if (!record) return false;
    request.emplace(record->LoadAssetAsync(assetName, *type));
  }
  if (!request->IsDone()) return true;
  asset = request->Result();
  return false;
}

engine::Wait WaitForAssetBase::operator co_await() & {
  // The condition refers to this object, which must therefore outlive the wait. That is why the
  // operator accepts only a named object, not a temporary.
  return engine::Until([this] { return !keepWaiting(); });
}

Handle<GameObject> WaitForAssetBase::Instantiate(Handle<Transform> parent, bool worldPositionStays) {
  const Handle<GameObject> original = asset.As<GameObject>();
  const Handle<GameObject> copy = original ? engine::Instantiate(original, parent, worldPositionStays) : nullptr;
  HeldBy(copy);
  return copy;
}

Handle<GameObject> WaitForAssetBase::Instantiate(Vector3 position, Quaternion rotation, Handle<Transform> parent) {
  const Handle<GameObject> original = asset.As<GameObject>();
  const Handle<GameObject> copy = original ? engine::Instantiate(original, position, rotation, parent) : nullptr;
  HeldBy(copy);
  return copy;
}

Handle<engine::Object> WaitForAssetBase::HeldBy(Handle<engine::Object> user) {
  // An asset can only have come from a request made on the record, so the record was set if the
  // asset is present.
  if (asset) record->Retain(user);
  return asset;
}

Handle<engine::Object> WaitForAssetBase::HeldBy(int poolId) {
  if (asset) record->Retain(poolId);
  return asset;
}

Handle<engine::Object> WaitForAssetBase::HeldByActiveScene() { return HeldBy(engine::Scenes::Active()); }

}  // namespace vorda
