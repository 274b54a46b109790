#pragma once

#include <map>
#include <string>
#include <vector>

#include "assets/action_pool.h"

namespace vorda {

class AssetBundleInfo;

/// Holds nothing, and nothing uses it yet.
class AssetBundleContext {};

/// Follows the player between the login, the main city and battle, and fills or empties the UI object pool to suit.
class AssetPreload : public Component {
 public:
  enum class SceneID { Login, MainCity, Battle };

  /// The switch of the whole component. The start-up turns it off on devices with too little memory to cache.
  static bool openAssetPreload;

  /// The bundle name of a panel.
  static constexpr const char* UI_PATH = "UIMain/Panels/{0}_bun";

  /// Lists no bundles for any scene. A hot-fix may fill the lists here.
  void Init();
  /// Finds nothing: `ret` is left as it is.
  void GetIntersectDepend(const std::vector<std::string>& paths, std::vector<std::string>& ret);
  /// Forgets the lists, without releasing what has been retained.
  void Clear();

  void ChangeScene(SceneID sceneID);
  SceneID CurrentSceneID() const { return currentSceneID; }
  /// True until the first change of scene.
  bool IsFirst() const { return isFirst; }

  /// Loads and retains the scene's listed bundles, one every 0.1 s. Only a scene that has a list of retained records,
  /// and nothing in it yet, is loaded.
  void LoadScene(SceneID sceneID);
  /// Releases what the scene retained, empties its list and unloads the bundles that nothing holds any more.
  void ReleaseScene(SceneID sceneID);

  std::map<SceneID, std::vector<std::string>> scenePanelList;
  /// Bundle names, with their "_bun".
  std::map<SceneID, std::vector<std::string>> sceneDependList;
  /// What this component has retained for each scene.
  std::map<SceneID, std::vector<Handle<AssetBundleInfo>>> sceneDependInfoList;
  /// Bundles to keep across every scene.
  std::vector<std::string> constDependList;
  std::vector<Handle<AssetBundleInfo>> constDependInfoList;
  Handle<ActionPool> actionPool;

 private:
  SceneID currentSceneID = SceneID::Login;
  bool isFirst = true;
};

}  // namespace vorda
