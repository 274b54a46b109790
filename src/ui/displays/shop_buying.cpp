/*
 * Takes the player from an item to its purchase. ShowBuyItem finds the shop entry that the item's
 * row names, then leads to the shop page or to a quick-buy panel. StoreConfirm is the paying side:
 * it checks the owned limit and the balance, asks again for the two diamond currencies, and ends
 * in SendBuyData. When the balance is short it turns to ShowGainWay, whose dialog leads back into
 * ShowBuyItem for the currency itself. The functions keep no state of their own between calls.
 */
#include "ui/displays/shop_buying.h"

#include <algorithm>

#include "design/framework/locale/to_i18n.h"
#include "design/items/item_config.h"
#include "design/shop/gift_configs.h"
#include "design/shop/store_config.h"
#include "design/shop/store_type_configs.h"
#include "net/records/constants.h"
#include "net/requests/shop_protocols.h"
#include "player/function_ids.h"
#include "player/player_resources.h"
#include "ui/dialogs/dialog_panel.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/navigation.h"
#include "ui/displays/ports.h"
#include "ui/displays/scene_flags.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda::UtilGame {
namespace {

using Game::GOODS_ID::GOODS_ID_PENGLAISHI;
using Game::GOODS_ID::GOODS_ID_RMB;

void FloatingTip(const std::string& text) { PopTipsPanel::Show(text, nullptr); }
void Toast(const std::string& text) { TipsToolPanel::Show(text, -1); }

std::string CurrencyName(const ItemConfig& item) {
  return item.ItemID == GOODS_ID_RMB ? ToI18n("diamond-name") : item.Name();
}

/// The entry's place among those that its page shows now; -1 when the page does not show it.
int IndexOnPage(const StoreConfig& store) {
  std::optional<std::vector<int>> currencies;
  const std::vector<StoreConfig*> page = StoreConfig::_()->GetItems(store.shopType, store.subType, currencies);
  // Compares addresses, so `store` must be the table's own row; an equal copy would give -1.
  const auto found = std::ranges::find(page, &store);
  return found == page.end() ? -1 : static_cast<int>(found - page.begin());
}

// Follows the first id in `detailWay`. The result is null when the list is empty, so callers test
// it before reading the entry.
const StoreConfig* EntryOf(const ItemConfig& item) {
  return item.detailWay.empty() ? nullptr : StoreConfig::_()->GetData(item.detailWay.front());
}

GainType FirstGainType(const ItemConfig& item) {
  return item.gainType.empty() ? GainType::None : item.gainType.front();
}

}  // namespace

bool GoToShop(int id, int subID, const std::string& backPanel, int seletctIndex) {
  if (!PlayerResources::Instance()->IsFunctionOpen(FunctionID::FunctionID_Shop)) return false;
  const StoreConfig* shop = StoreConfig::_();
  // With -1 there is no single sub-shop to test, so the check further down wants the shop type to
  // have at least one instead.
  if (subID != -1 && !shop->isSubShopOpen(subID)) {
    const StoreSubTypeConfig* subShop = StoreSubTypeConfig::_()->GetData(subID);
    FloatingTip(subShop ? subShop->UnlockNotice : ToI18n("StoreClosed"));
    return false;
  }
  const StoreTypeConfig* type = StoreTypeConfig::_()->GetData(id);
  // A missing type row does not close the shop by itself; a row marked NotShow does.
  if ((subID == -1 && shop->GetSubShopTypes(id).empty()) ||
      (type && type->ShowType == StoreTypeConfig::StoreShowType::NotShow)) {
    FloatingTip(ToI18n("StoreClosed"));
    return false;
  }
  return OpenShopPage(id, subID, backPanel, seletctIndex);
}

void GoToShop(int itemID, const std::string& backPanel) {
  const ItemConfig* item = ItemConfig::_()->GetData(itemID);
  if (!item) return;
  const StoreConfig* entry = EntryOf(*item);
  if (!entry || !StoreConfig::_()->isSubShopOpen(entry->subType)) return Toast(ToI18n("StoreClosed"));
  GoToShop(entry->shopType, entry->subType, backPanel, IndexOnPage(*entry));
}

bool OpenShopPage(int id, int subID, const std::string& backPanel, int selectIndex) {
  const Handle<ICBPanel> store = CBGameUIManager::Instance()->OpenWindow("StorePanel", backPanel, false, true);
  // A shop whose panel did not open is no shop opened: a caller told otherwise would close the portrait over a screen
  // that stays as it was.
  if (!store) return false;
  engine::Global<ScreenPorts>().showShopPage(store, id, subID, selectIndex);
  return true;
}

void ShowBuyItem(int itemId, Action<> action, bool NormalBuy) {
  const ItemConfig* item = ItemConfig::_()->GetData(itemId);
  if (!item) return;
  if (PlayerResources::Instance()->IsFunctionLocked(FunctionID::FunctionID_Shop, true)) return;
  const GainType gainType = FirstGainType(*item);
  if (gainType == GainType::None) return Toast(_ToI18nFormate("DontQuickBuy", item->Name()));
  const StoreConfig* entry = EntryOf(*item);
  if (!entry) return Toast("store id not valid");
  const StoreConfig* shop = StoreConfig::_();
  if (!shop->isSubShopOpen(entry->subType)) return Toast(ToI18n("StoreClosed"));
  if (shop->SoldOut(entry)) return FloatingTip(ToI18n("Sold_Out"));
  if (shop->Lock(entry)) return FloatingTip(ToI18n("ui-stage-locked"));
  // An item whose first gain type is Store goes to the shop page even when a quick buy was asked
  // for, and `action` is then dropped.
  if (NormalBuy || gainType == GainType::Store) return ShowNormalBuy(*entry);
  ShowQuickBuy(std::move(action), *entry);
}

void ShowNormalBuy(const StoreConfig& store) {
  // When the shop did not open, the portrait has to stay, so closing it waits for this result.
  if (!GoToShop(store.shopType, store.subType, "", IndexOnPage(store))) return;
  // The portrait would stand over the shop.
  if (!UtilGame::IsCurrentHonjinInside()) return;
  CBGameUIManager::Instance()->CloseWindow("PaintingPanel", false);
  engine::Global<ScreenPorts>().closePortrait();
}

void ShowQuickBuy(Action<> action, const StoreConfig& store) {
  // The panels take the table's row, which purchases update in place.
  StoreConfig* row = StoreConfig::_()->GetData(store.id);
  if (!row) return;
  const ScreenPorts& ports = engine::Global<ScreenPorts>();
  // The sold item's id picks the panel: one with a gift pack row gets the gift pack panel, another
  // the plain item panel.
  if (GiftPackConfig::_()->GetData(store.itemId)) return ports.quickBuyGiftPack(row, std::move(action));
  ports.quickBuyItem(row, std::move(action));
}

void ShowGainWay(int itemId) {
  const ItemConfig* item = ItemConfig::_()->GetData(itemId);
  if (!item) return Toast(_ToI18nFormate("invalid item", ""));
  const std::string name = CurrencyName(*item);
  if (FirstGainType(*item) == GainType::None) return Toast(_ToI18nFormate("res is not enough", name));
  // The closure holds the id rather than the row, so ShowBuyItem looks the item up and repeats its
  // shop checks when the player accepts. Its `true` asks for the shop page, which is why no action
  // is needed.
  DialogPanel::Show(
      _ToI18nFormate("CheckStoreLeap", name), [itemId] { ShowBuyItem(itemId, nullptr, true); }, nullptr);
}

void StoreConfirm(const StoreConfig& config, int count, Action<Command&, ErrCode> callback, bool quickBuy) {
  if (CheckOwnMax(config.itemId)) return FloatingTip(ToI18n("Shop_OverCount"));
  const int currency = config.currencyId();
  // Wide enough for any count of any price.
  const int64_t price = int64_t{config.currencyCount()} * count;
  if (PlayerResources::Instance()->GetItemCount(currency) < price) return ShowGainWay(currency);
  if (currency != GOODS_ID_PENGLAISHI && currency != GOODS_ID_RMB) {
    return SendBuyData(config, count, std::move(callback), quickBuy);
  }
  // The balance check above bounds the price by what the player holds, which the narrowing to int
  // relies on. `entry` is a bare pointer, so `config` must outlive the confirmation.
  ReconfirmBuy(currency, static_cast<int>(price), [entry = &config, count, callback = std::move(callback), quickBuy] {
    SendBuyData(*entry, count, callback, quickBuy);
  });
}

std::optional<ReconfirmTexts> GetReconfirmTexts(int itemId, int count) {
  const ItemConfig* item = ItemConfig::_()->GetData(itemId);
  if (!item) return std::nullopt;
  const Handle<PlayerResources> player = PlayerResources::Instance();
  const int stones = player->Penglaishi;
  const int diamonds = player->Diamond;
  int stonesAfter = stones;
  int diamondsAfter = diamonds;
  if (itemId == GOODS_ID_PENGLAISHI) {
    stonesAfter = std::max(stones - count, 0);
  } else if (itemId == GOODS_ID_RMB) {
    // Diamonds are spent first, then star diamonds.
    diamondsAfter = diamonds - count;
    // A negative rest is the part that diamonds could not cover. With 30 diamonds, 50 star
    // diamonds and a count of 45, the rest is -15, so 35 star diamonds remain and the diamonds
    // become 0.
    if (diamondsAfter < 0) stonesAfter = stones + std::exchange(diamondsAfter, 0);
  }
  return ReconfirmTexts{
      .text1 = _ToI18nFormate("ReconfirmBuy", count, CurrencyName(*item)),
      .text2 = _ToI18nFormate("ReconfirmBuy_before", stones + diamonds, stones, diamonds),
      .text3 = _ToI18nFormate("ReconfirmBuy_after", stonesAfter + diamondsAfter, stonesAfter, diamondsAfter)};
}

void ReconfirmBuy(int itemId, int count, Action<> sure) {
  const std::optional<ReconfirmTexts> texts = GetReconfirmTexts(itemId, count);
  // An unknown item shows no confirmation, and `sure` does not run.
  if (!texts) return;
  ReconfirmPanel::Show(texts->text1, texts->text2, texts->text3, std::move(sure), nullptr, itemId == GOODS_ID_RMB);
}

// A `limitnum` of 0 means no limit, and an unknown item does not count as full. With a limit of 5,
// holding 5 is already enough to refuse.
bool CheckOwnMax(int itemId) {
  const ItemConfig* item = ItemConfig::_()->GetData(itemId);
  return item && item->limitnum != 0 && PlayerResources::Instance()->GetItemCount(itemId) >= item->limitnum;
}

// Checks nothing itself; the limit, balance and confirmation steps belong to StoreConfirm, which
// calls it last.
void SendBuyData(const StoreConfig& config, int count, Action<Command&, ErrCode> callback, bool quickBuy) {
  StoreProtocol::SendRPC(std::move(callback), {.ShopID = config.id, .Count = count, .QuickBuy = quickBuy});
}

}  // namespace vorda::UtilGame
