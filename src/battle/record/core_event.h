#pragma once

#include "core/packet/iz_wrapper.h"

namespace vorda {

class FestraCoreEnv;

/// Written before each event of a record, so the numbers never change.
enum class CoreEventType {
  RegisterMinecraft = 0,
  CreateUnit = 1,
  RegisterMove = 2,
  RegisterHit = 3,
  RegisterModifier = 4,
  AddModifier = 5,
  RemoveModifier = 6,
  SetValue = 7,
  ApplyRule = 8,
  NextRandom = 9,
  CalculateRealDamage = 10,
  GenBlock = 11,
  BlockCackle = 12,
  UseBlockCheck = 13,
  ValidateMpCost = 14,
  ValidateUnits = 15,
};

/// One entry of the battle record. The game only encodes events; `Decode` and `Apply` are for a checker that rebuilds
/// a battle from its record.
class CoreEvent : public IZWrapper {
 public:
  virtual CoreEventType GetCoreType() const = 0;
  /// Executes the event again on the context of `env`. False when a check fails or an id is unknown.
  virtual bool Apply(FestraCoreEnv& env) = 0;
};

}  // namespace vorda
