/*
 * Compares the rebuilt battle with figures stored in the record, looking units up by id in the
 * core context. One event asks whether a unit can afford a cost, the other whether the listed
 * units have exactly the recorded HP and MP.
 */
#include "battle/record/checkpoint_events.h"

#include <algorithm>
#include <stdexcept>

#include "battle/numeric/unit.h"
#include "battle/record/festra_core_context.h"
#include "battle/record/festra_core_env.h"

namespace vorda {

CoreEventValidateMpCost CoreEventValidateMpCost::CreateEvent(int unitSeq, Fix64 mp) {
  CoreEventValidateMpCost event;
  event.AddUnitHp(unitSeq, mp);
  return event;
}

void CoreEventValidateMpCost::AddUnitHp(int seq, Fix64 cost) {
  // Despite the name, this sets the event's single unit and its MP cost, replacing any earlier
  // pair.
  unitSeq = seq;
  mp = cost;
}

bool CoreEventValidateMpCost::Apply(FestraCoreEnv& env) {
  const Unit* unit = env.core->GetUnit(unitSeq);
  // Having exactly the cost is enough: 30 MP pays for 30. An unknown unit fails.
  return unit && unit->mp.CurrentMp() >= mp;
}

void CoreEventValidateMpCost::Decode(ZPacket& pck) {
  unitSeq = pck.GetInt();
  mp.Decode(pck);
}

void CoreEventValidateMpCost::Encode(StructuralPacket& pck) const {
  pck.PutInt("unit", unitSeq);
  pck.Enclose("mp", mp);
}

void CoreEventValidateUnits::AddUnit(int seq, Fix64 hp, Fix64 mp) {
  // Throwing before the second map is touched keeps the keys of both equal, which the `unitMps.at`
  // lookups rely on.
  if (!unitHps.try_emplace(seq, hp).second) throw std::logic_error("the unit is listed already");
  unitMps.insert_or_assign(seq, mp);
}

bool CoreEventValidateUnits::Apply(FestraCoreEnv& env) {
  return std::ranges::all_of(unitHps, [&](const auto& entry) {
    const auto& [seq, hp] = entry;
    const Unit* unit = env.core->GetUnit(seq);
    return unit && unit->hp.CurrentHP() == hp && unit->mp.CurrentMp() == unitMps.at(seq);
  });
}

void CoreEventValidateUnits::Decode(ZPacket& pck) {
  // Without clearing, decoding into a used event would throw on a repeated unit.
  unitHps.clear();
  unitMps.clear();
  for (int count = pck.GetCount(); count > 0; --count) {
    const int seq = pck.GetInt();
    Fix64 hp;
    Fix64 mp;
    hp.Decode(pck);
    mp.Decode(pck);
    AddUnit(seq, hp, mp);
  }
}

void CoreEventValidateUnits::Encode(StructuralPacket& pck) const {
  pck.PutInt("count", static_cast<int>(unitHps.size()));
  for (const auto& [seq, hp] : unitHps) {
    pck.PutInt("unit", seq);
    pck.Enclose("hp", hp);
    pck.Enclose("mp", unitMps.at(seq));
  }
}

}  // namespace vorda
