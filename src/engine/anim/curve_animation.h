#pragma once

#include <memory>

#include "engine/anim/motion.h"
#include "engine/clock/clock_follower.h"
#include "engine/scene/component.h"

namespace engine {

class MotionPlayer;

/// Plays the one motion that is written into it, from the start each time it is enabled. It moves and fades the parts
/// of an effect, where a state machine would be too much.
class CurveAnimation : public Component, public ClockFollower, public Motion {
 public:
  /// Goes back to the first pose, and plays from there.
  void Replay();
  void Pause();
  void Resume();

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  template <class>
  friend class AnimationPhase;

  void OnAnimate();
  void Step(float seconds);

  /// Empty until the first step.
  UNREFLECTED std::shared_ptr<MotionPlayer> player;
  bool isPaused = false;
};

}  // namespace engine

namespace vorda {
using engine::CurveAnimation;
}
