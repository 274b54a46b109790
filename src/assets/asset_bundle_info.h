#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "assets/asset_bundle_data_reader.h"
#include "engine/bundle/bundle_request.h"
#include "engine/object/action.h"

namespace engine {
class Bundle;
class Class;
class GameObject;
class Material;
}  // namespace engine

namespace vorda {

class AssetBundleManager;

/// A loaded bundle and everything that keeps it loaded: a count, owner objects, pool ids and scenes. Owners are held
/// weakly, so one that is destroyed lets go by itself.
class AssetBundleInfo : public engine::Object {
 public:
  AssetBundleInfo(Handle<AssetBundleManager> manager, AssetBundleData data, Owned<engine::Bundle> bundle);
  ~AssetBundleInfo() override;

  int refCount() const { return _refCount; }
  /// Loaded, and the record complete; its loader makes it ready when it completes. A record that is not
  /// ready is never unloaded by the check, and keeps its minimum life unstarted.
  bool isReady() const { return _isReady; }
  void SetIsReady(bool value) { _isReady = value; }

  void Retain();
  void Release();
  /// One hold for each owner, however often it asks.
  void Retain(Handle<engine::Object> owner);
  void Release(Handle<engine::Object> owner);
  /// Holds for as long as the id is valid; see AssetBundleManager::CreatePool.
  void Retain(int pool);
  void Release(int pool);
  /// Holds until the scene that is active now unloads.
  void RetainByActiveScene();

  /// Keeps `target` loaded for as long as this bundle is.
  void AddDependency(Handle<AssetBundleInfo> target);

  /// Starts the minimum life. A bundle that was never given one counts it from the start of the game.
  void ResetLifeTime();
  /// Nothing holds the bundle, and its minimum life is over.
  bool isUnused();

  /// Unloads the bundle with all its assets, whoever still uses them, and lets go of its dependencies.
  void Dispose();

  Handle<engine::Bundle> GetBundle() const;
  bool Contains(std::string_view name) const;
  Handle<engine::Object> LoadAsset(std::string_view name, const engine::Class& type) const;
  /// The asset, made on the next frame; see engine::AssetRequest.
  engine::AssetRequest LoadAssetAsync(std::string_view name, const engine::Class& type) const;

  /// These do nothing. They are there for a hot-fix, should a device need its shaders mended.
  static void ResetShader(Handle<engine::GameObject> obj);
  static void ResetShader(Handle<engine::Material> mat);
  static void ResetShader(const std::vector<Handle<engine::Material>>& materials);

  /// In lower case: the key of the manager's loaded records.
  std::string bundleName;
  /// In seconds of game time.
  float minLifeTime = 5;
  /// The names of the loaded bundles that depend on this one.
  std::vector<std::string> depChildren;
  /// Told which record was disposed; its loader sets it.
  using OnUnloadedHandler = Action<Handle<AssetBundleInfo>>;
  OnUnloadedHandler onUnloaded;

 private:
  friend class AssetBundleManager;

  /// Forgets the owners and pools that are gone, and counts the others.
  int UpdateReference();
  /// Unloads the bundle with everything loaded from it.
  void UnloadBundle();

  Handle<AssetBundleManager> manager;
  AssetBundleData data;
  Owned<engine::Bundle> bundle;
  double _readyTime = 0;
  bool _isReady = false;
  int _refCount = 0;
  std::vector<Handle<AssetBundleInfo>> deps;
  std::vector<Handle<engine::Object>> references;
  std::vector<int> poolReferences;
};

}  // namespace vorda
