#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/bundle/bundle_request.h"
#include "engine/scene/game_object.h"

namespace vorda {

class AssetBundleInfo;
class AssetBundleLoader;
class AssetBundleManager;

/// The part of WaitForAsset that does not depend on the asset's class.
class UNREFLECTED WaitForAssetBase {
 public:
  WaitForAssetBase(Handle<AssetBundleManager> manager, Handle<AssetBundleLoader> loader, std::string assetName,
                   const engine::Class& type);

  /// Always turns false in the end: without an asset when the bundle is unlisted, broken or gone.
  bool keepWaiting();
  engine::Wait operator co_await() &;

  /// A copy that holds the bundle; absent unless the asset is an object template.
  Handle<GameObject> Instantiate(Handle<Transform> parent = nullptr, bool worldPositionStays = false);
  Handle<GameObject> Instantiate(Vector3 position, Quaternion rotation, Handle<Transform> parent = nullptr);

 protected:
  Handle<engine::Object> HeldBy(Handle<engine::Object> user);
  Handle<engine::Object> HeldBy(int poolId);
  Handle<engine::Object> HeldByActiveScene();

 private:
  Handle<AssetBundleManager> manager;
  Handle<AssetBundleLoader> loader;
  std::string assetName;
  const engine::Class* type;
  std::optional<engine::AssetRequest> request;
  Handle<AssetBundleInfo> record;
  Handle<engine::Object> asset;
};

/// An asset on its way. Nothing holds its bundle until it is required or instantiated.
///
///     auto wait = AssetBundleManager::Instance()->LoadAssetAsync<Sprite>(path);
///     co_await wait;
///     icon = wait.Require(this);
template <class T>
class WaitForAsset : public WaitForAssetBase {
 public:
  explicit WaitForAsset(WaitForAssetBase wait) : WaitForAssetBase(std::move(wait)) {}

  Handle<T> Require(Handle<engine::Object> user) { return HeldBy(user).template As<T>(); }
  Handle<T> Require(int poolId) { return HeldBy(poolId).template As<T>(); }
  Handle<T> RequireByActiveScene() { return HeldByActiveScene().template As<T>(); }
};

/// Lets a routine wait for an operation that reports through a callback. The operation is started at once.
template <class T>
class WaitForCallback {
 public:
  explicit WaitForCallback(const Action<Action<T>>& callCallback) {
    callCallback([result = result](T value) { *result = std::move(value); });
  }

  bool keepWaiting() const { return !result->has_value(); }
  T Result() const { return result->value_or(T()); }

  engine::Wait operator co_await() const {
    return engine::Until([result = result] { return result->has_value(); });
  }

 private:
  /// Shared, since the operation may finish after the routine has been stopped.
  std::shared_ptr<std::optional<T>> result = std::make_shared<std::optional<T>>();
};

}  // namespace vorda
