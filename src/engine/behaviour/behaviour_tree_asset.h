#pragma once

#include "engine/behaviour/shared_variable.h"
#include "engine/object/asset.h"

namespace engine {

class Task;

/// The description of a tree, from which each `BehaviourTree` makes tasks of its own. See docs/effects.md.
class BehaviourTreeAsset : public Asset {
 public:
  /// Raises `DataError` on an unknown task, field or variable, and on a subtree that contains itself.
  void OnAfterLoad() override;

  UNREFLECTED Owned<Task> MakeTasks(const Blackboard& blackboard) const;

  /// Names and initial values.
  Data variables;
  /// Named nodes, which `{subtree: name}` stands for.
  Data subtrees;
  Data root;
};

}  // namespace engine

namespace vorda {
using engine::BehaviourTreeAsset;
}
