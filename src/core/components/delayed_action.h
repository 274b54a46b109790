#pragma once

#include "engine/object/action.h"

namespace vorda {

/// Something to do in `steps` frames. Whoever keeps the record runs it; `TimerMgr` is the usual way to delay a call.
struct DelayedAction {
  void Clear() { action = nullptr; }

  Action<> action;
  int steps = 0;
};

/// Something to do in `time` seconds of real time.
struct DelayedRealTimeAction {
  void Clear() { action = nullptr; }

  Action<> action;
  float time = 0;
};

}  // namespace vorda
