#pragma once

#include <vector>

#include "engine/scene/game_object.h"

namespace vorda {

/// Starts the game afresh: destroys every other root object, managers included, and loads "MainCity" again.
class ReBuildGame : public Component {
 public:
  /// The objects of all scenes, active or not, without `exclude` and those that carry hide flags.
  static std::vector<Handle<GameObject>> GetAllObjectsInScene(bool bOnlyRoot, Handle<GameObject> exclude);

 private:
  void OnFirstFrame() override;
  Routine DelayBackToLogin();
};

}  // namespace vorda
