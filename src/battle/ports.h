// What the battle needs from the story and the modes above it. `app/` fills it in; left empty, a call does nothing and
// answers the default.
#pragma once

#include <memory>

#include "engine/object/action.h"
#include "engine/object/handle.h"

namespace vorda {

class Card;
class CBBridgePanelBase;

/// Reach it as `engine::Global<BattlePorts>()`.
struct BattlePorts {
  /// Opens the card list to choose the card of a slot of the lineup: the card that the slot holds or null, the slot's
  /// index, and whether it is an assist's slot.
  Action<std::shared_ptr<Card>, int, bool> pickLineupCard;
  /// Opens the card's window from the source panel, on that tab (1 its skills); `onClose` runs as the window closes.
  Action<Handle<CBBridgePanelBase>, std::shared_ptr<Card>, int, Action<>> openCardWindow;
  /// Whether the head story is in the battle of its scene, which the lineup may then not be left for.
  Func<bool()> isHeadStoryInBattle;
};

}  // namespace vorda
