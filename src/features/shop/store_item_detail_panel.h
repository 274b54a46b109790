// The detail of one offer of the shop, where the player chooses how many to buy.
#pragma once

#include <string>

#include "engine/scene/routine.h"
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
class ItemConfig;
class StoreConfig;

/// Shows an offer's item with its marks, its kind and description, the owned count, the limit, the full price, the
/// countdown of its activity, and a count with its total. In store mode a confirmation hands the count to the caller's
/// action; in quick-buy mode the panel buys by itself and tells `PanelFreshCallback`. Either way it closes at once.
class StoreItemDetailPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  /// The answer of a quick buy, which shows a refusal and then runs `refresh`. It outlives the panel, which has closed
  /// by the time that the answer comes.
  static Action<Command&, ErrCode> QuickBuyAnswer(Action<> refresh);
  /// Sets the "title" and "value" texts of a row; a missing row is skipped.
  static void ShowItem(Handle<Transform> root, const std::string& title, const std::string& value);

  /// Store mode: the offer of a cell, bought by `confirmAction`.
  void SetData(Handle<StoreListItemBase> selectedItem, Action<int> confirmAction);
  /// Quick-buy mode: the offer, and what runs after the answer.
  void QuickBuy(StoreConfig* row, Action<> refresh);
  void FreshItem(StoreConfig* Data);
  /// The total and the buttons for `count`; false when the player cannot pay.
  bool FreshConfirm(int count);
  /// Fills the panel from the cell's offer, or from `storeData` without one.
  void Fresh(Handle<StoreListItemBase> target);
  /// Buys `count` without the checks of a confirmation, for scripts.
  void onConfirm(int count);
  void PanelFresh(Command& cmd, ErrCode errcode);

  /// Closes it; the back key presses it too.
  BIND Handle<CBBridgeButton> btnBlank;
  BIND Handle<engine::Image> imgBg;
  BIND Handle<RectTransform> imgItemConfirm;
  BIND Handle<engine::Text> txtItemNameConfirm;
  BIND Handle<engine::Text> txtItemTypeConfirm;
  BIND Handle<engine::Text> txtHaveNum;
  BIND_INACTIVE Handle<engine::Image> imgLimitConfirm;
  BIND Handle<engine::Text> txtLimitConfirm;
  BIND_INACTIVE Handle<RectTransform> imgFirstDouble;
  BIND Handle<engine::Text> txtFirstDouble;
  BIND Handle<engine::Image> imgFirstDoubleIcon;
  BIND_INACTIVE Handle<RectTransform> imgFreebie;
  BIND Handle<engine::Text> txtFreebie;
  BIND Handle<engine::Image> imgFreebieIcon;
  BIND_INACTIVE Handle<RectTransform> normalDes;
  BIND Handle<engine::Text> txtItemDesc;
  BIND_INACTIVE Handle<RectTransform> weaponDes;
  BIND Handle<engine::Text> txtWeaponDes;
  BIND_INACTIVE Handle<RectTransform> package;
  BIND Handle<GridViewPanel<GiftListItem>> srvPackage;
  BIND Handle<engine::Image> imgCount;
  BIND Handle<engine::Text> txtCountConfirm;
  BIND Handle<CBBridgeButton> btnPlus;
  BIND Handle<CBBridgeButton> btnMinus;
  BIND Handle<CBBridgeButton> btnMax;
  BIND_INACTIVE Handle<engine::Text> txtItemOrinPriceConfirm;
  BIND Handle<engine::Text> txtStrikethroughConfirm;
  BIND Handle<CBBridgeButton> btnConfirm;
  BIND Handle<engine::Image> imgConfirmCurrency;
  BIND Handle<engine::Text> txtItemPriceAll;
  BIND_INACTIVE Handle<Transform> txtByEmail;
  BIND_INACTIVE Handle<Transform> tansCountDown;
  BIND Handle<engine::Text> txtCountDown;

  int Count = 1;
  StoreConfig* storeData = nullptr;
  Handle<StoreListItemBase> selectedItem;
  Action<int> onConfrimAction;
  Action<> PanelFreshCallback;

 protected:
  int GetLayout() const override;
  void OnReady() override;
  void OnDispose() override;

 private:
  static Routine FitDescription(Handle<StoreItemDetailPanel> self);

  /// What one opening must not carry over from the one before.
  void StartOpening();
  void ShowBonusMarks(const StoreConfig& row);
  void ShowDescription(const ItemConfig& item);
  void ShowWeapon(const ItemConfig& item);
  void ShowFullPrice(const StoreConfig& row);
  void FoldCountChooser(const StoreConfig& row, const ItemConfig& item);
  void ShowCountDown(const StoreConfig& row);
  void ShowQuickBuyLimit(const StoreConfig& row);

  void OnPlus();
  void OnMinus();
  void OnMax();
  void OnConfirmClick();
  /// Sends the purchase, answered as one made in quick-buy mode.
  Action<> SendBuy(const StoreConfig& row, int count) const;
};

}  // namespace vorda
