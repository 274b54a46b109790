#pragma once

#include "core/fsm/fsm_system.h"

namespace vorda {

class PaintingMgr;

/// The portrait's moods: quiet, greeting in the main city, poked, touched, and the moment the poke counter is full.
enum class PaintingState { None, NormalState, PreTouchState, TouchState, PokeFullState, MainPanelState };

/// The portrait's poke-and-touch states, stepped by the portrait manager every frame while a portrait shows.
class PaintingFSMSystem : public FSMSystem<PaintingState> {
 public:
  explicit PaintingFSMSystem(PaintingMgr& owner);

  /// Adds the six states, and leaves the machine in None.
  void Init();
  PaintingState GetCurPaintingState() const;
  PaintingMgr& Owner() const { return owner; }

  /// Seconds in poke mode without a click.
  float PokeIdleTime = 0;
  /// Not read.
  float TouchDuration = 0;
  /// True when poke mode began with a tap rather than a call; not read.
  bool NeedStopVoice = false;

 private:
  PaintingMgr& owner;
};

/// A state of the portrait's machine, which reaches the machine and the portrait manager.
class PaintingStateBase : public FSMState<PaintingState> {
 protected:
  using FSMState::FSMState;
  PaintingFSMSystem& Machine() const;
  PaintingMgr& Manager() const;
};

/// No portrait, or one that stands still.
class PaintingNoneState : public PaintingStateBase {
 public:
  PaintingNoneState();
};

/// She stands in the main city: the poke bar hides.
class PaintingNormalState : public PaintingStateBase {
 public:
  PaintingNormalState();

  void StateEnter() override;
};

/// The poke counter is full: she says her line.
class PaintingPokeFullState : public PaintingStateBase {
 public:
  PaintingPokeFullState();

  void StateEnter() override;
};

/// The main city's panel closes around her.
class PaintingMainPanelState : public PaintingStateBase {
 public:
  PaintingMainPanelState();

  void StateEnter() override;
};

/// Poke mode: the poke bar shows and she plays the mood of her favor. Counts its interval, which nothing acts on yet.
class PaintingPreTouchState : public PaintingStateBase {
 public:
  PaintingPreTouchState();

  void StateEnter() override;
  void StateExecute(float dt) override;
  void StateExist() override;
  void StateReset() override;

 private:
  void PlayEnterAnimation() const;

  float m_timeElapsed = 0;
  float m_reduceTimeInterval;
};

/// Her portrait is being dragged. Counts its interval, which nothing acts on yet.
class PaintingTouchState : public PaintingStateBase {
 public:
  PaintingTouchState();

  void StateEnter() override;
  void StateExecute(float dt) override;
  void StateReset() override;

 private:
  float m_timeElapsed = 0;
  float m_addTimeInterval;
};

}  // namespace vorda
