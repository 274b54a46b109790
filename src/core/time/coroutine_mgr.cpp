/*
 * Starts routines that wait and then call back. The YieldAndCallback overloads feed one another: a
 * routine is started to get its handle, the handle is turned into a wait, and the wait goes to
 * CallbackAfter.
 */
#include "core/time/coroutine_mgr.h"

#include <stdexcept>

namespace vorda {
namespace {

// The parameters are taken by value because the coroutine outlives the call that starts it;
// references could dangle once it is suspended.
Routine CallAfter(engine::Wait wait, Action<> callback) {
  co_await wait;
  callback();
}

/// Unlike a delayed call, a wait must have something to call when it ends; without it the routine fails there.
Routine CallbackAfter(engine::Wait wait, Action<> callback) {
  co_await wait;
  if (callback == Action<>()) throw std::invalid_argument("a wait ended with no callback to call");
  callback();
}

}  // namespace

RoutineHandle CoroutineMgr::MyStartCoroutine(Routine routine) { return StartRoutine(std::move(routine)); }

void CoroutineMgr::MyStopCoroutine(RoutineHandle routine) { engine::StopRoutine(routine); }

RoutineHandle CoroutineMgr::DelayInvoke(Action<> method, float delayTime) {
  return StartRoutine(CallAfter(engine::Seconds(delayTime), std::move(method)));
}

// The handle is dropped, so unlike DelayInvoke this gives the caller nothing to stop the callback
// with.
void CoroutineMgr::YieldAndCallback(engine::Wait toYield, Action<> callback) {
  StartRoutine(CallbackAfter(std::move(toYield), std::move(callback)));
}

void CoroutineMgr::YieldAndCallback(Routine toYield, Action<> callback) {
  YieldAndCallback(StartRoutine(std::move(toYield)), std::move(callback));
}

void CoroutineMgr::YieldAndCallback(RoutineHandle toYield, Action<> callback) {
  YieldAndCallback(engine::operator co_await(toYield), std::move(callback));
}

}  // namespace vorda
