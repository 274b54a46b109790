#pragma once

#include "engine/object/action.h"
#include "engine/object/signal.h"

/// The frame loop. The window, the tests and the journeys all drive the game through `Step`.
namespace engine::Frame {

/// Where the engine's services join a frame, in order. The components' hooks run between them.
enum class Phase {
  Input,      ///< First: finished I/O and loads, devices, pointer events.
  FixedStep,  ///< After the `OnFixedStep` hooks of each fixed step that is due, before routines waiting for one.
  Frame,      ///< After the `OnFrame` hooks and routines: tweens, clocks.
  Animation,  ///< Animators, skeletons, particles.
  LateFrame,  ///< After the `OnLateFrame` hooks; then the destructions asked for so far are carried out.
  Layout,
  Render,
  End,  ///< After routines waiting for the end of the frame; then destructions again, and the dead are freed.
};

/// Calls `service` at that phase of every frame, until its owner (see `Bind`) is freed or the globals are reset.
void On(Phase phase, Action<> service);

/// Calls `action` once, when this frame has been drawn.
void AtEnd(Action<> action);

/// Runs one frame that covers that much real time. Never from inside a frame.
void Step(double realSeconds);

/// Asks whoever steps the frames to end the program.
void RequestQuit();
bool IsQuitRequested();

/// Raised once before the program ends, while every object is alive.
Signal<>& OnQuit();
/// Raised with true when the game goes to the background, and with false when it comes back.
Signal<bool>& OnPause();

}  // namespace engine::Frame
