/*
 * Runs coroutines as stacks of frames that are resumed from one shared schedule. Awaiting a
 * `Routine` pushes its frame through `Enter`, and awaiting a `Wait` records through `WaitFor` what
 * must happen before the stack goes on. `ResumeDue` walks the schedule at each pass and resumes
 * what is due, while `Resume` runs the innermost frame until the stack waits, dies or empties.
 * `Finish` then reports a failure and wakes the routines that were awaiting this one.
 */
#include "engine/scene/routine.h"

#include <algorithm>

#include "engine/object/global.h"
#include "engine/object/log.h"
#include "engine/object/time.h"
#include "engine/scene/running_routine.h"

namespace engine {
namespace {

/// Keeps rounding from making a wait of a whole number of frames one frame longer.
constexpr double kTimeTolerance = 1e-6;

struct Schedule {
  std::vector<RoutineHandle> routines;  ///< In the order of starting.
  std::uint64_t pass = 0;
};

}  // namespace

Routine& Routine::operator=(Routine other) noexcept {
  std::swap(coroutine, other.coroutine);
  return *this;
}

Routine::~Routine() {
  if (coroutine) coroutine.destroy();
}

// Only pushes the callee: the loop in `Resume` runs it once the caller's `resume` has returned.
void Routine::await_suspend(Coroutine caller) { caller.promise().runner->Enter(coroutine); }

void Routine::await_resume() const {
  if (coroutine && coroutine.promise().failure) std::rethrow_exception(coroutine.promise().failure);
}

bool Wait::await_ready() const {
  return (kind == For::Condition && condition()) || (kind == For::OtherRoutine && !other);
}

void Wait::await_suspend(Routine::Coroutine waiter) const { waiter.promise().runner->WaitFor(*this); }

Wait NextFrame() { return {.kind = Wait::For::NextFrame}; }
Wait Seconds(float gameSeconds) { return {.kind = Wait::For::GameTime, .seconds = gameSeconds}; }
Wait RealSeconds(float realSeconds) { return {.kind = Wait::For::RealTime, .seconds = realSeconds}; }
Wait Until(Func<bool()> condition) { return {.kind = Wait::For::Condition, .condition = std::move(condition)}; }
Wait EndOfFrame() { return {.kind = Wait::For::EndOfFrame}; }
Wait FixedStep() { return {.kind = Wait::For::FixedStep}; }
Wait operator co_await(RoutineHandle other) { return {.kind = Wait::For::OtherRoutine, .other = other}; }

void StopRoutine(RoutineHandle routine) {
  if (routine) routine->Stop();
}

RunningRoutine::RunningRoutine(Routine routine) : outermost(std::move(routine)) {
  if (outermost.coroutine) Enter(outermost.coroutine);
}

void RunningRoutine::Start() {
  Global<Schedule>().routines.push_back(this);
  Resume();
}

// Marked dead first, so that the loop in `Resume` ends when a routine stops itself. Its frames
// cannot be destroyed while one of them is still running.
void RunningRoutine::Stop() {
  MarkDead();
  if (isExecuting) return;  // `Resume` comes back here at the routine's next wait.
  callStack.clear();
  outermost = {};
}

void RunningRoutine::ResumeDue(Pass pass) {
  Schedule& schedule = Global<Schedule>();
  ++schedule.pass;
  // By index: a routine may start others.
  for (std::size_t i = 0; i < schedule.routines.size(); ++i) {
    RunningRoutine* routine = schedule.routines[i].Get();
    if (!routine) continue;
    bool isDue = false;
    // A condition that throws ends its routine, and the walk goes on with the others.
    if (routine->HasLostItsObject() || !Guarded("Routine", [&] { isDue = routine->IsDue(pass); })) routine->Stop();
    if (isDue) routine->Resume();
  }
  std::erase(schedule.routines, nullptr);
}

void RunningRoutine::Enter(Routine::Coroutine callee) {
  callee.promise().runner = this;
  callStack.push_back(callee);
}

void RunningRoutine::WaitFor(const Wait& newWait) {
  wait = newWait;
  isWaiting = true;
  // With game time at 2, `Seconds(0.5f)` gives a deadline of 2.499999.
  deadline = (wait.kind == Wait::For::RealTime ? Time::RealNow() : Time::Now()) + wait.seconds - kTimeTolerance;
  frameOfWait = Time::FrameCount();
  passOfWait = Global<Schedule>().pass;
  if (wait.other) wait.other->waiters.push_back(this);
}

bool RunningRoutine::IsDue(Pass pass) const {
  // A routine that was started or resumed during this pass has to sit out the rest of it, or an
  // `EndOfFrame` loop would never leave the pass.
  if (passOfWait == Global<Schedule>().pass) return false;
  const bool isLaterFrame = pass == Pass::Frame && Time::FrameCount() > frameOfWait;
  switch (wait.kind) {
    case Wait::For::NextFrame: return isLaterFrame;
    case Wait::For::EndOfFrame: return pass == Pass::EndOfFrame;
    case Wait::For::FixedStep: return pass == Pass::FixedStep;
    case Wait::For::GameTime: return isLaterFrame && Time::Now() >= deadline;
    case Wait::For::RealTime: return isLaterFrame && Time::RealNow() >= deadline;
    case Wait::For::Condition: return isLaterFrame && wait.condition();
    // `Finish` wakes its waiters directly; this catches a routine that was stopped instead, which
    // wakes nobody.
    case Wait::For::OtherRoutine: return pass == Pass::Frame && !wait.other;
  }
}

bool RunningRoutine::HasLostItsObject() const {
  return std::ranges::any_of(callStack, [](Routine::Coroutine frame) {
    const HandleBase& self = frame.promise().self;
    // Generation 0 marks a frame that belongs to no object, and so has none to lose.
    return self.Id().generation != 0 && !self;
  });
}

void RunningRoutine::Wake() {
  if (HasLostItsObject()) return Stop();
  Resume();
}

void RunningRoutine::Resume() {
  isExecuting = true;
  isWaiting = false;
  // Nothing is freed within a call: the call in which an object is destroyed runs its routine on to its next wait.
  while (!IsDead() && !isWaiting && !callStack.empty()) {
    const Routine::Coroutine innermost = callStack.back();
    innermost.resume();
    // When an inner frame is done it is popped, and the next round resumes its caller, whose
    // `await_resume` rethrows any failure of the inner one.
    if (innermost.done()) callStack.pop_back();
  }
  isExecuting = false;
  if (callStack.empty()) return Finish();
  if (IsDead() || !isWaiting) Stop();
}

void RunningRoutine::Finish() {
  Guarded("Routine", [&] { outermost.await_resume(); });
  // Dead before the waiters wake, so that they find this routine over. They run on at once, within
  // this call.
  Stop();
  for (const RoutineHandle waiter : std::exchange(waiters, {})) {
    if (waiter) waiter->Wake();
  }
}

}  // namespace engine
