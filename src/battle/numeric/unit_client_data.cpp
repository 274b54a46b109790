// What formulas can ask about a unit's actor.
#include <strings.h>

#include "battle/actors/zaku.h"
#include "battle/engine/festra_engine.h"
#include "battle/numeric/unit.h"
#include "battle/numeric/zion.h"

namespace vorda {

namespace {
Fix64 Flag(bool value) { return value ? Fix64::One : Fix64::Zero; }

Fix64 ActorState(Zaku& actor, std::string_view key) {
  if (key == "is_in_atkmove") return Flag(static_cast<bool>(actor.currentMove));
  if (key == "is_atkmove_cancelable") return Flag(!actor.currentMove || actor.currentMove->IsMoveCancelable());
  if (key == "in_stun") return Flag(actor.isStun());
  if (key == "in_hardstun") return Flag(actor.isHardStun());
  if (key == "in_airhit") return Flag(actor.isAirHit());
  if (key == "is_friend") return Flag(actor.mirror > 0);
  if (key == "is_captain") return Flag(FestraEngine::GetMyCaptain(actor) == &actor);
  // TODO(Card): "equiped_sp_move_id", "id", "card_rarity" and "skill_advance_painting" of the actor's card.
  return Fix64::Zero;
}

bool IsSubState(const Zaku& actor, std::string_view name) {
  constexpr std::string_view kNames[] = {"Resting", "Moving", "Stunned"};
  const std::string_view current = kNames[static_cast<int>(actor.currentSubState)];
  return name.size() == current.size() && strncasecmp(name.data(), current.data(), name.size()) == 0;
}
}  // namespace

Fix64 Unit::LookupSpecialClientData(std::string_view key) const {
  Zaku* actor = zaku.Get();
  return Recorded(actor ? ActorState(*actor, key) : Fix64::Zero);
}

Fix64 Unit::QueryFuncClientData(std::string_view func, std::string_view parameter) const {
  const Zaku* actor = zaku.Get();
  Fix64 value = Fix64::Zero;
  if (func == "ext_") {
    value = Zion::UnitExt(cmid, parameter);
  } else if (actor && func == "buff_stack_") {
    value = Fix64(actor->GetModifierStack(std::string(parameter)));
  } else if (actor && func == "buff_count_") {
    value = Fix64(actor->GetModifierCount(std::string(parameter)));
  } else if (actor && func == "is_substate_") {
    value = Flag(IsSubState(*actor, parameter));
  }
  // TODO(Card): "tagged_" and "get_skill_level_" by the actor's card.
  return Recorded(value);
}

}  // namespace vorda
