// The shop of the walking trader, who visits the home base for a while.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "features/shop/store_list_item.h"
#include "ui/displays/goods/currency_item.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_view_panel.h"

namespace engine {
class Text;
}  // namespace engine

namespace vorda {

class CBBridgeButton;
class StoreConfig;
struct CBEvent;

/// Lists what the trader sells, shows how long he stays, and buys through the item detail with a request of its own.
/// It keeps no stock: every show builds the goods again from the player's state.
class WalkStorePanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  void ShowItems();
  void ShowTime(const std::string& time);
  void onClick(Handle<StoreListItemBase> target);
  void onConfirm(int Count);
  void StoreFresh();
  void onBack(const CBEvent& e);

  BIND Handle<CBBridgeButton> btnBack;
  BIND Handle<GridViewPanel<StoreListItemBase>> srvItems;
  BIND Handle<engine::Text> leaveTip;
  /// What the trader takes, with the way to buy more. The template gives each its item.
  BIND Handle<CurrencyItem> coins;
  BIND Handle<CurrencyItem> diamonds;
  Handle<StoreListItemBase> selectedItem;

 protected:
  void OnReady() override;
  void OnShow() override;
  void OnHide() override;
  int GetLayout() const override;

 private:
  void LeaveForHome();

  /// The rows that the cells show, which belong to no table.
  std::vector<std::shared_ptr<StoreConfig>> goods;
  RoutineHandle countdown;
};

}  // namespace vorda
