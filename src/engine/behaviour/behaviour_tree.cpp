/*
 * Steps a tree of tasks once a frame and keeps its stopped, running or paused state. The first
 * start builds the tasks from the asset and binds them to the variables, and later starts reuse
 * them. Tasks can call these methods in mid-tick, so a stop made there only sets a flag, and
 * OnFrame ends the tasks afterwards.
 */
#include "engine/behaviour/behaviour_tree.h"

#include "engine/object/log.h"

namespace engine {

void BehaviourTree::SetAsset(Handle<BehaviourTreeAsset> value) {
  Stop();
  asset = value;
  root.reset();
  variables.reset();
}

void BehaviourTree::Start() {
  if (!root && !asset) return;
  // The exchange sets a paused tree running again and returns here, so its tasks go on where they
  // were. Only a stopped tree continues below.
  if (std::exchange(state, State::Running) != State::Stopped) return;
  if (!root) {
    valuesAtFirstStart = Variables().Values();
    root = asset->MakeTasks(Variables());
    root->Wake(this);
  } else if (resetValuesOnRestart) {
    for (const auto& [name, value] : valuesAtFirstStart) Variables().Set(name, value);
  }
}

void BehaviourTree::Pause() {
  if (IsRunning()) state = State::Paused;
}

void BehaviourTree::Stop() {
  state = State::Stopped;
  if (isTicking) {
    isAbortDue = true;
  } else if (root) {
    root->Abort();
  }
}

bool BehaviourTree::HasVariable(const std::string& name) { return Variables().Find(name) != nullptr; }

Any BehaviourTree::GetVariable(const std::string& name) {
  const std::shared_ptr<Any> slot = Variables().Find(name);
  return slot ? *slot : Any();
}

void BehaviourTree::SetVariable(const std::string& name, const Any& value) {
  if (!Variables().Set(name, value)) {
    Log::Error("The tree variable \"{}\" of {} is of another kind", name, GetGameObject()->Path());
  }
}

void BehaviourTree::OnEnable() {
  if (startWhenEnabled || (pauseWhenDisabled && state == State::Paused)) Start();
}

void BehaviourTree::OnDisable() { pauseWhenDisabled ? Pause() : Stop(); }

void BehaviourTree::OnDestroy() { Stop(); }

void BehaviourTree::OnFrame() {
  if (!IsRunning() || !root) return;
  Task& ticked = *root;  // Stays in memory for this frame, even if a task replaces the asset.
  isTicking = true;
  const TaskStatus status = ticked.Tick();
  isTicking = false;

  // The flag decides this, not the state: a task that stops and then starts the tree in one tick
  // leaves it running, yet the old run must still end.
  if (std::exchange(isAbortDue, false)) return ticked.Abort();
  if (status == TaskStatus::Running) return;
  // Read before Stop, which clears the running state.
  const bool restarts = restartWhenComplete && IsRunning();
  Stop();
  if (restarts) Start();
}

bool BehaviourTree::MayTick() const { return IsRunning() && !isAbortDue; }

Blackboard& BehaviourTree::Variables() {
  if (!variables) variables.emplace(asset ? asset->variables : Data());
  return *variables;
}

}  // namespace engine
