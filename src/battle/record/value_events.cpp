/*
 * Records changes to battle values as instance ids, keys and plain values, and carries them out
 * again on replay. Decode reads the fields by order alone, so each Decode must follow its Encode
 * step by step. Apply then turns the ids into live records through the environment's core and
 * calls the numeric code; where a record that it checks for is not found, it returns false and
 * changes nothing.
 */
#include "battle/record/value_events.h"

#include "battle/numeric/modifier_unit.h"
#include "battle/numeric/modifier_zion.h"
#include "battle/numeric/unit.h"
#include "battle/numeric/zion.h"
#include "battle/record/festra_core_context.h"
#include "battle/record/festra_core_env.h"
#include "core/math/mersenne_twister.h"

namespace vorda {
namespace {

// Looks up the recorded ids in this environment's core, so the records they name must be
// registered before the event is applied.
ZionContext Restored(const FestraCoreEnv& env, const ZionContextInt& recorded) {
  ZionContext context;
  context.FromZionCOntextInt(*env.core, recorded);
  return context;
}

}  // namespace

CoreEventAddModifier CoreEventAddModifier::CreateEvent(int caster, int move, int receiver, int mzion,
                                                       std::optional<std::string> mukey) {
  CoreEventAddModifier event;
  event.casterSeq = caster;
  event.receiverSeq = receiver;
  event.moveSeq = move;
  event.mzionSeq = mzion;
  event.muKey = std::move(mukey);
  return event;
}

bool CoreEventAddModifier::Apply(FestraCoreEnv& env) {
  const FestraCoreContext& core = *env.core;
  ModifierZion* mzion = core.GetMod(mzionSeq);
  Unit* receiver = core.GetUnit(receiverSeq);
  // Only the modifier and its receiver are required. An unknown caster or move is passed on as
  // null.
  if (!mzion || !receiver) return false;
  // Without a key there is no modifier unit to build, and the event still counts as applied.
  if (!muKey) return true;
  ModifierUnit::CreateNewUnitForModifier(*muKey, core.GetUnit(casterSeq), core.GetMove(moveSeq), receiver, *mzion);
  // The call above gives no result here; what it made is looked for on the modifier record, and
  // without a unit there the receiver stays as it is.
  if (mzion->modifierUnit) receiver->AddModifier(mzion->modifierUnit);
  return true;
}

void CoreEventAddModifier::Decode(ZPacket& pck) {
  // The receiver comes before the move in the record, although CreateEvent takes the move first.
  // All four are ints, so a mix-up would go unnoticed by the compiler.
  casterSeq = pck.GetInt();
  receiverSeq = pck.GetInt();
  moveSeq = pck.GetInt();
  mzionSeq = pck.GetInt();
  // The flag tells whether a string follows. Reading one without it would eat into the next value.
  muKey = pck.GetBool() ? std::optional(pck.GetString()) : std::nullopt;
}

void CoreEventAddModifier::Encode(StructuralPacket& pck) const {
  pck.PutInt("caster", casterSeq);
  pck.PutInt("receiver", receiverSeq);
  pck.PutInt("move", moveSeq);
  pck.PutInt("mzion", mzionSeq);
  pck.PutBool("hasMu", muKey.has_value());
  if (muKey) pck.PutString("mukey", *muKey);
}

CoreEventRemoveModifier CoreEventRemoveModifier::CreateEvent(int unit, int mzion) {
  CoreEventRemoveModifier event;
  event.unitSeq = unit;
  event.mzionSeq = mzion;
  return event;
}

bool CoreEventRemoveModifier::Apply(FestraCoreEnv& env) {
  const ModifierZion* mzion = env.core->GetMod(mzionSeq);
  Unit* unit = env.core->GetUnit(unitSeq);
  if (!mzion || !unit) return false;
  // A modifier record without a unit has nothing to take off, which counts as success. Otherwise
  // the unit's own answer decides.
  return !mzion->modifierUnit || unit->RemoveModifier(mzion->modifierUnit);
}

void CoreEventRemoveModifier::Decode(ZPacket& pck) {
  unitSeq = pck.GetInt();
  mzionSeq = pck.GetInt();
}

void CoreEventRemoveModifier::Encode(StructuralPacket& pck) const {
  pck.PutInt("unit", unitSeq);
  pck.PutInt("mzion", mzionSeq);
}

CoreEventSetValue CoreEventSetValue::CreateEvent(const ZionContextInt& ctx, int targetZu, std::string_view key,
                                                 const ExpressionValue& value) {
  CoreEventSetValue event;
  event.context = ctx;
  event.targetZionUnit = targetZu;
  event.key = key;
  event.expr = value;
  return event;
}

bool CoreEventSetValue::Apply(FestraCoreEnv& env) {
  ZionUnit* target = env.core->GetZionUnit(targetZionUnit);
  // The target may be any kind of record, so it is looked up without narrowing.
  if (!target) return false;
  Zion::SetZionValue(Restored(env, context), *target, key, expr);
  return true;
}

void CoreEventSetValue::Decode(ZPacket& pck) {
  context.Decode(pck);
  targetZionUnit = pck.GetInt();
  key = pck.GetString();
  expr.Decode(pck);
}

void CoreEventSetValue::Encode(StructuralPacket& pck) const {
  pck.Enclose("ctx", context);
  pck.PutInt("targetZu", targetZionUnit);
  pck.PutString("key", key);
  pck.Enclose("exprValue", expr);
}

// Shared by the events below that record a context and nothing else; they differ in their type and
// in Apply.
void CoreEventInContext::Decode(ZPacket& pck) { context.Decode(pck); }

void CoreEventInContext::Encode(StructuralPacket& pck) const { pck.Enclose("ctx", context); }

CoreEventApplyRules CoreEventApplyRules::CreateEvent(const ZionContextInt& ctx) {
  CoreEventApplyRules event;
  event.context = ctx;
  return event;
}

bool CoreEventApplyRules::Apply(FestraCoreEnv& env) {
  Zion::ApplyRule(Restored(env, context));
  return true;
}

CoreEventCalculateRealDamage CoreEventCalculateRealDamage::CreateEvent(const ZionContextInt& ctx) {
  CoreEventCalculateRealDamage event;
  event.context = ctx;
  return event;
}

bool CoreEventCalculateRealDamage::Apply(FestraCoreEnv& env) {
  Unit::CalculateRealDamage(*env.core, Restored(env, context));
  return true;
}

bool CoreEventNextRandom::Apply(FestraCoreEnv& env) {
  // The number is thrown away. What counts is that the generator moves on by one draw, so that
  // later draws in the replay line up with those of the battle.
  env.core->BattleMersenneTwister->NextUInt32();
  return true;
}

}  // namespace vorda
