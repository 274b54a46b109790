/*
 * Holds a modifier's numeric values behind string keys and keeps shield and stack within their
 * limits as they are written. A changed stack goes on to the attribute modifier and from there to
 * its owner's HP and MP maxima. When shield or stack is written down to zero, removal waits for
 * the end of the frame and goes through `ActorPorts`.
 */
#include "battle/numeric/modifier_zion.h"

#include "battle/numeric/modifier_unit.h"
#include "battle/numeric/ports.h"
#include "battle/numeric/unit.h"
#include "core/packet/structural_packet.h"
#include "engine/object/global.h"
#include "engine/scene/frame.h"

namespace vorda {

ModifierZion::ModifierZion() = default;

ModifierZion::ModifierZion(std::string_view guid, int stackMax) : ZionUnit(guid), stackMax(stackMax) {}

Fix64 ModifierZion::LookupSpecial(std::string_view key) const {
  if (key == "mod_value") return value;
  if (key == "mod_shield") return shieldValue;
  if (key == "mod_shield_max") return shieldMax;
  if (key == "mod_level") return level;
  if (key == "mod_stack") return stack;
  return Fix64::Zero;
}

void ModifierZion::SetSpecial(const ZionContext& /*zctx*/, std::string_view key, Fix64 value) {
  if (key == "mod_value") this->value = value;
  if (key == "mod_shield") SetShield(value);
  // Assigned directly, so the old maximum does not cap the refill. A later "mod_shield" of 700
  // under a maximum of 500 stores 500.
  if (key == "mod_shield_max") shieldValue = shieldMax = value;
  if (key == "mod_level") level = value;
  if (key == "mod_stack") SetStack(value);
}

void ModifierZion::SetShield(Fix64 shield) {
  if (shield > shieldMax) {
    shieldValue = shieldMax;
    return;
  }
  shieldValue = Fix64::Max(shield, Fix64::Zero);
  if (shieldValue == Fix64::Zero) RemoveAtEndOfFrame();
}

void ModifierZion::SetStack(Fix64 count) {
  count = Fix64::Min(count, stackMax);
  // The cap comes first, so writing 7 to a full stack of 5 counts as no change.
  if (count == stack) return;
  const bool increased = count > stack;
  stack = Fix64::Max(count, Fix64::Zero);
  if (modifierUnit) {
    // The owner looks its maxima up through its modifiers, so the new count has to be in place
    // before they are renewed.
    modifierUnit->stack = stack.GetIntValue();
    if (Unit* owner = modifierUnit->Owner()) owner->RenewHpMpMax(increased);
  }
  if (stack == Fix64::Zero) RemoveAtEndOfFrame();
}

void ModifierZion::RemoveAtEndOfFrame() const {
  const Handle<Modifier> spent = modifier;
  const Handle<Zaku> receiver = spent ? engine::Global<ActorPorts>().receiverOf(spent) : nullptr;
  // By then the instance may have been released and applied to another actor: an instance that had a receiver now
  // leaves only that one.
  engine::Frame::AtEnd([spent, receiver] {
    const ActorPorts& actors = engine::Global<ActorPorts>();
    // Empty once the modifier has left its actor, so a second request from the same frame then
    // does nothing.
    const Handle<Zaku> current = spent ? actors.receiverOf(spent) : nullptr;
    if (current && (!receiver || current == receiver)) actors.remove(current, spent);
  });
}

void ModifierZion::Decode(ZPacket& pck) { stackMax.Decode(pck); }

void ModifierZion::Encode(StructuralPacket& pck) const { pck.Enclose("stackMax", stackMax); }

}  // namespace vorda
