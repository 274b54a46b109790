// What formulas can ask about a unit's actor.
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "battle/actors/zaku.h"
#include "battle/engine/festra_engine.h"
#include "battle/numeric/unit.h"
#include "battle/numeric/zion.h"
#include "battle/units/modifier.h"
#include "core/text/text.h"
#include "design/battle/unit_configs.h"
#include "design/cards/card_config.h"
#include "design/cards/card_tag_config.h"
#include "player/card.h"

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
  const Card* card = actor.card.get();
  const CardConfig* row = card ? card->config : nullptr;
  if (key == "equiped_sp_move_id") return Fix64(card ? card->SpSkillID : 0);
  if (key == "id") return Fix64(row ? row->CardId : 0);
  if (key == "card_rarity") return Fix64(row ? static_cast<int>(row->Rarity) : 0);
  if (key == "skill_advance_painting") return Flag(card && card->SkillAdvancePainting);
  return Fix64::Zero;
}

/// Whether the card's tags, else the monster's, or those of a modifier on the actor include `tag`.
bool IsTagged(const Zaku& actor, int cardOrMonsterId, std::string_view tag) {
  const TagSystemBase& vocabulary = *CardTagConfig::_()->tagSystem;
  Flags256 tags;
  if (actor.card && actor.card->config) {
    tags = actor.card->config->tag;
  } else if (const MonsterTagConfig* monster = MonsterTagConfig::_()->GetData(cardOrMonsterId)) {
    tags = monster->tag;
  }
  for (const Handle<Modifier>& modifier : actor.modifierList()) {
    if (modifier) tags = tags | vocabulary.Convert(modifier->modTags);
  }
  return tags.Overlaps(vocabulary.Convert(tag));
}

/// A name that is no sub-state is the formula's fault, and reaches its caller.
bool IsSubState(const Zaku& actor, std::string_view name) {
  constexpr std::string_view kNames[] = {"Resting", "Moving", "Stunned"};
  const auto named =
      std::ranges::find_if(kNames, [&](std::string_view state) { return EqualsIgnoreCase(state, name); });
  if (named == std::end(kNames)) throw std::invalid_argument(fmt::format("{} is no sub-state", name));
  return named - std::begin(kNames) == static_cast<int>(actor.currentSubState);
}
}  // namespace

Fix64 Unit::LookupSpecialClientData(std::string_view key) const {
  Zaku* actor = zaku.Get();
  return Recorded(actor ? ActorState(*actor, key) : Fix64::Zero);
}

Fix64 Unit::QueryFuncClientData(std::string_view func, std::string_view parameter) const {
  const Zaku* actor = zaku.Get();
  Fix64 value = Fix64::Zero;
  if (actor && func == "tagged_") {
    value = Flag(IsTagged(*actor, cmid, parameter));
  } else if (actor && func == "buff_stack_") {
    value = Fix64(actor->GetModifierStack(std::string(parameter)));
  } else if (actor && func == "buff_count_") {
    value = Fix64(actor->GetModifierCount(std::string(parameter)));
  } else if (actor && func == "is_substate_") {
    value = Flag(IsSubState(*actor, parameter));
  } else if (func == "get_skill_level_") {
    // A parameter that is no number is the formula's fault, and reaches its caller.
    const int skill = Parse<int32_t>(parameter);
    value = Fix64(actor && actor->card ? actor->card->GetSkillLevel(skill) : 0);
  } else if (func == "ext_") {
    value = Zion::UnitExt(cmid, parameter);
  }
  return Recorded(value);
}

}  // namespace vorda
