// The tasks that every tree can use, by these names.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/behaviour/task.h"

namespace engine::tasks {

/// Runs its children in turn until one fails. Children that finish at once follow one another within a tick.
class Sequence : public CompositeTask {
 public:
  /// Tests again in every tick the conditionals that it has passed, and gives up when one fails.
  bool reactive = false;

 protected:
  void OnStart() override;
  TaskStatus OnTick() override;

 private:
  std::size_t current = 0;
};

/// Runs its children in turn until one succeeds.
class Selector : public CompositeTask {
 public:
  /// Tries again in every tick the children that failed, and drops the running one when one of them no longer fails.
  bool reactive = false;

 protected:
  void OnStart() override;
  TaskStatus OnTick() override;

 private:
  std::size_t current = 0;
};

/// A selector that tries its children in a new random order each time.
class RandomSelector : public Selector {
 protected:
  void OnStart() override;
};

/// Runs all its children in every tick. Those still running when it finishes are aborted.
class Parallel : public CompositeTask {
 public:
  enum class Until {
    AllSucceed,   ///< The first failure fails it.
    AnySucceeds,  ///< It fails when all have failed.
    AnyFinishes,  ///< With the result of that child.
  };

  Until until = Until::AllSucceed;

 protected:
  void OnStart() override;
  TaskStatus OnTick() override;

 private:
  std::vector<TaskStatus> results;
};

class Inverter : public DecoratorTask {
 protected:
  TaskStatus OnTick() override;
};

class ReturnSuccess : public DecoratorTask {
 protected:
  TaskStatus OnTick() override;
};

class ReturnFailure : public DecoratorTask {
 protected:
  TaskStatus OnTick() override;
};

// The three repeating decorators begin each new run in the next tick, so a child that finishes at once cannot hang.

class Repeater : public DecoratorTask {
 public:
  /// Forever when negative.
  Shared<int> count{-1};
  bool endOnFailure = false;

 protected:
  void OnStart() override;
  TaskStatus OnTick() override;

 private:
  int runsLeft = 0;
};

/// Succeeds once its child has.
class UntilSuccess : public DecoratorTask {
 protected:
  TaskStatus OnTick() override;
};

/// Succeeds once its child has failed.
class UntilFailure : public DecoratorTask {
 protected:
  TaskStatus OnTick() override;
};

/// Runs until it is aborted.
class Idle : public ActionTask {
 protected:
  TaskStatus OnTick() override;
};

/// Runs for `seconds` of game time, or for a random time up to `upTo` when that is longer. Pauses do not count.
class Wait : public ActionTask {
 public:
  Shared<float> seconds;
  Shared<float> upTo;

 protected:
  void OnStart() override;
  TaskStatus OnTick() override;

 private:
  float remaining = 0;
};

/// Succeeds when the variable equals the value.
class Compare : public ConditionalTask {
 public:
  SharedVariable variable;
  SharedVariable value;

 protected:
  TaskStatus OnTick() override;
};

/// Succeeds when the variable is a number above the value.
class IsGreater : public ConditionalTask {
 public:
  Shared<double> variable;
  Shared<double> value;

 protected:
  TaskStatus OnTick() override;
};

class Chance : public ConditionalTask {
 public:
  Shared<float> probability{0.5f};

 protected:
  TaskStatus OnTick() override;
};

class SetVariable : public ActionTask {
 public:
  SharedVariable variable;
  SharedVariable value;

 protected:
  TaskStatus OnTick() override;
};

/// Calls the method named `message` on the components of `target`, or of the tree's own object. Fails when none has it.
class SendMessage : public ActionTask {
 public:
  Shared<Handle<GameObject>> target;
  Shared<std::string> message;
  SharedVariable argument;

 protected:
  TaskStatus OnTick() override;
};

}  // namespace engine::tasks
