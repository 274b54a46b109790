/*
 * Fills the two delay records and drops their actions on request; Clear leaves the remaining steps
 * or time as they were.
 */
#include "core/components/delayed_action.h"

#include <utility>

namespace vorda {

DelayedAction::DelayedAction(Action<> action, int steps) : action(std::move(action)), steps(steps) {}

void DelayedAction::Clear() { action = nullptr; }

DelayedRealTimeAction::DelayedRealTimeAction(Action<> action, float time) : action(std::move(action)), time(time) {}

void DelayedRealTimeAction::Clear() { action = nullptr; }

}  // namespace vorda
