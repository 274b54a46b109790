#pragma once

#include "battle/numeric/zion_unit.h"

namespace vorda {

class Modifier;
class ModifierUnit;

/// The numeric record of a modifier instance. Formulas know its values as "mod_value", "mod_shield", "mod_shield_max",
/// "mod_level" and "mod_stack". A modifier whose shield or stack is used up leaves its actor at the end of the frame.
class ModifierZion : public ZionUnit {
 public:
  /// To be decoded into.
  ModifierZion();
  /// The record of a modifier instance, under its entity id and with its stack limit. Defined with the modifiers,
  /// which lie above the numeric records.
  explicit ModifierZion(Handle<Modifier> m);
  /// A record that no modifier owns.
  ModifierZion(std::string_view guid, int stackMax);

  Fix64 LookupSpecial(std::string_view key) const override;
  /// Setting the shield's maximum also refills it.
  void SetSpecial(const ZionContext& zctx, std::string_view key, Fix64 value) override;

  /// Only `stackMax` is written: every other value reaches a replay as an event.
  void Decode(ZPacket& pck) override;
  void Encode(StructuralPacket& pck) const override;

  Handle<Modifier> modifier;
  Fix64 value;
  Fix64 shieldValue;
  Fix64 shieldMax;
  Fix64 level = Fix64::One;
  Fix64 stack = Fix64::One;
  /// What the modifier does to its receiver's attributes; null when it does nothing to them.
  std::shared_ptr<ModifierUnit> modifierUnit;
  Fix64 stackMax = Fix64::One;

 private:
  void SetShield(Fix64 shield);
  void SetStack(Fix64 count);
  void RemoveAtEndOfFrame() const;
};

}  // namespace vorda
