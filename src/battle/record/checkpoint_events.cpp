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
  unitSeq = seq;
  mp = cost;
}

bool CoreEventValidateMpCost::Apply(FestraCoreEnv& env) {
  const Unit* unit = env.core->GetUnit(unitSeq);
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
  if (std::ranges::count(units, seq, &UnitState::seq) > 0) throw std::logic_error("the unit is listed already");
  units.push_back({seq, hp, mp});
}

bool CoreEventValidateUnits::Apply(FestraCoreEnv& env) {
  return std::ranges::all_of(units, [&](const UnitState& state) {
    const Unit* unit = env.core->GetUnit(state.seq);
    return unit && unit->hp.CurrentHP() == state.hp && unit->mp.CurrentMp() == state.mp;
  });
}

void CoreEventValidateUnits::Decode(ZPacket& pck) {
  units.resize(pck.GetCount());
  for (UnitState& state : units) {
    state.seq = pck.GetInt();
    state.hp.Decode(pck);
    state.mp.Decode(pck);
  }
}

void CoreEventValidateUnits::Encode(StructuralPacket& pck) const {
  pck.PutInt("count", static_cast<int>(units.size()));
  for (const UnitState& state : units) {
    pck.PutInt("unit", state.seq);
    pck.Enclose("hp", state.hp);
    pck.Enclose("mp", state.mp);
  }
}

}  // namespace vorda
