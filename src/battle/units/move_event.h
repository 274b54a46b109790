// Move events: when a move or a modifier reacts, on which condition, and with which actions.
#pragma once

#include <string>
#include <vector>

#include "battle/numeric/expression_value.h"
#include "battle/units/actions/damage_actions.h"
#include "battle/units/actions/effect_actions.h"
#include "battle/units/actions/modifier_actions.h"
#include "battle/units/actions/value_actions.h"
#include "battle/units/move_event_type.h"
#include "engine/object/action.h"

namespace vorda {

class FestraContext;

/// The actions of one move event, by kind. They run kind by kind in the order of the fields, whatever the order of
/// authoring, and the changes that wait for the end of the set run after all of them.
class NonRecursionActions {
 public:
  void Act(Zaku& self, Handle<MoveInfo> source, const FestraContext& objs);
  void ResetData();
  /// Calls `visit` with every action, in the order of execution.
  template <class F>
  void ForEach(F&& visit) {
    const auto each = [&](auto& actions) {
      for (auto& action : actions) visit(action);
    };
    each(damages);
    each(applyModifiers);
    each(removeModifiers);
    each(removeModifierWss);
    each(addStacks);
    each(killCurrentMoves);
    each(fireEffects);
    each(killUnits);
    each(hits);
    each(linears);
    each(trackings);
    each(modValues);
    each(modDamages);
    each(modMps);
    each(genBlocks);
    each(triggerWaveFails);
    each(battleLine);
  }
  int ActionCount();
  /// A copy of every action, with nothing waiting for the end of the set.
  NonRecursionActions Clone() const {
    NonRecursionActions copy = *this;
    copy.synchronizedActions.clear();
    return copy;
  }

  /// The kind the authoring tools add next; the battle does not read it.
  MoveActionType nextadd = MoveActionType::Damage;
  std::vector<MoveActionDamage> damages;
  std::vector<MoveActionApplyModifier> applyModifiers;
  std::vector<MoveActionRemoveModifier> removeModifiers;
  std::vector<MoveActionRemoveModifierWithSameSource> removeModifierWss;
  std::vector<MoveActionAddModifierStack> addStacks;
  std::vector<MoveActionKillCurrentMove> killCurrentMoves;
  std::vector<MoveActionFireEffect> fireEffects;
  std::vector<MoveActionKillUnit> killUnits;
  std::vector<MoveActionHit> hits;
  std::vector<MoveActionShootLinearProjectile> linears;
  std::vector<MoveActionShootTrackingProjectile> trackings;
  std::vector<MoveActionModValue> modValues;
  std::vector<MoveActionDamageModification> modDamages;
  std::vector<MoveActionModMp> modMps;
  std::vector<MoveActionGenBlock> genBlocks;
  std::vector<MoveActionTriggerWaveFail> triggerWaveFails;
  std::vector<MoveActionBattleLine> battleLine;

  /// Changes that wait for the end of the set.
  TRANSIENT std::vector<engine::Action<>> synchronizedActions;
};

/// A reaction of a move or a modifier: its kind of event, a wait, a condition and the actions.
class MoveEvent {
 public:
  /// Compiles `condition`; a text that does not compile throws out of the hook.
  void OnAfterDeserialize();
  /// The engine's name for the hook of a record whose fields are complete.
  void OnAfterLoad() { OnAfterDeserialize(); }
  /// Acts at once, or after `delay` seconds of the battle's clock.
  void Act(Zaku& self, Handle<MoveInfo> source, const FestraContext& objs);
  void ActNow(Zaku& self, Handle<MoveInfo> source, const FestraContext& objs);
  /// Acts after `delay` seconds of the battle's clock, holding `source` and the context's move and modifier meanwhile.
  void ActLater(Zaku& self, Handle<MoveInfo> source, const FestraContext& objs);
  void ResetData() { nonRecursionActions.ResetData(); }
  /// A copy with its actions and without a listener; the compiled condition is shared.
  MoveEvent Clone() const {
    MoveEvent copy = *this;
    copy.handler = {};
    copy.nonRecursionActions = nonRecursionActions.Clone();
    return copy;
  }
  void OnBeforeSerialize() {}

  MoveEventType moveEventType = MoveEventType::OnMoveStart;
  /// Seconds of the battle's main clock; 0 or less acts at once.
  float delay = 0;
  std::string condition = "1";
  NonRecursionActions nonRecursionActions;

  /// Made from the text once loaded; copies share it.
  ExpressionValue exprCondition{1};

  /// The listener that an actor holds for a modifier's event, so that it can be removed again.
  TRANSIENT engine::Action<const FestraContext&> handler;
  /// For the authoring tools: the battle does not read it.
  bool moveEventFoldout = false;
};

}  // namespace vorda
