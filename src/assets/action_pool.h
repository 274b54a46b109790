#pragma once

#include <deque>

#include "engine/scene/game_object.h"

namespace vorda {

/// Spreads numbered calls over frames, so that filling a pool or loading a scene does not stall one of them.
class ActionPool : public Component {
 public:
  /// Calls `action` with 0 to `totalTimes` - 1: `times` calls at once, and as many again every `waitTime` seconds.
  void StartAction(Action<int> action, int times, int totalTimes, float waitTime);

  /// Queues calls of `action` with 0 to `totalTimes` - 1. When the queue is idle, the first are made at once. A call
  /// that throws is logged, and the rest of its sequence is dropped: the run goes on with the next sequence, where
  /// ending it there would leave every later sequence queued behind a run that never comes back.
  void StartSequenceAction(Action<int> action, int totalTimes);

  /// Read from the run itself rather than kept as a flag: a run that ended by throwing, or was stopped with the pool's
  /// routines, would leave a flag set for ever, and the queue, and the loading screen that waits on it, with it.
  bool isRunning() const;
  /// From 0 to 1, over everything that was queued since the queue was last idle.
  float GetSequenceActionPercent() const;

  /// Calls of the queue per frame.
  int sequenceTimes = 5;

 private:
  struct SequenceAction {
    /// Makes the next call, counted before it is made, and tells whether there was one to make.
    bool DoAction();

    Action<int> action;
    int totalTimes = 0;
    int current = 0;
  };

  Routine RunTimed(Action<int> action, int times, int totalTimes, float waitTime);
  Routine RunSequences();
  /// Makes one frame's calls. False when the queue has run empty.
  bool Step();

  std::deque<SequenceAction> actionList;
  RoutineHandle run;
  bool isStepping = false;
  int totalTimes = 0;
  int current = 0;
};

}  // namespace vorda
