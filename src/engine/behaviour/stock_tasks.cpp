/*
 * Implements the stock composites, decorators, actions and conditionals. Composites and decorators
 * call Tick on their children and turn the results into their own, while a Running result carries
 * the work over to the next frame. State for one run, such as the current child or the time left,
 * is set in OnStart. Children still running when a parent finishes are ended by Task::Tick, not
 * here.
 */
#include "engine/behaviour/stock_tasks.h"

#include <algorithm>

#include "engine/object/random.h"
#include "engine/object/time.h"

namespace engine::tasks {
namespace {

using enum TaskStatus;

TaskStatus SuccessIf(bool condition) { return condition ? Success : Failure; }

// Two values that both fail to convert are not equal: the test of the first keeps two empty
// optionals from matching.
template <class T>
bool AreEqualAs(const Any& a, const Any& b) {
  const std::optional<T> first = a.As<T>();
  return first && first == b.As<T>();
}

bool AreEqual(const Any& a, const Any& b) {
  // Compared as floats, because 0.1f widened to double is not equal to the double 0.1.
  if (a.HasValue() && a.GetType()->kind == Kind::Float) return AreEqualAs<float>(a, b);
  return AreEqualAs<double>(a, b) || AreEqualAs<std::string>(a, b) || AreEqualAs<Vector3>(a, b) ||
         AreEqualAs<Handle<Object>>(a, b);
}

}  // namespace

void Sequence::OnStart() { current = 0; }

TaskStatus Sequence::OnTick() {
  // Only conditionals are tested again, since ticking a finished action would start it anew.
  for (std::size_t passed = 0; reactive && passed < current; ++passed) {
    if (dynamic_cast<ConditionalTask*>(children[passed].get()) && children[passed]->Tick() == Failure) return Failure;
  }
  for (; current < children.size(); ++current) {
    if (const TaskStatus status = children[current]->Tick(); status != Success) return status;
  }
  return Success;
}

void Selector::OnStart() { current = 0; }

TaskStatus Selector::OnTick() {
  for (std::size_t index = reactive ? 0 : current; index < children.size(); ++index) {
    const TaskStatus status = children[index]->Tick();
    if (status == Failure) continue;
    // An earlier child has taken over: if child 2 was running and child 0 now succeeds, child 2
    // must be ended here, because current is about to move off it.
    if (index < current) children[current]->Abort();
    current = index;
    return status;
  }
  return Failure;
}

void RandomSelector::OnStart() {
  Selector::OnStart();
  // Shuffles the children in place, swapping each position from the last down with one at or
  // before it. This happens only at the start, so that current keeps pointing at the same child
  // during a run.
  for (int last = static_cast<int>(children.size()) - 1; last > 0; --last) {
    std::swap(children[last], children[Random::Range(0, last + 1)]);
  }
}

void Parallel::OnStart() { results.assign(children.size(), Running); }

TaskStatus Parallel::OnTick() {
  const TaskStatus decisive = until == Until::AllSucceed ? Failure : Success;
  for (std::size_t i = 0; i < children.size(); ++i) {
    // A child that has finished keeps its result and is not started again while the others run.
    if (results[i] != Running) continue;
    results[i] = children[i]->Tick();
    if (results[i] == decisive || (results[i] != Running && until == Until::AnyFinishes)) return results[i];
  }
  // With none running and no decisive result, all results are alike, so the first speaks for all.
  // This needs at least one child, which the builder ensures.
  return std::ranges::count(results, Running) > 0 ? Running : results.front();
}

TaskStatus Inverter::OnTick() {
  const TaskStatus status = TickChild();
  return status == Running ? Running : SuccessIf(status == Failure);
}

TaskStatus ReturnSuccess::OnTick() { return TickChild() == Running ? Running : Success; }

TaskStatus ReturnFailure::OnTick() { return TickChild() == Running ? Running : Failure; }

void Repeater::OnStart() { runsLeft = count.Get(); }

TaskStatus Repeater::OnTick() {
  if (runsLeft == 0) return Success;
  const TaskStatus status = TickChild();
  if (status == Failure && endOnFailure) return Failure;
  // A negative count is never lowered and so never reaches zero. A count of 2 goes to 1 and
  // returns Running, then to 0 and succeeds.
  if (status != Running && runsLeft > 0) --runsLeft;
  return runsLeft == 0 ? Success : Running;
}

TaskStatus UntilSuccess::OnTick() { return TickChild() == Success ? Success : Running; }

TaskStatus UntilFailure::OnTick() { return TickChild() == Failure ? Success : Running; }

TaskStatus Idle::OnTick() { return Running; }

void Wait::OnStart() {
  remaining = upTo.Get() > seconds.Get() ? Random::Range(seconds.Get(), upTo.Get()) : seconds.Get();
}

TaskStatus Wait::OnTick() {
  // Tested before the frame's time is taken off, so a wait of zero succeeds at once. With 0.05
  // seconds and frames of 0.02, three ticks return Running and the fourth succeeds.
  if (remaining <= 0) return Success;
  remaining -= Time::Delta();
  return Running;
}

TaskStatus Compare::OnTick() { return SuccessIf(AreEqual(variable.Value(), value.Value())); }

TaskStatus IsGreater::OnTick() { return SuccessIf(variable.Get() > value.Get()); }

TaskStatus Chance::OnTick() { return SuccessIf(Random::Value() < probability.Get()); }

TaskStatus SetVariable::OnTick() {
  variable.SetValue(value.Value());
  return Success;
}

TaskStatus SendMessage::OnTick() {
  const Handle<GameObject> receiver = target.Get() ? target.Get() : GetGameObject();
  // Asks whether an argument was given, not whether it has a value, so a null written in the data
  // is still passed on.
  return SuccessIf(argument.IsGiven() ? receiver->SendMessage(message.Get(), argument.Value())
                                      : receiver->SendMessage(message.Get()));
}

}  // namespace engine::tasks
