#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/routine.h"

namespace engine {

/// A started routine, together with those that it is awaiting in line.
class RunningRoutine : public Object {
 public:
  /// The points of a frame at which waiting routines are looked at.
  enum class Pass { Frame, FixedStep, EndOfFrame };

  explicit RunningRoutine(Routine routine);

  /// Runs the routine up to its first wait and schedules it.
  void Start();
  void Stop();

  static void ResumeDue(Pass pass);

  // Called from within the coroutine as it suspends.
  void Enter(Routine::Coroutine callee);
  void WaitFor(const Wait& newWait);

 private:
  bool IsDue(Pass pass) const;
  /// Whether an object that one of its frames is a method of has been destroyed: the routine is not woken again.
  bool HasLostItsObject() const;
  /// Resumes a routine whose wait is over, or stops it when its object has been destroyed meanwhile.
  void Wake();
  void Resume();
  void Finish();

  Routine outermost;
  std::vector<Routine::Coroutine> callStack;
  bool isExecuting = false;
  bool isWaiting = false;

  Wait wait;
  double deadline = 0;
  std::int64_t frameOfWait = 0;
  std::uint64_t passOfWait = 0;
  std::vector<RoutineHandle> waiters;
};

}  // namespace engine
