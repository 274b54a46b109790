#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/numeric/zion.h"
#include "core/math/fix64.h"
#include "engine/object/action.h"
#include "engine/object/handle.h"

namespace vorda {

class ExpressionValue;
class HP;
class Hit;
class Modifier;
class MoveInfo;
class ModifierZion;
class ZionUnit;
class Zaku;

/// What the numeric records need from the actors above them: what only an actor knows, and the modifiers on it. Reach
/// it as `engine::Global<ActorPorts>()`. The first actor fills it in; left empty, as when a record is replayed without
/// actors, a record has no actor to ask.
struct ActorPorts {
  // A unit's actor. The handles may be empty.
  /// A state of the actor, such as "in_stun"; 0 for a key that it does not know.
  Func<Fix64(Handle<Zaku> actor, std::string_view key)> state;
  /// "tagged_", "buff_stack_", "buff_count_" and "is_substate_" of the actor; 0 for any other function.
  Func<Fix64(Handle<Zaku> actor, int cardOrMonsterId, std::string_view func, std::string_view parameter)> function;
  /// The level of a skill of the actor's card; 0 without a card.
  Func<int(Handle<Zaku> actor, int skillID)> skillLevel;
  /// Tells the actor when the HP of its unit runs out.
  Action<Handle<Zaku>, HP&> listenForDeath;

  // The modifiers on an actor.
  /// Those that are shields, the oldest first.
  Func<std::vector<Handle<Modifier>>(Handle<Zaku> actor)> shields;
  Func<ModifierZion*(Handle<Modifier> modifier)> recordOf;
  /// Null for a dead modifier.
  Func<const ExpressionValue*(Handle<Modifier> modifier)> shieldCondition;
  /// Takes the values that a shield's rules report.
  Zion::Capture shieldCaptures;
  Func<Handle<Zaku>(Handle<Modifier> modifier)> receiverOf;
  /// Removes the modifier from the actor, which notes the removal in the battle record.
  Action<Handle<Zaku>, Handle<Modifier>> remove;

  // What an interaction names.
  Func<std::shared_ptr<ZionUnit>(Handle<Zaku> actor)> unitOf;
  Func<std::shared_ptr<ZionUnit>(Handle<MoveInfo> move)> moveRecordOf;
  Func<std::shared_ptr<ZionUnit>(const Hit& hit)> hitRecordOf;
  /// The GUIDs that the move's and the hit's table rows are kept under.
  Func<std::string(Handle<MoveInfo> move)> guidOfMove;
  Func<std::string(const Hit& hit)> guidOfHit;
  /// How often a hit may strike.
  Func<int(const Hit& hit)> maxHitCount;
  /// Counts a keeper of the move or the modifier, which returns to its pool when the last lets go.
  Action<Handle<MoveInfo>> retainMove;
  Action<Handle<MoveInfo>> releaseMove;
  Action<Handle<Modifier>> retainModifier;
  Action<Handle<Modifier>> releaseModifier;
};

}  // namespace vorda
