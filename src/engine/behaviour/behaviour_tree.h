#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/behaviour/behaviour_tree_asset.h"
#include "engine/behaviour/task.h"

namespace engine {

/// Runs a behaviour tree on its object, one tick a frame. Tasks may start, pause and stop their own tree.
class BehaviourTree : public Component {
 public:
  Handle<BehaviourTreeAsset> GetAsset() const { return asset; }
  /// Stops the tree and forgets its tasks and variables.
  void SetAsset(Handle<BehaviourTreeAsset> value);

  /// Runs the tree from the next tick on: from the root if it was stopped, from where it was if it was paused.
  /// A running tree is left alone, and so is one without an asset.
  void Start();
  /// Holds the running tasks without ending them.
  void Pause();
  /// Ends the running tasks. The variables keep their values.
  void Stop();
  bool IsRunning() const { return state == State::Running; }

  bool HasVariable(const std::string& name);
  /// Empty when there is no such variable.
  Any GetVariable(const std::string& name);
  /// A variable that the tree does not declare is kept for `GetVariable`. A value of another kind is logged as an
  /// error.
  void SetVariable(const std::string& name, const Any& value);

  /// Tells the trees of one object apart.
  std::string behaviourName;
  bool startWhenEnabled = true;
  /// Whether disabling the component pauses the tree rather than stopping it.
  bool pauseWhenDisabled = false;
  /// Whether the tree begins again in the frame after its root has finished.
  bool restartWhenComplete = false;
  /// Whether each later start gives the variables the values that they had at the first.
  bool resetValuesOnRestart = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class Task;
  enum class State { Stopped, Running, Paused };

  void OnFrame() override;
  bool MayTick() const;
  Blackboard& Variables();

  SERIALIZED Handle<BehaviourTreeAsset> asset;

  UNREFLECTED std::optional<Blackboard> variables;
  std::map<std::string, Any> valuesAtFirstStart;
  Owned<Task> root;
  State state = State::Stopped;
  bool isTicking = false;
  /// The tree was stopped from inside a tick; its tasks are ended once they are off the call stack.
  bool isAbortDue = false;
};

}  // namespace engine

namespace vorda {
using engine::BehaviourTree;
}
