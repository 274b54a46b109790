/*
 * Answers who and what a battle event involves, from live handles or from stored numeric records.
 * A live caster, receiver, move or hit wins, and its record is fetched through the global
 * `ActorPorts`; the stored record serves only when the handle is empty. The ports must therefore
 * be filled before a getter meets a live handle. `GetDesc` sums up what the getters find, and
 * `AssertValid` compares that with what a caller needs.
 */
#include "battle/numeric/festra_context.h"

#include "battle/numeric/hit_damage.h"
#include "battle/numeric/modifier_zion.h"
#include "battle/numeric/move_zion.h"
#include "battle/numeric/ports.h"
#include "battle/numeric/unit.h"
#include "engine/object/global.h"

namespace vorda {
namespace {

Handle<Zaku> ActorOf(const std::shared_ptr<ZionUnit>& record) {
  // The cast gives null for an empty record and for a record that is not a `Unit`, so both end as
  // no actor.
  const auto* unit = dynamic_cast<const Unit*>(record.get());
  return unit ? unit->GetZaku() : nullptr;
}

const ActorPorts& Actors() { return engine::Global<ActorPorts>(); }

}  // namespace

// Falls back the other way round from `CasterUnit`: here a stored unit leads to its actor, there
// an actor leads to its unit.
Handle<Zaku> FestraContext::Caster() const { return _caster ? _caster : ActorOf(_casterUnit); }

void FestraContext::SetCaster(Handle<Zaku> zaku) { _caster = zaku; }

Handle<Zaku> FestraContext::Receiver() const { return _receiver ? _receiver : ActorOf(_receiverUnit); }

void FestraContext::SetReceiver(Handle<Zaku> zaku) { _receiver = zaku; }

std::shared_ptr<ZionUnit> FestraContext::CasterUnit() const { return _caster ? Actors().unitOf(_caster) : _casterUnit; }

void FestraContext::SetCasterUnit(std::shared_ptr<ZionUnit> unit) { _casterUnit = std::move(unit); }

std::shared_ptr<ZionUnit> FestraContext::ReceiverUnit() const {
  return _receiver ? Actors().unitOf(_receiver) : _receiverUnit;
}

void FestraContext::SetReceiverUnit(std::shared_ptr<ZionUnit> unit) { _receiverUnit = std::move(unit); }

// While `move` is set, a record given to `SetMoveZion` is kept but not returned.
std::shared_ptr<ZionUnit> FestraContext::GetMoveZion() const { return move ? Actors().moveRecordOf(move) : _moveZion; }

void FestraContext::SetMoveZion(std::shared_ptr<ZionUnit> record) { _moveZion = std::move(record); }

std::shared_ptr<ZionUnit> FestraContext::GetHitDamage() const { return hit ? Actors().hitRecordOf(*hit) : _hitDamage; }

void FestraContext::SetHitDamage(std::shared_ptr<ZionUnit> record) { _hitDamage = std::move(record); }

// Worked out afresh at each call, so it follows changes to the handles. `Projectile` is set in
// every context. `Caster` and `Receiver` go through the getters, so a stored unit with an actor is
// enough to set them, while `Move`, `Hit` and `Modifier` need the member itself.
LorkeContextDesc FestraContext::GetDesc() const {
  LorkeContextDesc desc = LorkeContextDesc::Projectile;
  const auto add = [&](bool present, LorkeContextDesc what) {
    if (present) desc = desc | what;
  };
  add(static_cast<bool>(Caster()), LorkeContextDesc::Caster);
  add(static_cast<bool>(move), LorkeContextDesc::Move);
  add(hit != nullptr, LorkeContextDesc::Hit);
  add(static_cast<bool>(Receiver()), LorkeContextDesc::Receiver);
  add(static_cast<bool>(modifier), LorkeContextDesc::Modifier);
  add(CasterUnit() != nullptr, LorkeContextDesc::CasterUnit);
  add(GetMoveZion() != nullptr, LorkeContextDesc::MoveZion);
  add(GetHitDamage() != nullptr, LorkeContextDesc::HitDamage);
  add(ReceiverUnit() != nullptr, LorkeContextDesc::ReceiverUnit);
  return desc;
}

// Every required bit has to be present; extra ones do no harm. If caster and move are required and
// only the caster is there, the overlap lacks the move and the result is false. It only reports
// this and does not throw.
bool FestraContext::AssertValid(LorkeContextDesc required) const { return (GetDesc() & required) == required; }

// Only the move and the modifier are retained, not the actors or the hit. `Release` works on
// whatever the two members hold at that time, so they must not change between the two calls.
void FestraContext::Retain() const {
  if (move) Actors().retainMove(move);
  if (modifier) Actors().retainModifier(modifier);
}

void FestraContext::Release() const {
  if (move) Actors().releaseMove(move);
  if (modifier) Actors().releaseModifier(modifier);
}

// Sets all five live members, to null where the numeric context has nothing, so no handle of an
// earlier event remains. The stored records are left alone, and the getters fall back to them
// where a handle is now null. It neither retains the new move and modifier nor releases the old
// ones.
void FestraContext::FromZionContext(const ZionContext& zctx) {
  _caster = zctx.caster ? zctx.caster->GetZaku() : nullptr;
  _receiver = zctx.receiver ? zctx.receiver->GetZaku() : nullptr;
  move = zctx.move ? zctx.move->move : nullptr;
  hit = zctx.hit ? zctx.hit->GetHit() : nullptr;
  modifier = zctx.mzion ? zctx.mzion->modifier : nullptr;
}

}  // namespace vorda
