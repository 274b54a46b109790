// The detail of an offer of the shop that sells a gift pack.
#pragma once

#include "features/shop/store_list_item.h"
#include "net/records/result_codes.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_view_panel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda {

class CBBridgeButton;
class Command;
class GiftPackConfig;
class StoreConfig;
struct CBEvent;

/// Shows what a pack gives at once and every day, its price with the price before the discount, its limit, the days
/// left of a copy the player owns and the countdown of its sale; the confirmation buys one pack.
class StoreCardDetailPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  /// From the shop: the offer of a cell, bought by `confirmAction`.
  void SetData(Handle<StoreListItem> selectedItem, Action<int> confirmAction);
  /// From a screen that lacks what the offer sells; `refresh` runs after the answer.
  void QuickBuy(StoreConfig* row, Action<> refresh);
  /// Fills everything but the state of the confirmation.
  void Fresh(Handle<StoreListItem> target);
  /// False when the player cannot pay; the confirmation then offers the ways to the currency.
  bool FreshConfirm();
  void LimitText(const StoreConfig& data);
  void onConfirm();
  /// Buys `count` packs directly, after the second confirmation for diamonds.
  void onConfirm(int count);
  void sendData(int count);
  void PanelFresh(Command& cmd, ErrCode errcode);
  /// What a purchase sent from here is answered by: `PanelFresh`.
  Action<Command&, ErrCode> Answer();
  void onBlank(const CBEvent& e);

  BIND Handle<GridViewPanel<GiftListItem3>> directPackage;
  BIND Handle<GridViewPanel<GiftListItem3>> dailyPackage;
  /// Closes it; the back key presses it too.
  BIND Handle<CBBridgeButton> btnBlank;
  BIND Handle<engine::Image> imgBg;
  BIND Handle<engine::Text> name;
  BIND Handle<engine::Text> directDes;
  BIND Handle<engine::Text> dailyDes;
  BIND Handle<CBBridgeButton> btnConfirm;
  BIND_INACTIVE Handle<Transform> imgBought;
  BIND_INACTIVE Handle<Transform> txtLock;
  BIND Handle<engine::Image> imgConfirmCurrency;
  BIND Handle<engine::Text> nowPrice;
  BIND Handle<engine::Text> buyType;
  BIND Handle<engine::Text> timeLeave;
  BIND Handle<engine::Text> orinPrice;
  BIND Handle<engine::Text> txtStrikethrough;
  BIND Handle<engine::Image> imgItemConfirm;
  BIND Handle<engine::Image> imgLimitConfirm;
  BIND Handle<engine::Text> txtLimitConfirm;
  BIND_INACTIVE Handle<Transform> tansCountDown;
  BIND Handle<engine::Text> txtCountDown;

  Handle<StoreListItem> selectedItem;
  StoreConfig* storeData = nullptr;
  const GiftPackConfig* _giftConfig = nullptr;
  int leaveTime = 0;
  Action<int> onConfirmAction;
  Action<> PanelFreshCallback;

 protected:
  void OnReady() override;
  void OnShow() override;
  void OnHide() override;
  int GetLayout() const override;

 private:
  void OpenFor(StoreConfig* row, Handle<StoreListItem> cell, Action<int> confirmAction, Action<> refresh);
  void ShowContents();
  void ShowOldPrice(const StoreConfig& row);
  void ShowCountDown(const StoreConfig& row);
};

}  // namespace vorda
