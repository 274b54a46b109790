// Actions that put modifiers on their targets and take them off.
#pragma once

#include <string>

#include "battle/numeric/expression_value.h"
#include "battle/units/move_action.h"

namespace vorda {

class Modifier;

/// Gives each target an instance of `modifier`, its numbers taken from the formulas.
class MoveActionApplyModifier : public MoveAction {
 public:
  MoveActionApplyModifier Clone() const { return *this; }
  void Init() override;

  Handle<Modifier> modifier;
  std::string duration = "1";
  std::string stackCountExp = "1";
  std::string value = "0";
  /// Shields only.
  std::string shieldMax = "0";
  int level = 1;

 protected:
  void ActImpl(Zaku& self, Handle<MoveInfo> source, const FestraContext& objs) override;
  LorkeContextDesc RequireContextImpl() const override { return LorkeContextDesc::Caster; }

 public:
  /// Made from the texts once loaded; copies share them.
  ExpressionValue exprDuration{1};
  ExpressionValue exprValue;
  ExpressionValue exprShieldMax;
  ExpressionValue exprStackCount{1};
};

/// Adds stacks to the instances of `modifier` that its targets carry.
class MoveActionAddModifierStack : public MoveAction {
 public:
  MoveActionAddModifierStack Clone() const { return *this; }
  void Init() override;

  Handle<Modifier> modifier;
  std::string stackCountExp = "1";

 protected:
  void ActImpl(Zaku& self, Handle<MoveInfo> source, const FestraContext& objs) override;
  LorkeContextDesc RequireContextImpl() const override { return LorkeContextDesc::Caster; }

 public:
  /// Made from the text once loaded; copies share it.
  ExpressionValue exprStackCount{1};
};

/// Removes every instance of `modifier`, or, with a `tag`, the modifiers of that tag, keeping `count` of them.
class MoveActionRemoveModifier : public MoveAction {
 public:
  MoveActionRemoveModifier Clone() const { return *this; }
  bool InValid() const;

  int tag = 0;
  int count = 0;
  Handle<Modifier> modifier;

 protected:
  void ActImpl(Zaku& self, Handle<MoveInfo> source, const FestraContext& objs) override;
  LorkeContextDesc RequireContextImpl() const override { return LorkeContextDesc::Caster; }
};

/// Removes the instances of `modifier` that the same move run or modifier instance applied.
class MoveActionRemoveModifierWithSameSource : public MoveAction {
 public:
  MoveActionRemoveModifierWithSameSource Clone() const { return *this; }
  Handle<Modifier> modifier;

 protected:
  void ActImpl(Zaku& self, Handle<MoveInfo> source, const FestraContext& objs) override;
  LorkeContextDesc RequireContextImpl() const override { return LorkeContextDesc::Caster; }
};

/// Ends the current move of each target.
class MoveActionKillCurrentMove : public MoveAction {
 public:
  MoveActionKillCurrentMove Clone() const { return *this; }

 protected:
  void ActImpl(Zaku& self, Handle<MoveInfo> source, const FestraContext& objs) override;
  LorkeContextDesc RequireContextImpl() const override { return LorkeContextDesc::Caster; }
};

}  // namespace vorda
