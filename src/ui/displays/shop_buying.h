// Buying from the in-game shop: its pages, the buy shortcut of an item, and the checks and confirmation of a purchase.
#pragma once

#include <optional>
#include <string>

#include "engine/object/action.h"
#include "net/records/result_codes.h"

namespace vorda {
class Command;
class StoreConfig;
}  // namespace vorda

namespace vorda::UtilGame {

/// What the player is to hold after a purchase, and the texts that the second confirmation shows.
struct ReconfirmTexts {
  std::string text1;
  std::string text2;
  std::string text3;
};

/// Opens the shop page of a shop type at a sub-shop (-1 for its first) and an entry. False, after telling the
/// player why, when the shop or the sub-shop is closed.
bool GoToShop(int id, int subID, const std::string& backPanel, int seletctIndex);
/// Opens the page of the entry that sells the item.
void GoToShop(int itemID, const std::string& backPanel);
/// Opens the shop page as `GoToShop` does once its checks have passed, as a mode's own shop button does without them.
/// False when the panel did not open.
bool OpenShopPage(int id, int subID, const std::string& backPanel, int selectIndex);

/// The buy shortcut of an item: the shop page that sells it, or a detail panel over this screen for a quick buy.
/// `action` runs after a quick buy.
void ShowBuyItem(int itemId, Action<> action, bool NormalBuy);
void ShowNormalBuy(const StoreConfig& store);
void ShowQuickBuy(Action<> action, const StoreConfig& store);
/// Tells the player that the item is lacking, and offers the shop where it is sold.
void ShowGainWay(int itemId);

/// Buys `count` of the entry after the checks: owned maximum, currency, and a second confirmation for diamonds.
void StoreConfirm(const StoreConfig& config, int count, Action<Command&, ErrCode> callback, bool quickBuy);
/// Asks before spending `count` diamonds (item 1) or star diamonds (item 99); `sure` runs on OK.
void ReconfirmBuy(int itemId, int count, Action<> sure);
/// Absent for an item without a row.
std::optional<ReconfirmTexts> GetReconfirmTexts(int itemId, int count);
bool CheckOwnMax(int itemId);
void SendBuyData(const StoreConfig& config, int count, Action<Command&, ErrCode> callback, bool quickBuy);

}  // namespace vorda::UtilGame
