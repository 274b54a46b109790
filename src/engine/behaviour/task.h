#pragma once

#include <vector>

#include "engine/behaviour/shared_variable.h"
#include "engine/scene/game_object.h"

namespace engine {

class BehaviourTree;

enum class TaskStatus { Failure, Success, Running };

/// A node of a behaviour tree. Trees make tasks by class name and fill their public fields, so a new task is only a
/// class derived from `ActionTask` or `ConditionalTask`, best placed in `namespace vorda::tasks`:
///
///     class Blink : public ActionTask {
///      public:
///       Shared<float> seconds{0.1f};
///
///      protected:
///       TaskStatus OnTick() override;
///     };
class Task : public Object {
 public:
  /// Starts the task unless it is running, ticks it, and ends it unless it goes on. An exception is logged and counts
  /// as failure.
  TaskStatus Tick();
  /// Ends the task, and those below it, if it is running.
  void Abort();

 protected:
  /// Once, when the tree is first started.
  virtual void OnWake() {}
  /// Each time the parent starts the task, just before the first tick.
  virtual void OnStart() {}
  virtual TaskStatus OnTick() = 0;
  /// After every start, whether the task finished or was aborted.
  virtual void OnEnd() {}

  Handle<BehaviourTree> Tree() const { return tree; }
  /// Of the tree.
  Handle<GameObject> GetGameObject() const;
  Handle<Transform> GetTransform() const;
  template <class T>
  Handle<T> GetComponent() const {
    return GetGameObject()->GetComponent<T>();
  }

  std::vector<Owned<Task>> children;

 private:
  friend class BehaviourTree;
  friend class TaskBuilder;

  void Wake(Handle<BehaviourTree> owner);

  Handle<BehaviourTree> tree;
  bool isRunning = false;
};

/// A leaf that does something.
class ActionTask : public Task {};

/// A leaf that tests something. A reactive sequence keeps testing those that it has passed.
class ConditionalTask : public Task {};

/// Has one or more children.
class CompositeTask : public Task {};

/// Has exactly one child.
class DecoratorTask : public Task {
 protected:
  TaskStatus TickChild();
};

}  // namespace engine

namespace vorda {
using engine::ActionTask;
using engine::ConditionalTask;
using engine::TaskStatus;
}  // namespace vorda
