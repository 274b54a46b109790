/*
 * Ties a cell to one item id: OnData stores the id and writes the first count, and each
 * Sakura_EVENT afterwards rereads the count from PlayerResources. Taps use the stored id, so they
 * do nothing until an item has been set.
 */
#include "ui/displays/goods/currency_item.h"

#include "assets/pictures.h"
#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "design/items/item_config.h"
#include "engine/ui/text/text.h"
#include "player/player_resources.h"
#include "ui/displays/goods/c_good_item_tip.h"
#include "ui/displays/shop_buying.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace vorda {
namespace {

/// The walking trader's shop is the one screen whose cells offer a way to buy more.
bool InWalkingTrader(const CBView& cell) {
  const Handle<CBBridgePanelBase> screen = cell.CurPanel();
  return screen && screen->PanelName() == "WalkStorePanel";
}

}  // namespace

void CurrencyItem::OnReady() {
  GridViewItem::OnReady();
  WorldEvent::RegisterEvent(EventConfig::Sakura_EVENT, vorda::Bind(this, &CurrencyItem::UpdateCount));
  bg->AddClickEvent(vorda::Bind(this, &CurrencyItem::ShowTip));
  btnAdd->AddClickEvent(vorda::Bind(this, &CurrencyItem::BuyMore));
}

void CurrencyItem::OnDispose() {
  // Names the same object and method as the registration in OnReady, so that the event no longer
  // reaches a disposed cell.
  WorldEvent::UnRegisterEvent(EventConfig::Sakura_EVENT, vorda::Bind(this, &CurrencyItem::UpdateCount));
  GridViewItem::OnDispose();
}

void CurrencyItem::OnData(const int& id) {
  GridViewItem::OnData(id);
  btnAdd->Source()->SetActive(InWalkingTrader(*this));
  if (id == 0) {
    SetVisible(false);
    return;
  }
  itemId = id;
  // The small picture is the item's icon name plus a suffix: "coin" becomes "coin_s".
  if (const ItemConfig* item = ItemConfig::_()->GetData(id)) UtilGame::ShowImage(imgCurrency, item->Icon + "_s");
  txtCurrencyCount->SetText(std::to_string(PlayerResources::Instance()->GetItemCount(id)));
}

void CurrencyItem::UpdateCount(const CBEvent&) {
  // Registration happens in OnReady, so an event can arrive before the first OnData, while the id
  // is still 0.
  if (itemId == 0) return;
  txtCurrencyCount->SetText(std::to_string(PlayerResources::Instance()->GetItemCount(itemId)));
  // Runs from here alone; the first count written by OnData does not trigger it.
  OnItemChange();
}

void CurrencyItem::ShowTip() {
  if (itemId != 0) CGoodItemTip::Open(ItemConfig::_()->GetData(itemId), {});
}

void CurrencyItem::BuyMore() {
  if (itemId != 0) UtilGame::ShowBuyItem(itemId, nullptr, false);
}

}  // namespace vorda
