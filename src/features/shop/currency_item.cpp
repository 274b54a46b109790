/*
 * Shows one currency's icon and the amount the player holds, redrawing the amount whenever the
 * Sakura event fires. OnData stores the item id in itemId, which the event and both click handlers
 * read later. Each of them does nothing while that id is 0.
 */
#include "features/shop/currency_item.h"

#include "assets/pictures.h"
#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "design/items/item_config.h"
#include "engine/ui/text/text.h"
#include "features/shop/walk_store_panel.h"
#include "player/player_resources.h"
#include "ui/displays/goods/c_good_item_tip.h"
#include "ui/displays/shop_buying.h"
#include "ui/framework/bridges/cb_bridge_button.h"

namespace vorda {

void CurrencyItem::OnReady() {
  GridViewItem::OnReady();
  WorldEvent::RegisterEvent(EventConfig::Sakura_EVENT, vorda::Bind(this, &CurrencyItem::UpdateCount));
  bg->AddClickEvent(vorda::Bind(this, &CurrencyItem::ShowTip));
  btnAdd->AddClickEvent(vorda::Bind(this, &CurrencyItem::BuyMore));
}

void CurrencyItem::OnDispose() {
  // Names the same event, object and method as the registration in OnReady; the two have to change
  // together.
  WorldEvent::UnRegisterEvent(EventConfig::Sakura_EVENT, vorda::Bind(this, &CurrencyItem::UpdateCount));
  GridViewItem::OnDispose();
}

void CurrencyItem::OnData(const int& id) {
  GridViewItem::OnData(id);
  // The add button appears only for a cell inside a WalkStorePanel; elsewhere the cell just
  // displays the amount.
  btnAdd->Source()->SetActive(static_cast<bool>(GetParent<WalkStorePanel>()));
  if (id == 0) {
    SetVisible(false);
    return;
  }
  itemId = id;
  if (const ItemConfig* item = ItemConfig::_()->GetData(id)) UtilGame::ShowImage(imgCurrency, item->Icon + "_s");
  txtCurrencyCount->SetText(std::to_string(PlayerResources::Instance()->GetItemCount(id)));
}

void CurrencyItem::UpdateCount(const CBEvent&) {
  if (itemId == 0) return;
  // The event's payload is ignored and the amount is read afresh from the player's resources.
  txtCurrencyCount->SetText(std::to_string(PlayerResources::Instance()->GetItemCount(itemId)));
  OnItemChange();
}

void CurrencyItem::ShowTip() {
  if (itemId != 0) CGoodItemTip::Open(ItemConfig::_()->GetData(itemId), {});
}

void CurrencyItem::BuyMore() {
  if (itemId != 0) UtilGame::ShowBuyItem(itemId, nullptr, false);
}

}  // namespace vorda
