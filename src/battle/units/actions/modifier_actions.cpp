/*
 * Puts modifiers on targets, adds to their stacks and takes them off again, and ends current
 * moves. Formulas are parsed once in `Init` and evaluated for each target, since the receiver's
 * numbers can differ. Applying stamps the instance with its source, and removal by the same source
 * finds it again through that stamp, so both must derive it in the same way.
 */
#include "battle/units/actions/modifier_actions.h"

#include "battle/actors/zaku.h"
#include "battle/engine/festra_engine.h"
#include "battle/numeric/festra_context.h"
#include "battle/numeric/hit_damage.h"
#include "battle/numeric/modifier_zion.h"
#include "battle/numeric/move_zion.h"
#include "battle/numeric/unit.h"
#include "battle/numeric/zion.h"
#include "battle/numeric/zion_context.h"
#include "battle/units/modifier.h"
#include "battle/units/move_event.h"

namespace vorda {

namespace {
/// The numbers of a target: the acting actor as caster and self, the target as receiver, the running move.
ZionContext ApplyContext(Zaku& self, Zaku& target, MoveInfo* source, const FestraContext& objs) {
  ZionContext zctx;
  zctx.caster = self.unit().get();
  zctx.receiver = target.unit().get();
  zctx.self = zctx.caster;
  zctx.move = source ? source->GetMoveZion().get() : nullptr;
  // Null when the event carries no hit, or one of another type.
  zctx.hit = dynamic_cast<HitDamage*>(objs.GetHitDamage().get());
  zctx.mzion = objs.modifier ? objs.modifier->GetModifierZion().get() : nullptr;
  return zctx;
}

LorkeObjectSource SourceOf(const FestraContext& objs) {
  // A running modifier goes before the move: an action run by a modifier's event is tied to that
  // modifier instance even if a move is set as well.
  return objs.modifier ? LorkeObjectSource::OfModifier(objs.modifier) : LorkeObjectSource::OfMove(objs.move);
}

template <class F>
void ForEachTarget(const ParamsBuffer<Handle<Zaku>>& targets, F&& act) {
  for (int i = 0; i < targets.Length(); ++i) {
    if (const Handle<Zaku> target = targets[i]) act(*target);
  }
}
}  // namespace

void MoveActionApplyModifier::Init() {
  exprDuration = ExpressionValue(duration);
  exprValue = ExpressionValue(value);
  exprShieldMax = ExpressionValue(shieldMax);
  exprStackCount = ExpressionValue(stackCountExp);
}

void MoveActionApplyModifier::ActImpl(Zaku& self, Handle<MoveInfo> source, const FestraContext& objs) {
  if (!modifier) return;
  ForEachTarget(chooseOption.GetTargets(self, objs), [&](Zaku& target) {
    // Each target gets its own instance, as the values below are worked out against that receiver.
    const Handle<Modifier> instance = FestraEngine::GetModifier(modifier);
    if (!instance) return;
    ModifierZion& mzion = *instance->GetModifierZion();
    // The context's `mzion` is that of the modifier whose event runs, if any, not that of the new
    // instance.
    const ZionContext zctx = ApplyContext(self, target, source.Get(), objs);
    Zion::SetZionValue(zctx, mzion, "mod_level", ExpressionValue(level));
    Zion::SetZionValue(zctx, mzion, "mod_value", exprValue);
    if (instance->shieldType != ShieldType::None) Zion::SetZionValue(zctx, mzion, "mod_shield_max", exprShieldMax);
    instance->duration = Zion::EvalWithContext(zctx, exprDuration).ToFloat();
    Zion::SetZionValue(zctx, mzion, "mod_stack", exprStackCount);
    instance->source = SourceOf(objs);
    // Added last, so the target receives the instance with its values, duration, stacks and source
    // already filled in.
    target.AddModifier(&self, source, instance);
  });
}

void MoveActionAddModifierStack::Init() { exprStackCount = ExpressionValue(stackCountExp); }

void MoveActionAddModifierStack::ActImpl(Zaku& self, Handle<MoveInfo> source, const FestraContext& objs) {
  if (!modifier) return;
  ForEachTarget(chooseOption.GetTargets(self, objs), [&](Zaku& target) {
    const Fix64 stacks = Zion::EvalWithContext(ApplyContext(self, target, source.Get(), objs), exprStackCount);
    // Fractions are rounded down: a formula that gives 2.7 adds 2 stacks.
    target.AddModifierStack(modifier->entityid, Fix64::Floor(stacks).GetIntValue());
  });
}

// Either a modifier or a tag other than 0 is enough to act.
bool MoveActionRemoveModifier::InValid() const { return !modifier && tag == 0; }

void MoveActionRemoveModifier::ActImpl(Zaku& self, Handle<MoveInfo>, const FestraContext& objs) {
  if (InValid()) return;
  ForEachTarget(chooseOption.GetTargets(self, objs), [&](Zaku& target) {
    // The tag wins when both are set, and `modifier` is then ignored. Past this check `modifier`
    // cannot be null in the other branch, as `InValid` has ruled out having neither.
    if (tag != 0) {
      target.RemoveModifiersByTag(tag, count);
    } else {
      target.RemoveModifierNamesWhat(modifier->entityid);
    }
  });
}

void MoveActionRemoveModifierWithSameSource::ActImpl(Zaku& self, Handle<MoveInfo>, const FestraContext& objs) {
  if (!modifier) return;
  const ParamsBuffer<Handle<Zaku>> targets = chooseOption.GetTargets(self, objs);
  // Taken from the context rather than from the target, so one source serves the whole loop.
  const LorkeObjectSource source = SourceOf(objs);
  ForEachTarget(targets, [&](Zaku& target) { target.RemoveModifierWithSource(modifier->entityid, source); });
}

void MoveActionKillCurrentMove::ActImpl(Zaku& self, Handle<MoveInfo>, const FestraContext& objs) {
  ForEachTarget(chooseOption.GetTargets(self, objs), [](Zaku& target) { target.ForceKillCurrentMove(); });
}

}  // namespace vorda
