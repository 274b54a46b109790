#pragma once

#include <memory>
#include <unordered_map>
#include <utility>

#include "core/containers/hash_code.h"

namespace vorda {

/// A key of a transition table: `command` arriving in `state`.
template <class T>
struct StateTransition {
  T state{};
  int32_t command = 0;

  bool operator==(const StateTransition&) const = default;

  int32_t GetHashCode() const {
    return static_cast<int32_t>((static_cast<uint32_t>(HashCodeOf(state)) + static_cast<uint32_t>(command)) * 31u +
                                17u);
  }
};

/// A state machine that is nothing but a table. A command without a transition leaves it where it is.
template <class T>
class FiniteStateMachine {
 public:
  using Transitions = std::unordered_map<StateTransition<T>, T>;

  /// The table is shared, not copied: what its owner adds later takes effect.
  FiniteStateMachine(std::shared_ptr<const Transitions> transitions, T defaultState)
      : currentState(std::move(defaultState)), transitions(std::move(transitions)) {}

  T GetNext(int32_t command) const {
    const auto found = transitions->find({currentState, command});
    return found == transitions->end() ? currentState : found->second;
  }

  T MoveNext(int32_t command) { return currentState = GetNext(command); }

  T currentState;

 private:
  std::shared_ptr<const Transitions> transitions;
};

}  // namespace vorda
