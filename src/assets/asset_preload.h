#pragma once

#include <map>
#include <string>
#include <vector>

#include "assets/action_pool.h"

namespace vorda {

class AssetBundleInfo;

/// Follows the player between the login, the main city and battle, and fills or empties the UI object pool to suit.
class AssetPreload : public Component {
 public:
  enum class SceneID { Login, MainCity, Battle };

  /// The switch of the whole component. The start-up turns it off on devices with too little memory to cache.
  static bool OpenAssetPreload();
  static void SetOpenAssetPreload(bool open);

  /// Lists no bundles for any scene. A hot-fix may fill sceneDependList here.
  void Init();
  /// Forgets the lists, without releasing what has been retained.
  void Clear();

  void ChangeScene(SceneID sceneID);
  SceneID CurrentSceneID() const { return currentSceneID; }

  /// Loads and retains the scene's listed bundles, one every 0.1 s, unless it holds some of them already.
  void LoadScene(SceneID sceneID);
  void ReleaseScene(SceneID sceneID);

  /// Bundle names, with their "_bun".
  std::map<SceneID, std::vector<std::string>> sceneDependList;
  Handle<ActionPool> actionPool;

 private:
  std::map<SceneID, std::vector<Handle<AssetBundleInfo>>> sceneDependInfoList;
  SceneID currentSceneID = SceneID::Login;
};

}  // namespace vorda
