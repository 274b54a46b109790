#pragma once

#include "engine/object/action.h"

namespace vorda {

/// Something to do in `steps` frames. Whoever keeps the record runs it; `TimerMgr` is the usual way to delay a call.
struct DelayedAction {
  DelayedAction(Action<> action, int steps);

  void Clear();

  Action<> action;
  int steps = 0;
};

/// Something to do in `time` seconds of real time.
struct DelayedRealTimeAction {
  DelayedRealTimeAction(Action<> action, float time);

  void Clear();

  Action<> action;
  float time = 0;
};

}  // namespace vorda
