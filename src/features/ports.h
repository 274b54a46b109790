// What the modes need from start-up above them, and what one mode asks of another. `app/` fills it in; left empty, a
// call does nothing and answers the default.
#pragma once

#include <memory>

#include "engine/object/action.h"
#include "engine/object/global.h"
#include "engine/object/handle.h"

namespace vorda {

class Card;
class InfoItem;
class TokoyoLayerWrap;
class Weapon;

/// Reach it as `engine::Global<ModePorts>()`.
struct ModePorts {
  /// Wires the account controls of the record panel once it is ready, or opens it.
  Action<> bindAccount;

  // A heroine's growth road, as the collection's screens ask it

  /// She has a growth road and lives in the home base: the player has met her.
  Func<bool(int heroID)> hasMetHeroine;
  /// The highest level of one of her relations that the player has claimed; 0 before any.
  Func<int(int heroID, int relationID)> claimedRelationLevel;
  /// Remembers the next levels of her relations as seen, for the red point of her relations.
  Action<int> recordRelationsSeen;
  /// Reads the entry of her profile that a cell shows covered, and uncovers the cell.
  Action<Handle<InfoItem>, int> readProfileEntry;
  /// Opens her growth tree.
  Action<int> openGrowthTree;

  // The card window, as the growth road asks it

  /// The card that the card window shows, while it is open; none otherwise.
  Func<std::shared_ptr<Card>()> cardWindowCard;

  // The gacha, as the other modes ask it

  /// Presents a card gained outside a draw, as the gacha reveals one: the card, whether she is new to the player,
  /// whether she opens a function, and what runs as the reveal closes. Nothing, and the callback is dropped, while a
  /// reveal is open.
  Action<int, bool, bool, Action<>> showGainedCard;
  /// Opens the gacha screen on that pool page.
  Action<int> openGachaPage;

  // The exploration, as the chapter map enters it

  /// The layer that the daily layers' screen shows when it opens next.
  Action<std::shared_ptr<TokoyoLayerWrap>> holdDailyExplorationLayer;
  /// The layer that the festival layers' screen shows when it opens next.
  Action<std::shared_ptr<TokoyoLayerWrap>> holdFestivalExplorationLayer;

  // The smithy, as the card window's weapon tab asks it

  /// Asks whether the card takes up `weapon`; `onConfirm` runs on yes.
  Action<const std::shared_ptr<Weapon>&, Action<>> confirmWeaponChange;
  /// These open the smithy's screen of the weapon that the card holds, over the card window: its enhancement, its soul
  /// merge, its gems. `onClose` runs as the screen closes.
  Action<const std::shared_ptr<Weapon>&, Action<>> enhanceWeapon;
  Action<const std::shared_ptr<Weapon>&, Action<>> mergeWeaponSoul;
  Action<const std::shared_ptr<Weapon>&, Action<>> inlayWeaponGems;
};

}  // namespace vorda
