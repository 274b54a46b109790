#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace vorda {

/// Keeps several scenes loaded side by side with their objects hidden, and shows one of them at a time.
class ScenePool : public engine::Object {
 public:
  /// Loads those that the pool does not hold yet, one after another. They count as held once all have loaded.
  Routine Load(std::vector<std::string> additivScenes);

  /// Hides the scene shown before and shows this one; absent when it is not loaded. New objects are still made in the
  /// engine's active scene.
  Handle<engine::Scene> SetActiveScene(const std::string& sceneName);

  /// Ignores case.
  bool SceneExists(std::string_view name) const;
  /// Whether the pool holds other scenes than exactly these.
  bool IsNeedChange(const std::vector<std::string>& additivScenes) const;

  /// Unloads the scenes, the latest first. Without `dispose` the one that is shown stays.
  void IUnloadLevels(bool dispose);
  void UnloadLevels(bool dispose);
  void Destory(bool dispose);

 private:
  /// `allowSceneActivation` changes nothing: a scene is always loaded whole.
  Routine LoadLevel(std::string sceneName, bool allowSceneActivation);
  /// Ends the loading of a scene at the end of the frame, letting go of its operation if one was kept.
  Routine SetLoadedScene(std::string sceneName);
  static void ChangeActive(Handle<engine::Scene> scene, bool flag);

  std::vector<std::string> _AdditivScenes;
  /// Nothing here stores an operation; ending a scene's loading takes its entry out.
  std::map<std::string, std::shared_ptr<engine::SceneLoad>> asyncOperations;
  std::string _ActiveSceneName;
};

}  // namespace vorda
