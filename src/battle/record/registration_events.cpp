/*
 * Carries new units, moves, hits and modifiers through the record. CreateEvent wraps a record that
 * exists already and Encode writes it out whole; on replay, Decode builds a fresh one and Apply
 * registers it with the replaying environment. Apply therefore relies on Decode or CreateEvent
 * having filled the pointer.
 */
#include "battle/record/registration_events.h"

#include "battle/numeric/hit_damage.h"
#include "battle/numeric/modifier_zion.h"
#include "battle/numeric/move_zion.h"
#include "battle/numeric/unit.h"
#include "battle/record/festra_core_context.h"
#include "battle/record/festra_core_env.h"

namespace vorda {
namespace {

// Needs a Record that can be built without arguments, since Decode fills in its state afterwards.
// The new record belongs to no battle until Apply registers it.
template <class Record>
std::shared_ptr<Record> DecodeNew(ZPacket& pck) {
  auto record = std::make_shared<Record>();
  record->Decode(pck);
  return record;
}

}  // namespace

CoreEventCreateUnit CoreEventCreateUnit::CreateEvent(std::shared_ptr<Unit> unit, int pos) {
  CoreEventCreateUnit event;
  event.unit = std::move(unit);
  event.pos = pos;
  return event;
}

bool CoreEventCreateUnit::Apply(FestraCoreEnv& env) {
  // Registration comes first, because the next line needs the id that the unit has afterwards.
  unit->Register(&env);
  // The set for a position appears with its first unit: units 5 and 6, both created at position 2,
  // give battleWaves[2] = {5, 6}.
  env.core->battleWaves[pos].insert(unit->InstanceId());
  return true;
}

void CoreEventCreateUnit::Decode(ZPacket& pck) {
  // Values are read by order, not by name, so the unit must come before the position here and in
  // Encode alike.
  unit = DecodeNew<Unit>(pck);
  pos = pck.GetInt();
}

void CoreEventCreateUnit::Encode(StructuralPacket& pck) const {
  pck.Enclose("unit", *unit);
  pck.PutInt("pos", pos);
}

CoreEventRegisterMove CoreEventRegisterMove::CreateEvent(std::shared_ptr<MoveZion> munit) {
  CoreEventRegisterMove event;
  event.munit = std::move(munit);
  return event;
}

bool CoreEventRegisterMove::Apply(FestraCoreEnv& env) {
  munit->Register(&env);
  return true;
}

void CoreEventRegisterMove::Decode(ZPacket& pck) { munit = DecodeNew<MoveZion>(pck); }

// The record is dereferenced, so an event without one must not be encoded.
void CoreEventRegisterMove::Encode(StructuralPacket& pck) const { pck.Enclose("move", *munit); }

CoreEventRegisterHit CoreEventRegisterHit::CreateEvent(std::shared_ptr<HitDamage> hunit) {
  CoreEventRegisterHit event;
  event.hunit = std::move(hunit);
  return event;
}

bool CoreEventRegisterHit::Apply(FestraCoreEnv& env) {
  hunit->Register(&env);
  return true;
}

void CoreEventRegisterHit::Decode(ZPacket& pck) { hunit = DecodeNew<HitDamage>(pck); }

void CoreEventRegisterHit::Encode(StructuralPacket& pck) const { pck.Enclose("hit", *hunit); }

CoreEventRegisterModifier CoreEventRegisterModifier::CreateEvent(std::shared_ptr<ModifierZion> mzion) {
  CoreEventRegisterModifier event;
  event.mzion = std::move(mzion);
  return event;
}

bool CoreEventRegisterModifier::Apply(FestraCoreEnv& env) {
  mzion->Register(&env);
  return true;
}

void CoreEventRegisterModifier::Decode(ZPacket& pck) { mzion = DecodeNew<ModifierZion>(pck); }

void CoreEventRegisterModifier::Encode(StructuralPacket& pck) const { pck.Enclose("modifierZion", *mzion); }

}  // namespace vorda
