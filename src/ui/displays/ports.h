// What the shared screens need from the places and the modes above them: the jumps of the navigation table, the shop's
// entry, the cards' widgets, the red points and the switch of scenes. `app/` fills it in; left empty, a call does
// nothing and answers the default, which is a game without that place or mode.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "design/home/hon_jin_topology.h"
#include "engine/object/action.h"
#include "engine/object/handle.h"

namespace vorda {

class Card;
class CBBridgePanelBase;
class StoreConfig;
class Weapon;

/// Reach it as `engine::Global<ScreenPorts>()`.
struct ScreenPorts {
  // The home base

  /// Whether the home base's manager has woken, so that it has a window to bring back.
  Func<bool()> isHomeLoaded;
  Func<bool()> isHomeWindowOpen;
  Action<> reopenHomeWindow;
  /// Opens the home base's window over the place that it shows.
  Action<> openHomeWindow;
  /// The place that the home base was last asked to show.
  Func<HonJinTopology()> homeScene;
  /// Takes the home base to that place, as a jump does.
  Action<HonJinTopology> jumpHomeTo;
  /// The panel to open once the home base's switch has ended.
  Action<const std::string&> setHomeJumpPanel;
  /// Whether the scene of that name is one of the home base's.
  Func<bool(const std::string& sceneName)> isHomeScene;
  /// Asks the home base to go back to its remembered place; false when it cannot.
  Func<bool()> backToHome;
  /// Whether the home base is on its way into a place; it lets a waiting switch go on when it gets there or gives up.
  Func<bool()> isHomeEntering;
  Action<> hideMainCity;
  Action<> openJournal;

  // The portrait

  /// Closes the portrait where it is open.
  Action<> closePortrait;
  Action<> hidePortrait;
  /// The portrait greets the player when the main city next shows it.
  Action<> enablePortraitWelcome;

  // The modes

  Action<> goToTokoyo;
  /// Opens the notice panel on that address.
  Action<const std::string&> openNotice;
  /// Opens any address in the notice panel, the page alone, without the notice's title and tabs.
  Action<const std::string&> openPageInNotice;
  /// Shows the shop's page of that type and sub-type on the store panel that has just opened, the good at that index in
  /// view: the panel, the type, the sub-type and the index.
  Action<Handle<CBBridgePanelBase>, int, int, int> showShopPage;
  /// Offers the quick buy of a gift pack, or of any other good, from the table's row, which purchases update in place.
  Action<StoreConfig*, Action<>> quickBuyGiftPack;
  Action<StoreConfig*, Action<>> quickBuyItem;
  /// The heroines' cards as the cards' list filters and orders them, while that list is open; none otherwise.
  Func<std::vector<std::shared_ptr<Card>>()> listedCards;
  /// Opens the growth detail on the weapon of the card at that index, paging through those cards; at index -1 it
  /// shows `card` alone. Closing it gives the heroines' list, while it is open, those cards and that index again.
  Action<std::vector<std::shared_ptr<Card>>, int, std::shared_ptr<Card>> openWeaponGrowth;
  /// Shows a weapon; its confirm leads on to `change` when there is one.
  Action<std::shared_ptr<Weapon>, Action<>> showWeapon;
  /// Whether the lineup shows that card as raised.
  Func<bool(int cardID)> isRaisedInLineup;
  /// The growth road remembers that the player has heard that heroine's line: her id, and the line's.
  Action<int, int> recordHeardLine;
  /// Whether the arena has a prize of the player's rank to claim.
  Func<bool()> canClaimArenaPrize;
  Func<bool()> hasFreeSpaPlace;
};

}  // namespace vorda
