/*
 * Connects the battle's numeric layer to the actors: it fills the global ActorPorts with functions
 * that answer questions about actors, modifiers, moves and hits. Formula keys and functions are
 * resolved by name in ActorState and ActorFunction, and yes-or-no answers become the fixed-point
 * numbers one and zero. FillActorPorts has to run before a port is called. The queries that
 * resolve an actor's handle first answer zero, null or an empty list when the actor is gone.
 */
#include "battle/actors/actor_ports.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "battle/actors/zaku.h"
#include "battle/content/hit.h"
#include "battle/content/move_info.h"
#include "battle/engine/festra_engine.h"
#include "battle/numeric/hit_damage.h"
#include "battle/numeric/move_zion.h"
#include "battle/numeric/ports.h"
#include "battle/numeric/unit.h"
#include "battle/units/modifier.h"
#include "core/text/text.h"
#include "design/battle/unit_configs.h"
#include "design/cards/card_config.h"
#include "design/cards/card_tag_config.h"
#include "engine/object/global.h"
#include "player/card.h"

namespace vorda {
namespace {

// Formulas deal in numbers only, so a truth value is passed as 1 or 0.
Fix64 Flag(bool value) { return value ? Fix64::One : Fix64::Zero; }

// Answers a key that takes no parameter. An unknown key gives zero, which a formula cannot tell
// from a false state.
Fix64 ActorState(Zaku& actor, std::string_view key) {
  if (key == "is_in_atkmove") return Flag(static_cast<bool>(actor.currentMove));
  // An actor without a current move counts as cancelable, so this is 1 while is_in_atkmove is 0.
  if (key == "is_atkmove_cancelable") return Flag(!actor.currentMove || actor.currentMove->IsMoveCancelable());
  if (key == "in_stun") return Flag(actor.isStun());
  if (key == "in_hardstun") return Flag(actor.isHardStun());
  if (key == "in_airhit") return Flag(actor.isAirHit());
  if (key == "is_friend") return Flag(actor.mirror > 0);
  if (key == "is_captain") return Flag(FestraEngine::GetMyCaptain(actor) == &actor);
  const Card* card = actor.card.get();
  // Both the card and its configuration row may be absent, and the keys below then give zero.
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
  // The card's own tags win: the id is looked up among the monsters only for an actor without a
  // card or without its row. With neither, the set starts empty.
  if (actor.card && actor.card->config) {
    tags = actor.card->config->tag;
  } else if (const MonsterTagConfig* monster = MonsterTagConfig::_()->GetData(cardOrMonsterId)) {
    tags = monster->tag;
  }
  for (const Handle<Modifier>& modifier : actor.modifierList()) {
    // Modifier tags are added to the set, so a modifier can give the actor a tag but not take one
    // away.
    if (modifier) tags = tags | vocabulary.Convert(modifier->modTags);
  }
  return tags.Overlaps(vocabulary.Convert(tag));
}

/// A name that is no sub-state is the formula's fault, and reaches its caller.
bool IsSubState(const Zaku& actor, std::string_view name) {
  // The order must match the values of the actor's sub-state, because the position found here is
  // compared with that value: "moving" is found at 1, whatever its case, and holds when
  // currentSubState is 1. A new sub-state needs its name at the same position.
  constexpr std::string_view kNames[] = {"Resting", "Moving", "Stunned"};
  const auto named =
      std::ranges::find_if(kNames, [&](std::string_view state) { return EqualsIgnoreCase(state, name); });
  if (named == std::end(kNames)) throw std::invalid_argument(fmt::format("{} is no sub-state", name));
  return named - std::begin(kNames) == static_cast<int>(actor.currentSubState);
}

// Answers a function whose name ends in an underscore and is followed by its parameter, such as a
// tag or a modifier's name. An unknown function gives zero, whereas an unknown sub-state name
// throws.
Fix64 ActorFunction(const Zaku& actor, int cardOrMonsterId, std::string_view func, std::string_view parameter) {
  if (func == "tagged_") return Flag(IsTagged(actor, cardOrMonsterId, parameter));
  if (func == "buff_stack_") return Fix64(actor.GetModifierStack(std::string(parameter)));
  if (func == "buff_count_") return Fix64(actor.GetModifierCount(std::string(parameter)));
  if (func == "is_substate_") return Flag(IsSubState(actor, parameter));
  return Fix64::Zero;
}

// Keeps the order of the actor's modifier list.
std::vector<Handle<Modifier>> Shields(const Zaku& actor) {
  std::vector<Handle<Modifier>> shields;
  for (const Handle<Modifier>& modifier : actor.modifierList()) {
    if (modifier->shieldType != ShieldType::None) shields.push_back(modifier);
  }
  return shields;
}

}  // namespace

void FillActorPorts() {
  ActorPorts& ports = engine::Global<ActorPorts>();
  // The state port serves as the mark that the ports are filled, so later calls change nothing.
  // Anything that sets this port earlier keeps all the others from being filled here.
  if (ports.state) return;
  ports.state = [](Handle<Zaku> actor, std::string_view key) {
    // The handle is resolved at each call, since the actor may be gone by the time a formula is
    // evaluated.
    Zaku* living = actor.Get();
    return living ? ActorState(*living, key) : Fix64::Zero;
  };
  ports.function = [](Handle<Zaku> actor, int cardOrMonsterId, std::string_view func, std::string_view parameter) {
    const Zaku* living = actor.Get();
    return living ? ActorFunction(*living, cardOrMonsterId, func, parameter) : Fix64::Zero;
  };
  ports.skillLevel = [](Handle<Zaku> actor, int skillID) {
    const Zaku* living = actor.Get();
    // An actor that is gone and one without a card both have level 0.
    return living && living->card ? living->card->GetSkillLevel(skillID) : 0;
  };
  // The listener is bound to the actor's handle rather than to a bare pointer.
  ports.listenForDeath = [](Handle<Zaku> actor, HP& hp) { hp.OnUnitDie.Add(Bind(actor, &Zaku::OnUnitDie)); };
  ports.shields = [](Handle<Zaku> actor) {
    const Zaku* living = actor.Get();
    return living ? Shields(*living) : std::vector<Handle<Modifier>>();
  };
  // Hands out a bare pointer that shares no ownership, so the caller must not keep it beyond the
  // modifier's record.
  ports.recordOf = [](Handle<Modifier> modifier) { return modifier->GetModifierZion().get(); };
  // Points into the modifier itself and is valid only as long as the modifier is.
  ports.shieldCondition = [](Handle<Modifier> modifier) { return &modifier->shieldCondition; };
  ports.shieldCaptures = &Zaku::ApplyRuleCaptures;
  ports.receiverOf = [](Handle<Modifier> modifier) { return modifier->receiverZaku; };
  // Here and in the ports for modifiers and moves the handle is used directly, so the caller must
  // pass one that is present.
  ports.remove = [](Handle<Zaku> actor, Handle<Modifier> modifier) { actor->RemoveModifier(modifier, false); };
  // Shares ownership of the unit, so a caller can go on using its numbers after the actor has
  // gone.
  ports.unitOf = [](Handle<Zaku> actor) -> std::shared_ptr<ZionUnit> {
    const Zaku* living = actor.Get();
    return living ? living->unit() : nullptr;
  };
  ports.moveRecordOf = [](Handle<MoveInfo> move) -> std::shared_ptr<ZionUnit> { return move->GetMoveZion(); };
  ports.hitRecordOf = [](const Hit& hit) -> std::shared_ptr<ZionUnit> { return hit.hitDamage; };
  ports.maxHitCount = [](const Hit& hit) { return hit.maxHitCount; };
  ports.guidOfMove = [](Handle<MoveInfo> move) { return move->entityID.GUID_STR(); };
  ports.guidOfHit = [](const Hit& hit) { return hit.entityID.GUID_STR(); };
  // Retain and release come in pairs, for moves as for modifiers: the numeric layer must give back
  // each hold that it takes through these ports.
  ports.retainMove = [](Handle<MoveInfo> move) { move->Retain(); };
  ports.releaseMove = [](Handle<MoveInfo> move) { move->Release(); };
  ports.retainModifier = [](Handle<Modifier> modifier) { modifier->Retain(); };
  ports.releaseModifier = [](Handle<Modifier> modifier) { modifier->Release(); };
}

}  // namespace vorda
