#pragma once

#include <memory>
#include <string>

#include "engine/object/object.h"
#include "story/actions/c_action_base.h"

namespace vorda {

/// One step of a story script, as the script wrote it. Each kind makes the action of its own name: `TalkMeta` makes
/// `TalkAction`. Steps are shared, since the backlog keeps talk lines after their story has been let go.
class MetaBase : public std::enable_shared_from_this<MetaBase> {
 public:
  virtual ~MetaBase();

  /// The step's new action. Raises std::logic_error for a kind that makes none.
  virtual engine::Owned<CActionBase> Create();

  /// The author's note.
  std::string comment;
  /// An ordinal kept in the file, which names the step's tweens.
  int index = 0;
  /// Seconds between the step's turn and the start of its action.
  float preDelayTime = 0;
  /// A skip may pass over it; a skip stops at the first step that may not be passed.
  bool pass = true;
  /// The next step starts in the same batch, without waiting for this one.
  bool parallel = false;
};

/// The step kind whose action is `Action`. Include the action's header to instantiate `Create`.
template <class Action>
class MetaBaseOf : public MetaBase {
 public:
  engine::Owned<CActionBase> Create() override {
    auto action = engine::MakeOwned<Action>();
    action->SetMeta(shared_from_this());
    return action;
  }
};

}  // namespace vorda
