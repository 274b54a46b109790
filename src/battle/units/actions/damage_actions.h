// Actions that damage or heal, and that rewrite the damage of a hit under way.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/numeric/expression_value.h"
#include "battle/units/move_action.h"

namespace vorda {

class HitDamage;

/// Damages or heals its targets by the rules: the amounts are what the rules write into the action's own hit record,
/// which is made on the first run and registered anew for every target.
class MoveActionDamage : public MoveAction {
 public:
  MoveActionDamage Clone() const { return *this; }
  void ResetData() override;

  /// Raises no move events; rules, the roll and the record are as without it.
  bool blockDamageEvent = false;

 protected:
  void ActImpl(Zaku& self, Handle<MoveInfo> source, const FestraContext& objs) override;
  LorkeContextDesc RequireContextImpl() const override { return LorkeContextDesc::Caster; }

 private:
  void StrikeTarget(Zaku& self, Zaku& target, MoveInfo* source, const FestraContext& objs, Zaku* contextCaster);

  TRANSIENT std::shared_ptr<HitDamage> hitDamage;
};

/// In a deal-damage or take-damage event: gives the hit under way a new damage, at the end of its set, and tags.
class MoveActionDamageModification : public MoveAction {
 public:
  MoveActionDamageModification Clone() const { return *this; }
  void Init() override;

  std::string damageMod = "0";
  std::vector<std::string> tags;

 protected:
  void ActImpl(Zaku& self, Handle<MoveInfo> source, const FestraContext& objs) override;
  LorkeContextDesc RequireContextImpl() const override;

 public:
  /// Made from the text once loaded; copies share it.
  ExpressionValue exprMod;
};

}  // namespace vorda
