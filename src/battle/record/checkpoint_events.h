// The events that change nothing, and fail a replay whose numbers differ from the battle's.
#pragma once

#include <tsl/ordered_map.h>

#include "battle/record/core_event.h"
#include "core/math/fix64.h"

namespace vorda {

/// A unit is about to pay for a special skill, and must have the MP.
class CoreEventValidateMpCost : public CoreEvent {
 public:
  static CoreEventValidateMpCost CreateEvent(int unitSeq, Fix64 mp);
  void AddUnitHp(int seq, Fix64 cost);

  CoreEventType GetCoreType() const override { return CoreEventType::ValidateMpCost; }
  bool Apply(FestraCoreEnv& env) override;
  void Decode(ZPacket& pck) override;
  void Encode(StructuralPacket& pck) const override;

  int unitSeq = 0;
  Fix64 mp;
};

/// Closes the record.
class CoreEventValidateUnits : public CoreEvent {
 public:
  static CoreEventValidateUnits CreateEvent() { return {}; }
  /// Throws `std::logic_error` for a unit that is listed already.
  void AddUnit(int seq, Fix64 hp, Fix64 mp);

  CoreEventType GetCoreType() const override { return CoreEventType::ValidateUnits; }
  bool Apply(FestraCoreEnv& env) override;
  void Decode(ZPacket& pck) override;
  void Encode(StructuralPacket& pck) const override;

  /// By unit, in the order in which the units were added; the two hold the same units.
  tsl::ordered_map<int, Fix64> unitHps;
  tsl::ordered_map<int, Fix64> unitMps;
};

}  // namespace vorda
