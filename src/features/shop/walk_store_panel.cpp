/*
 * Runs the walking trader's shop: each show builds the goods from the player's state and starts
 * the countdown to the trader's leaving. A purchase goes from `onClick` through the item detail to
 * `onConfirm`, which checks time, ownership limit and price before sending the request, and ends
 * in `StoreFresh`. Both ways out, the back button and the notice that the trader has left, go
 * through `LeaveForHome`.
 */
#include "features/shop/walk_store_panel.h"

#include "core/time/util_time.h"
#include "design/framework/locale/to_i18n.h"
#include "design/shop/store_config.h"
#include "design/shop/walk_store_config.h"
#include "engine/ui/text/text.h"
#include "features/shop/store_item_detail_panel.h"
#include "home/hub/hon_jin_god.h"
#include "net/requests/shop_protocols.h"
#include "player/player_resources.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/shop_buying.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

constexpr int kLayout = 100;
/// Minutes and seconds; the trader never stays an hour past a purchase.
constexpr char kLeaveFormat[] = "{1:00}:{0:00}";

Handle<PlayerResources> Player() { return PlayerResources::Instance(); }

}  // namespace

int WalkStorePanel::GetLayout() const { return kLayout; }

void WalkStorePanel::OnReady() {
  CBBridgePanelBase::OnReady();
  for (const Handle<StoreListItemBase> cell : *srvItems) cell->AddClickEvent(Bind(this, &WalkStorePanel::onClick));
  btnBack->AddClickEvent(Bind(this, &WalkStorePanel::onBack));
}

void WalkStorePanel::OnShow() {
  CBBridgePanelBase::OnShow();
  ShowItems();
  // The routine runs on `leaveTip` and calls `ShowTime` with the formatted rest, 125 seconds
  // reading as 02:05. `onBack` stops it there as well.
  countdown = leaveTip->StartRoutine(
      UtilTime::UpdateTimePerSecond(Player()->WalkShopFinishTime, Bind(this, &WalkStorePanel::ShowTime), kLeaveFormat));
}

void WalkStorePanel::OnHide() { CBBridgePanelBase::OnHide(); }

void WalkStorePanel::ShowItems() {
  std::vector<int> currencies;
  // The cells get bare pointers into these rows, so `goods` has to keep them alive for as long as
  // the grid shows them.
  goods = WalkStoreConfig::_()->GetItems(Player()->walkShop, currencies);
  std::vector<StoreConfig*> rows;
  for (const std::shared_ptr<StoreConfig>& row : goods) rows.push_back(row.get());
  srvItems->SetData(rows, 0);
}

void WalkStorePanel::ShowTime(const std::string& time) { leaveTip->SetText(_ToI18nFormate("walkshoptime", time)); }

void WalkStorePanel::onClick(Handle<StoreListItemBase> target) {
  selectedItem = target;
  const Handle<StoreItemDetailPanel> detail = CBGameUIManager::Instance()->OpenWindow<StoreItemDetailPanel>(-1);
  if (detail) detail->SetData(target, Bind(this, &WalkStorePanel::onConfirm));
}

void WalkStorePanel::onConfirm(int Count) {
  const StoreConfig* row = selectedItem ? selectedItem->Data() : nullptr;
  if (!row) return;
  // Checked again here because the time can run out while the detail is open. Closing the message
  // leads home.
  if (UtilTime::GetSecondsLeft(Player()->WalkShopFinishTime) < 1) {
    PopTipsPanel::Show(ToI18n("trader_leaved"), Bind(this, &WalkStorePanel::LeaveForHome));
    return;
  }
  if (UtilGame::CheckOwnMax(row->itemId)) {
    PopTipsPanel::Show(ToI18n("Shop_OverCount"), nullptr);
    return;
  }
  // One piece's price: the count and the total are the detail's and the server's business.
  if (Player()->GetItemCount(row->currencyId()) < row->currencyCount()) return UtilGame::ShowGainWay(row->currencyId());
  WalkStoreProtocol::SendRPC(Bind(this, &WalkStorePanel::StoreFresh),
                             {.WalkID = row->shopType, .ShopID = row->id, .Count = Count});
}

void WalkStorePanel::StoreFresh() {
  if (!selectedItem) return;
  // The row is updated in place first, so that `Fresh` redraws the cell from the new values.
  if (StoreConfig* row = selectedItem->Data()) WalkStoreConfig::_()->RefreshConfig(Player()->walkShop, row);
  selectedItem->Fresh();
  PopTipsPanel::Show(ToI18n("Buy_Success"), nullptr);
}

void WalkStorePanel::onBack(const CBEvent&) {
  leaveTip->StopAllRoutines();
  LeaveForHome();
}

void WalkStorePanel::LeaveForHome() {
  Back();
  // The home may not exist at this point, in which case closing the panel is all that happens.
  if (const Handle<HonJinGod> home = HonJinGod::Instance()) home->RevertHonjinWindow();
}

}  // namespace vorda
