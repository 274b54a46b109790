#pragma once

#include "core/singleton/singleton_mono.h"

namespace vorda {

/// Hosts the routines of code that has no component of its own. They outlast changes of scene, and are stopped when
/// the player goes back to the login.
class CoroutineMgr : public SingletonMono<CoroutineMgr> {
 public:
  static constexpr std::string_view MonoResPath = "";

  RoutineHandle MyStartCoroutine(Routine routine);
  void MyStopCoroutine(RoutineHandle routine);

  /// Calls `method` after `delayTime` seconds of game time.
  RoutineHandle DelayInvoke(Action<> method, float delayTime);

  /// Calls `callback` when the wait, the routine or the running routine is over.
  void YieldAndCallback(engine::Wait toYield, Action<> callback);
  void YieldAndCallback(Routine toYield, Action<> callback);
  void YieldAndCallback(RoutineHandle toYield, Action<> callback);
};

}  // namespace vorda
