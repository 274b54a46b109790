#pragma once

#include <tsl/ordered_map.h>

#include <memory>

#include "engine/object/marks.h"

namespace vorda {

template <typename T>
class FSMSystem;

/// One state of an FSMSystem, known to it by a key of the enumeration `T`.
template <typename T>
class REFLECTED FSMState {
 public:
  virtual ~FSMState() = default;

  REFLECTED T StateType() const { return stateType; }
  /// The machine this state was added to, or null.
  REFLECTED FSMSystem<T>* System() const { return system; }

  REFLECTED virtual void StateEnter() {}
  REFLECTED virtual void StateExecute(float /*dt*/) {}
  /// The machine is leaving this state.
  REFLECTED virtual void StateExist() {}
  REFLECTED virtual void StateDispose() {}
  REFLECTED virtual void StateReset() {}

 protected:
  explicit FSMState(T stateType) : stateType(stateType) {}

 private:
  friend class FSMSystem<T>;

  const T stateType;
  REFLECTED FSMSystem<T>* system = nullptr;
};

/// A state machine without a transition table: code switches states by key. Unknown and repeated keys are ignored.
template <typename T>
class REFLECTED FSMSystem {
 public:
  /// Shared, because a state that has been removed stays current until the next change.
  using State = std::shared_ptr<FSMState<T>>;

  FSMSystem(const FSMSystem&) = delete;
  FSMSystem& operator=(const FSMSystem&) = delete;
  virtual ~FSMSystem() = default;

  REFLECTED void AddState(const State& state) {
    if (state && m_dicStates.emplace(state->StateType(), state).second) state->system = this;
  }

  REFLECTED void RemoveState(std::shared_ptr<vorda::FSMState<T>> state) {
    if (!state || !GetState(state->StateType())) return;
    state->StateDispose();
    m_dicStates.erase(state->StateType());
  }
  REFLECTED void RemoveState(T stateType) { RemoveState(GetState(stateType)); }

  REFLECTED State GetState(T stateType) const {
    const auto found = m_dicStates.find(stateType);
    return found == m_dicStates.end() ? nullptr : found->second;
  }
  REFLECTED State GetCurrentState() const { return m_curState; }

  REFLECTED virtual void ChangeState(T stateType) {
    const State next = GetState(stateType);
    if (!next || next == m_curState) return;
    const State leaving = m_curState;
    if (leaving) leaving->StateExist();
    m_preState = leaving ? leaving->StateType() : stateType;
    m_curState = next;
    next->StateEnter();
  }
  REFLECTED void ChangeToPreState() { ChangeState(m_preState); }

  REFLECTED void Update(float dt) {
    if (const State current = m_curState; current && !m_isPause) current->StateExecute(dt);
  }

  /// Pausing stops Update only; the state can still be changed.
  REFLECTED void SetPause(bool bPause) { m_isPause = bPause; }
  REFLECTED bool IsPause() const { return m_isPause; }

  REFLECTED void ResetAllStates() {
    for (const auto& [key, state] : m_dicStates) state->StateReset();
  }

 protected:
  FSMSystem() = default;

  REFLECTED tsl::ordered_map<T, State> m_dicStates;
  REFLECTED State m_curState;
  REFLECTED bool m_isPause = false;
  REFLECTED T m_preState{};
};

}  // namespace vorda
