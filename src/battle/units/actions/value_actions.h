// Actions that change a modifier's value, MP or HP, strike with a hit, grant skill blocks, fail a wave or speak.
#pragma once

#include <memory>
#include <string>

#include "battle/numeric/expression_value.h"
#include "battle/units/move_action.h"
#include "engine/object/marks.h"
#include "engine/scene/routine.h"

namespace vorda {

class Hit;

/// Gives the context's modifier a new "mod_value", at the end of the set.
class MoveActionModValue : public MoveAction {
 public:
  MoveActionModValue Clone() const { return *this; }
  void Init() override;

  std::string value = "mod_value";
  /// Made from the text once loaded; copies share it.
  ExpressionValue exprValue;

 protected:
  void ActImpl(Zaku& self, Handle<MoveInfo> source, const FestraContext& objs) override;
  LorkeContextDesc RequireContextImpl() const override;
};

/// Adds MP to each target; the unit's bounds hold it.
class MoveActionModMp : public MoveAction {
 public:
  MoveActionModMp Clone() const { return *this; }
  void Init() override;

  std::string mpMod = "0";
  /// Made from the text once loaded; copies share it.
  ExpressionValue exprMod;

 protected:
  void ActImpl(Zaku& self, Handle<MoveInfo> source, const FestraContext& objs) override;
  LorkeContextDesc RequireContextImpl() const override { return LorkeContextDesc::Caster; }
};

/// Takes each target's HP to 0, dead or hidden as it may be.
class MoveActionKillUnit : public MoveAction {
 public:
  MoveActionKillUnit Clone() const { return *this; }

 protected:
  void ActImpl(Zaku& self, Handle<MoveInfo> source, const FestraContext& objs) override;
  LorkeContextDesc RequireContextImpl() const override { return LorkeContextDesc::Caster; }
};

/// Strikes each living, visible target with `hit`, as the acting actor's move would.
class MoveActionHit : public MoveAction {
 public:
  MoveActionHit Clone() const { return *this; }
  MoveActionHit();
  void ResetData() override;

  /// An empty hit of its own unless the move gives one.
  std::shared_ptr<Hit> hit;

 protected:
  void ActImpl(Zaku& self, Handle<MoveInfo> source, const FestraContext& objs) override;
  LorkeContextDesc RequireContextImpl() const override { return LorkeContextDesc::Caster | LorkeContextDesc::Move; }
};

/// Grants one skill block, to the first target that has a slot on a bar.
class MoveActionGenBlock : public MoveAction {
 public:
  MoveActionGenBlock Clone() const { return *this; }

 protected:
  void ActImpl(Zaku& self, Handle<MoveInfo> source, const FestraContext& objs) override;
  LorkeContextDesc RequireContextImpl() const override { return LorkeContextDesc::Caster; }
};

/// Fails the wave that was triggered: its enemies run off the field.
class MoveActionTriggerWaveFail : public MoveAction {
 public:
  MoveActionTriggerWaveFail Clone() const { return *this; }
  /// The run-off: every living enemy leaves the fight at once and runs off, stepped here since the engine no longer
  /// steps it, and is gone after three seconds.
  static engine::Routine PlayAction();

 protected:
  void ActImpl(Zaku& self, Handle<MoveInfo> source, const FestraContext& objs) override;
  LorkeContextDesc RequireContextImpl() const override { return LorkeContextDesc::Caster; }
};

/// Speaks a line.
class MoveActionBattleLine : public MoveAction {
 public:
  MoveActionBattleLine Clone() const { return *this; }
  int LineNo = 1;
  /// The line of a friend or of a foe. C++ keeps "friend" for itself.
  KNOWN_AS("friend") bool isFriend = true;

 protected:
  void ActImpl(Zaku& self, Handle<MoveInfo> source, const FestraContext& objs) override;
  LorkeContextDesc RequireContextImpl() const override { return LorkeContextDesc::Caster; }
};

}  // namespace vorda
