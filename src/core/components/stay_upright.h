#pragma once

#include "engine/scene/game_object.h"

namespace vorda {

/// Keeps its object unrotated in the world, whatever its parents do.
class StayUpright : public Component {
 private:
  void OnFrame() override;
};

}  // namespace vorda
