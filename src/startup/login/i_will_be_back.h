#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/singleton/singleton_mono.h"
#include "engine/scene/scene.h"

namespace vorda {

/// The return to the login. It lives in the scene "Empty": over a few frames it takes the running game down, managers,
/// player, session, panels and every root object but the middleware's, then loads the start-up scene again.
class IWillBeBack : public SingletonMono<IWillBeBack> {
 public:
  /// Root objects whose names begin with one of these, ignoring case, survive the return.
  static constexpr std::array<std::string_view, 3> ignoreObj = {"cri", "Notification", "QBVemra"};

  static bool IsKept(std::string_view objectName);
  /// The objects of all scenes, active or not, without `exclude` and those that carry hide flags.
  static std::vector<Handle<GameObject>> GetAllObjectsInScene(bool bOnlyRoot, Handle<GameObject> exclude);
  /// Hears of every scene that loads while the return runs, and does nothing with it.
  void OnSceneLoaded(Handle<engine::Scene> scene, engine::SceneMode mode);

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  Routine DelayBackToLogin();
  static void TearDownManagers();
  void DestroyTheRest();
};

}  // namespace vorda
