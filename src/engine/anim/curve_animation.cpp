/*
 * Plays the component's own motion through a `MotionPlayer` that the first step creates and
 * `Replay` discards. Each step advances the player, applies the pose and then raises the events
 * passed.
 */
#include "engine/anim/curve_animation.h"

#include "engine/anim/detail/motion_player.h"
#include "engine/clock/animation_phase.h"

namespace engine {

void CurveAnimation::OnCreate() { AnimationPhase<CurveAnimation>::Join(this); }

void CurveAnimation::OnEnable() { Replay(); }

void CurveAnimation::Replay() {
  player.reset();
  isPaused = false;
  // A step of 0 shows the first pose at once but passes no events; those at the start come with
  // the first step that moves.
  Step(0);
}

void CurveAnimation::Pause() { isPaused = true; }

void CurveAnimation::Resume() { isPaused = false; }

void CurveAnimation::OnAnimate() {
  if (!isPaused) Step(ClockDelta());
}

void CurveAnimation::Step(float seconds) {
  if (tracks.empty() && events.empty()) return;
  if (!player) player = std::make_shared<MotionPlayer>(GetGameObject(), *this, 0);

  const std::shared_ptr<MotionPlayer> playing = player;  // An animated setter may call `Replay`.
  std::vector<ClipEvent> passed;
  playing->Advance(*this, seconds, passed);
  playing->Apply(*this, 1);
  MotionPlayer::Raise(GetGameObject(), passed);
}

}  // namespace engine
