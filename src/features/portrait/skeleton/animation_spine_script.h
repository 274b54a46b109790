#pragma once

#include <string>

#include "engine/anim/animator_controller.h"

namespace vorda {

/// Starts an animation on the base track of the skeletons beside an animator, when that enters the state.
class AnimationSpineScript : public engine::StateBehaviour {
 public:
  void OnStateEnter(Handle<engine::GameObject> object) const override;

  std::string animationName;
  float speed = 0;
  bool loop = false;
};

}  // namespace vorda
