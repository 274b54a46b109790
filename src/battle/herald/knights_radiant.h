#pragma once

#include "engine/scene/game_object.h"

namespace vorda {

/// Lives as long as the game does, and then has `Herald` let go of its listeners.
class KnightsRadiant : public Component {
 private:
  void OnCreate() override;
  void OnDisable() override;
  void OnQuit();
};

}  // namespace vorda
