#include "assets/action_pool.h"

#include "engine/object/log.h"

namespace vorda {

void ActionPool::StartAction(Action<int> action, int times, int totalTimes, float waitTime) {
  StartRoutine(RunTimed(std::move(action), times, totalTimes, waitTime));
}

void ActionPool::StartSequenceAction(Action<int> action, int times) {
  actionList.push_back({std::move(action), times});
  if (isRunning()) {
    totalTimes += times;
    return;
  }
  totalTimes = times;
  current = 0;
  run = StartRoutine(RunSequences());
}

bool ActionPool::isRunning() const { return run || isStepping; }

float ActionPool::GetSequenceActionPercent() const {
  return totalTimes < 1 ? 1 : static_cast<float>(current) / static_cast<float>(totalTimes);
}

Routine ActionPool::RunTimed(Action<int> action, int times, int totalTimes, float waitTime) {
  for (int index = 0;;) {
    for (int call = 0; call < times; ++call) {
      if (index >= totalTimes) co_return;
      action(index++);
    }
    co_await engine::Seconds(waitTime);
  }
}

Routine ActionPool::RunSequences() {
  while (Step()) co_await engine::EndOfFrame();
}

bool ActionPool::SequenceAction::DoAction() {
  if (current >= totalTimes) return false;
  action(current++);
  return true;
}

bool ActionPool::Step() {
  isStepping = true;  // The first step comes before `run` is known, and an action may queue another sequence.
  for (int calls = 0; calls < sequenceTimes && !actionList.empty();) {
    SequenceAction& sequence = actionList.front();
    bool called = false;
    if (!engine::Guarded("ActionPool", [&] { called = sequence.DoAction(); })) {
      // The rest of a sequence whose call failed counts as made, so that the queue goes on to the next one.
      ++calls;
      current += 1 + sequence.totalTimes - sequence.current;
      actionList.pop_front();
    } else if (!called) {
      actionList.pop_front();
    } else {
      ++calls;
      ++current;
    }
  }
  isStepping = false;
  return !actionList.empty();
}

}  // namespace vorda
