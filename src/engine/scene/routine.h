#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <utility>

#include "engine/object/action.h"

namespace engine {

class Component;
class RunningRoutine;

/// Work that is spread over frames: a coroutine that `Component::StartRoutine` runs, or that another routine awaits.
///
///     Routine Door::Open(float seconds) {
///       co_await Seconds(seconds);
///       co_await Swing();
///     }
///
/// A routine takes its parameters by value, and is never a capturing lambda. One that is a method of an `Object` ends
/// by itself at its next wait once that object is destroyed. An exception reaches the routine that awaits it, and is
/// logged at the top.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Coroutine = std::coroutine_handle<promise_type>;

  struct UNREFLECTED promise_type {
    promise_type() = default;

    template <std::derived_from<Object> Self, class... Args>
    explicit promise_type(const Self& object, const Args&...) : self(static_cast<const Object&>(object).Id()) {}

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    HandleBase self;
    Handle<RunningRoutine> runner;
    std::exception_ptr failure;
  };

  /// A routine that is over as soon as it starts.
  Routine() = default;
  Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
  Routine& operator=(Routine other) noexcept;
  ~Routine();

  bool await_ready() const { return !coroutine; }
  void await_suspend(Coroutine caller);
  void await_resume() const;

 private:
  friend class RunningRoutine;

  explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}

  Coroutine coroutine;
};

/// True until the routine has finished or been stopped. Awaiting it waits for that.
using RoutineHandle = Handle<RunningRoutine>;

/// What a routine awaits to go on later.
struct [[nodiscard]] Wait {
  enum class For { NextFrame, EndOfFrame, FixedStep, GameTime, RealTime, Condition, OtherRoutine };

  For kind = For::NextFrame;
  /// The span of a timed wait.
  double seconds = 0;
  Func<bool()> condition;
  RoutineHandle other;

  bool await_ready() const;
  void await_suspend(Routine::Coroutine waiter) const;
  void await_resume() const {}
};

/// These resume after the frame hooks of a later frame.
Wait NextFrame();
Wait Seconds(float gameSeconds);
Wait RealSeconds(float realSeconds);

/// Does not wait when the condition already holds; otherwise it is tested once a frame.
Wait Until(Func<bool()> condition);

/// Resumes after the frame has been drawn.
Wait EndOfFrame();

/// Resumes after the hooks of the next fixed step.
Wait FixedStep();

Wait operator co_await(RoutineHandle other);

/// Ends the routine where it waits, destroying its locals. An absent one is ignored.
void StopRoutine(RoutineHandle routine);

}  // namespace engine

namespace vorda {
using engine::Routine;
using engine::RoutineHandle;
}  // namespace vorda
