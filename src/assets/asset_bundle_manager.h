#pragma once

#include <tsl/ordered_map.h>

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "assets/asset_bundle_info.h"
#include "assets/asset_bundle_path_resolver.h"
#include "assets/wait_for_asset.h"

namespace engine {
class Scene;
}

namespace vorda {

class MobileAssetBundleLoader;

/// How far the batch of asynchronous loads has come.
struct AssetBundleLoadProgress {
  /// Not filled in: the counts say how far the batch has come.
  float percent = 0;
  int total = 0;
  int complete = 0;
  /// The one that has just reported.
  Handle<AssetBundleLoader> loader;
};

/// Hands out assets by path, and unloads the bundles that nothing holds any more.
///
/// "BattleRes/BattleHUD" is looked for in the bundle "battleres/battlehud_bun", or in "battleres_bun" when the manifest
/// does not list that. Every request says who holds the bundle, because an asset dies with its bundle.
///
/// Requests throw until the manager is initialised. A synchronous one never waits: while its bundle or a direct
/// dependency is loading asynchronously, it silently gives nothing.
///
/// The manager outlasts scene loads, which also makes it a host for routines that must outlive their screen.
class AssetBundleManager : public Component {
 public:
  /// The one manager, from its creation to its destruction.
  static Handle<AssetBundleManager> s_instance;
  static constexpr char BundleSuffix[] = "_bun";

  /// Given one loaded asset.
  template <class T>
  using LoadAssetCompleteHandler = Action<Handle<T>>;
  /// Told of a loader's report, with the record of its bundle, or none after a failure.
  using OnLoaderComplete = Action<Handle<AssetBundleInfo>>;
  using OnLoadProgress = Action<const AssetBundleLoadProgress&>;

  AssetBundleManager();
  ~AssetBundleManager() override;

  static Handle<AssetBundleManager> Instance();

  /// Reads the downloaded manifest, or else the packaged one. A failure brings up the error dialog, and the manager
  /// stays uninitialised.
  Routine InitAsync();
  /// Declares the manager ready with whatever manifest it has read before.
  void Init();
  bool Inited() const { return _inited; }
  /// The last reading of the manifest failed, and nothing has read it since.
  bool InitFailed() const { return initFailed; }
  /// Null until a manifest has been read.
  const AssetBundleDataReader* depInfoReader() const { return _depInfoReader ? &*_depInfoReader : nullptr; }

  /// `user` holds the bundle until it is destroyed or calls UnloadAsset. For an object template, `T` is GameObject or
  /// a component of its root.
  template <class T>
  Handle<T> LoadAsset(Handle<engine::Object> user, std::string_view path) {
    return LoadAsset(user, path, engine::ClassOf<T>()).template As<T>();
  }
  template <class T>
  Handle<T> LoadAsset(int poolId, std::string_view path) {
    return LoadAsset(poolId, path, engine::ClassOf<T>()).template As<T>();
  }
  /// The active scene holds the bundle.
  template <class T>
  Handle<T> LoadAsset(std::string_view path) {
    return LoadAsset(path, engine::ClassOf<T>()).template As<T>();
  }
  /// The bundles of a batch are opened in the order of their priority, the highest first.
  template <class T>
  WaitForAsset<T> LoadAssetAsync(std::string_view path, int priority = 0) {
    return WaitForAsset<T>(LoadAssetAsync(path, priority, engine::ClassOf<T>()));
  }

  // The same, for a class that is known only at run time.
  Handle<engine::Object> LoadAsset(Handle<engine::Object> user, std::string_view path, const engine::Class& type);
  Handle<engine::Object> LoadAsset(int poolId, std::string_view path, const engine::Class& type);
  Handle<engine::Object> LoadAsset(std::string_view path, const engine::Class& type);
  UNREFLECTED WaitForAssetBase LoadAssetAsync(std::string_view path, int priority, const engine::Class& type);

  /// A copy of an object template. It holds the bundle for as long as it lives.
  Handle<GameObject> InstantiatePrefab(std::string_view path, Handle<Transform> parent = nullptr,
                                       bool instantiateInWorldSpace = false);
  Handle<GameObject> InstantiatePrefab(std::string_view path, Vector3 position, Quaternion rotation,
                                       Handle<Transform> parent = nullptr);

  /// Takes back the hold of `user` on the bundle of that asset.
  void UnloadAsset(Handle<engine::Object> user, std::string_view path);
  /// The bundle of that asset, if it is loaded.
  Handle<AssetBundleInfo> GetAssetBundleInfo(std::string_view path);
  /// By the bundle's own name. Nothing holds it until the caller does.
  Handle<AssetBundleInfo> LoadAssetBundle(std::string_view bundleName);

  /// A pool is a group of holds that end together.
  int CreatePool();
  /// One name gives one id until it is released.
  int CreatePool(const std::string& name);
  void ReleasePool(int id);
  /// The two pools that were released last stay valid, so that going back to a screen finds its bundles loaded.
  void ReleasePool(const std::string& name);
  /// Ends that grace.
  void CleanPool();
  bool IsPoolValid(int id) const;

  /// Notes that the caller has retained the scene's bundle once; the manager releases it when the scene unloads.
  /// False when the scene was listed already, and is now listed again.
  bool AddSceneToCacheList(const std::string& sceneName);

  /// Unloads up to 20 unused bundles, and none during a batch. The manager calls it five times a second.
  /// `force` gets past a batch of loads under way, though the passes still stop for one.
  void UnloadUnusedBundle(bool force);
  /// Unloads everything, held or not, stops the routines on this component, and leaves it uninitialised.
  void RemoveAll();

  /// A batch lasts from an asynchronous request until none is open any more.
  bool isCurrentLoading() const;

  OnLoadProgress onProgress;
  TRANSIENT AssetBundlePathResolver pathResolver;

 protected:
  /// Makes the loader of a bundle that the manifest lists. A manager of another kind may make a loader of its own.
  /// Hidden from scripts, which can neither make a loader nor take one over.
  UNREFLECTED virtual Owned<AssetBundleLoader> CreateLoader(const AssetBundleData& data);

 private:
  friend class AssetBundleLoader;
  friend class MobileAssetBundleLoader;
  friend class WaitForAssetBase;

  struct AssetAddress {
    std::string bundleName;
    std::string assetName;
  };

  struct LoadedAsset {
    Handle<engine::Object> asset;
    Handle<AssetBundleInfo> record;
  };

  struct SceneHold {
    std::string sceneName;
    Handle<AssetBundleInfo> record;
  };

  using Loaders = std::vector<Handle<AssetBundleLoader>>;

  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;

  // Requests: asset_bundle_manager.cpp.
  Routine LoadDepInfo();
  void LoadManifest(std::string_view json);
  void RequireInited() const;
  /// A manager's template that is built in, and in no bundle, is no gap in the content.
  Handle<GameObject> InstantiateUnlessBuiltIn(const std::string& path);
  /// Both names are empty for a path without a folder.
  void ExtractPath(std::string_view path, std::string& bundleName, std::string& assetName);
  UNREFLECTED AssetAddress AddressOf(std::string_view path);
  /// Hidden from scripts: its answer pairs the asset with its record in a type of this class's own.
  UNREFLECTED LoadedAsset LoadAssetInternal(std::string_view path, const engine::Class& type);
  UNREFLECTED Handle<GameObject> InstantiateWith(std::string_view path,
                                                 const Func<Handle<GameObject>(Handle<GameObject>)>& instantiate);
  Handle<AssetBundleInfo> LoadImmediately(const std::string& bundleName);
  bool IsReadyForLoadImmediately(const std::string& bundleName) const;
  /// The manifest's entry of the bundle; none before a manifest has been read.
  const AssetBundleData* ListedBundle(std::string_view bundleName) const;
  /// The bundle or one of its direct dependencies is loading asynchronously.
  bool IsBusy(const std::string& bundleName) const;

  // Loaders and the batch: asset_bundle_manager_queue.cpp.
  Handle<AssetBundleLoader> CreateLoader(const std::string& bundleName);
  Handle<AssetBundleLoader> FindLoader(const std::string& bundleName) const;
  void Request(Handle<AssetBundleLoader> loader);
  bool IsRequested(Handle<AssetBundleLoader> loader) const;
  void CheckNewLoaders();
  void Enqueue(Handle<AssetBundleLoader> loader);
  void CheckQueue();
  void LoadBundle(Handle<AssetBundleLoader> loader);
  void LoadComplete(Handle<AssetBundleLoader> loader);
  /// A failed load ends its part of the batch as a finished one does.
  void LoadError(Handle<AssetBundleLoader> loader);

  // Holds and unloading: asset_bundle_manager_holds.cpp.
  /// Makes the record of a bundle that `loader` has just loaded, or fills `abi`, a record of this manager's, with it.
  /// Hidden from scripts, which cannot hand over an opened bundle.
  UNREFLECTED Handle<AssetBundleInfo> CreateBundleInfo(Handle<MobileAssetBundleLoader> loader,
                                                       Handle<AssetBundleInfo> abi, Owned<engine::Bundle> assetBundle);
  Handle<AssetBundleInfo> FindBundleInfo(const std::string& bundleName) const;
  void HoldScene(const std::string& sceneName);
  void OnSceneUnloadedCallback(Handle<engine::Scene> scene);
  void CheckUnusedBundle();
  /// One walk over `names` that unloads, up to the check's bound, the bundles that nothing holds; how many it unloaded.
  int UnloadPass(std::vector<std::string>& names, int& unloaded);
  /// Disposes of the record and forgets it.
  void RemoveBundleInfo(Handle<AssetBundleInfo> abi);
  /// Lets the oldest released pools go while too many wait.
  void CheckPreReleasePoolFull();

  bool _inited = false;
  bool loadingDepInfo = false;
  bool initFailed = false;
  std::optional<AssetBundleDataReader> _depInfoReader;
  /// The path caches: an asset's path as a caller gave it, to its bundle's name and to its own.
  std::map<std::string, std::string, std::less<>> _dicPathToBundleName;
  std::map<std::string, std::string, std::less<>> _dicPathToAssetName;

  // The keys of these two are bundle names in lower case.
  tsl::ordered_map<std::string, Owned<AssetBundleInfo>> _loadedAssetBundle;
  std::unordered_map<std::string, Owned<AssetBundleLoader>> _loaderCache;
  /// One for each request of a bundle that the manifest does not list: a requested one until its batch is over, a
  /// bundle's dependency as long as the bundle's loader.
  std::vector<Owned<AssetBundleLoader>> missLoaders;

  /// Requested since the last frame.
  Loaders _nonCompleteLoaderSet;
  /// Requested and started, but yet to report.
  Loaders _currentLoadQueue;
  /// Requested or needed, with all dependencies done: their files are opened next.
  Loaders _requestQueue;
  /// Everything requested in this batch.
  Loaders _thisTimeLoaderSet;
  /// From an asynchronous request until no loader of its batch is open any more.
  bool _isCurrentLoading = false;
  AssetBundleLoadProgress _progress;

  int _id_gen = 0;
  std::set<int> validPools;
  std::map<std::string, int> nameToID;
  std::deque<int> preReleaseIDs;
  /// How many released pools wait before the oldest lets its bundles go.
  int preReleasePoolMax = 3;
  std::vector<SceneHold> sceneHolds;
  double nextUnusedCheck = 0;
};

/// Stands in the start-up scene beside the manager. It does nothing of its own.
class ABManagerStarter : public Component {};

}  // namespace vorda
