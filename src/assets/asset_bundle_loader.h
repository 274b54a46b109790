#pragma once

#include <optional>
#include <string>
#include <vector>

#include "assets/asset_bundle_info.h"
#include "engine/object/signal.h"
#include "engine/scene/routine.h"

namespace vorda {

enum class LoadState { State_None, State_Loading, State_Error, State_Complete };

/// Loads one bundle after its dependencies, and again whenever it is wanted after an unload. The manager owns it.
class AssetBundleLoader : public engine::Object {
 public:
  /// Takes the next id, which gives the age of the loader: older ones go first among equals.
  explicit AssetBundleLoader(Handle<AssetBundleManager> manager);

  /// Begins an asynchronous load, which reports once to `onComplete` and to the manager. On a loader that is complete,
  /// it reports again.
  virtual void Start() = 0;
  /// Loads here and now, and reports to nobody. Absent on failure.
  virtual Handle<AssetBundleInfo> StartImmediately() = 0;
  /// The loader's turn in the manager's queue has come.
  virtual void LoadBundle() = 0;

  /// Loaded, or failed for good.
  bool isComplete() const;
  /// A routine that waits on the loader waits for this to turn false.
  bool keepWaiting() const { return !isComplete(); }
  bool isLoading() const;
  Handle<AssetBundleInfo> BundleInfo() const { return bundleInfo; }

  /// Higher goes first. Dependencies are raised to at least the same.
  int Priority() const { return _priority; }
  void SetPriority(int value);
  /// Below 0 when this one goes before `other` in the queue.
  int CompareTo(const AssetBundleLoader& other) const;
  /// Unique for the process.
  int Id() const { return id; }

  /// Told of the next report only; the record is absent after a failure.
  Signal<Handle<AssetBundleInfo>> onComplete;
  /// Tells the listeners of `onComplete` and forgets them.
  void FireEvent();

  /// The bundle's name as the manifest gives it; none for a bundle that the manifest does not list.
  std::optional<std::string> bundleName;
  /// The bundle's manifest entry; none for a bundle that the manifest does not list.
  std::optional<AssetBundleData> bundleData;

 protected:
  void RefreshPrority();
  /// Reports a load that finished, to the listeners and then to the manager.
  void Complete();
  /// Reports a load that failed, to the listeners (who receive no record) and then to the manager.
  void Error();

  Handle<AssetBundleManager> bundleManager;
  Handle<AssetBundleInfo> bundleInfo;
  LoadState state = LoadState::State_None;
  std::vector<Handle<AssetBundleLoader>> depLoaders;

 private:
  /// The id of the next loader.
  static int idCounter;
  int id;
  int _priority = 0;
};

/// The loader of a bundle that the manifest lists. A file that is missing or damaged brings up the error dialog.
class MobileAssetBundleLoader : public AssetBundleLoader {
 public:
  MobileAssetBundleLoader(Handle<AssetBundleManager> manager, AssetBundleData entry);
  ~MobileAssetBundleLoader() override;

  void Start() override;
  Handle<AssetBundleInfo> StartImmediately() override;
  void LoadBundle() override;

 private:
  /// The downloaded file, or else the packaged one if that is usable; with neither the loader fails, and the answer is
  /// the empty text.
  std::string bundlePath();
  void FindDepLoaders();
  void LoadDepends();
  /// Queues the file load once every dependency has reported.
  void CheckDepComplete();
  /// A dependency has reported, with its record or none; one that failed counts as finished all the same.
  void OnDepComplete(Handle<AssetBundleInfo> abi);
  /// Opens the file chosen by `bundlePath`, unless the choice failed.
  Routine LoadCoroutine(std::string path);
  /// Takes the outcome of opening the file.
  void Settle(Owned<engine::Bundle> loaded);
  /// Makes the record of the bundle just opened, unless there is one.
  void ComplateThis();
  /// The load failed for good: the error dialog comes up.
  void ErrorThis();
  void OnBundleUnload(Handle<AssetBundleInfo> abi);

  friend class AssetBundleManager;

  /// The manifest entry, which this loader is made with. A script may write none over it: that throws here, as a read
  /// of nothing does, rather than reading an entry that is gone.
  const AssetBundleData& Entry() const { return bundleData.value(); }

  int _currentLoadingDepCount = 0;
  /// Opened and not yet handed to the record.
  Owned<engine::Bundle> _bundle;
};

/// Stands for a bundle that the manifest does not list: every load fails, without a dialog.
class MissAssetBundleLoader : public AssetBundleLoader {
 public:
  using AssetBundleLoader::AssetBundleLoader;

  void Start() override;
  Handle<AssetBundleInfo> StartImmediately() override;
  void LoadBundle() override;
};

}  // namespace vorda
