// The in-game shop: its pages, the tabs of a page's sub shops, their goods and the currencies that they take.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "features/shop/store_list_item.h"
#include "net/records/result_codes.h"
#include "ui/displays/goods/currency_item.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_item.h"
#include "ui/widgets/panels/grid_list_panel.h"
#include "ui/widgets/panels/grid_view_panel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda {

class ButtonGroupEx;
class CBBridgeButton;
class Command;
struct CBEvent;
class StoreConfig;
class StoreTypeConfig;

class StorePanel;

/// A page of the shop in the page list.
class ShopPageItem : public GridItem<StoreTypeConfig*, StorePanel> {
 public:
  /// Lights the red point while a sub shop of the page has never been opened on this account.
  void UpdateRedInfo();

  BIND Handle<CBBridgeButton> btn;
  BIND Handle<engine::Image> icon;
  BIND Handle<engine::Image> select;
  BIND Handle<engine::Image> redImg;
  BIND Handle<engine::Text> txtShopName;

 protected:
  void OnReady() override;
  void OnData() override;
};

/// Opened by name, then filled by `Show`; opened alone it shows nothing. A tap on an offer opens its detail, whose
/// confirmation buys through `UtilGame::StoreConfirm`; the answer and the shop's pushes refresh the offer.
class StorePanel : public CBBridgePanelBase {
 public:
  /// Whether the player lacks the diamonds for the offer's next purchase.
  static bool CheckDiamondEnough(const StoreConfig* selectedItem);
  /// Where to buy the diamonds that the offer lacks: `goToBuy` is set when that sub shop is open.
  static void GotoBuy(const StoreConfig* selectedItem, bool& goToBuy, int& targetShop, std::string& tips);

  using CBBridgePanelBase::CBBridgePanelBase;

  /// Opens a page at a sub shop, -1 for its first, scrolled to the offer at `selectIndex`.
  void Show(int type, int subType, int selectIndex);
  /// A push has changed what has been bought.
  void StoreNftFresh();
  void onClick(Handle<StoreListItemBase> target);
  void onConfirm(int count);
  void StoreCallback(Command& cmd, ErrCode errcode);

  void OnPageGridClick(Handle<ShopPageItem> page);
  void OnTabGroupClick(int selectIdx);
  void ShowData();
  void ShowRedInfo();
  void StoreItemFresh(Command& cmd, ErrCode errcode);
  void StoreItemShow();

  BIND Handle<CBBridgeButton> btnBack;
  BIND Handle<GridViewPanel<StoreListItem>> srvItems;
  BIND Handle<GridViewPanel<CurrencyItem>> srvCurrency;
  BIND Handle<GridListPanel<ShopPageItem>> gridPage;
  BIND Handle<ButtonGroupEx> tabGroup;
  BIND Handle<CBBridgeButton> imgHelp;
  BIND_INACTIVE Handle<RectTransform> rechargeTip;
  BIND_INACTIVE Handle<Transform> arrow;
  /// The script's resource bar of the sub shop's currencies, which `srvCurrency` shows as well.
  BIND Handle<RectTransform> gridRes;
  BIND_INACTIVE Handle<CBBridgeButton> btnGm;
  BIND Handle<CBBridgeButton> btnConsume;
  BIND Handle<engine::Text> txtConsume;

  /// The shop type of every page, in page order.
  std::vector<int> shopTypes;
  /// The sub shops of the current page.
  std::vector<int> shopSubTypes;
  int _StoreId = 1;
  int _SubStoreId = 1;
  /// The sub shop of each tab that shows, in tab order.
  std::vector<int> _ButtonGroupMap;
  /// The last page chosen that asks no age. Its row, since the page list recycles its cells.
  StoreTypeConfig* _PrePage = nullptr;
  /// The offer whose detail opened last.
  Handle<StoreListItemBase> selectedItem;
  bool newCard = false;
  bool newCardOpenHonjin = false;

 protected:
  void OnReady() override;

 private:
  /// The row that the last `Show` scrolls to, until the next `Show`.
  static int _SelectIndex;

  void BuildTabs(int shopType);
  void ShowCurrencies(const std::vector<int>& currencies);
  void ShowResourceBar(const std::vector<int>& currencies);
  void ShowTabRedPoints(const std::set<int>& red);
  void TakeCardFlags(const StoreConfig& row);
  void OpenConsumptionNotice();
  void OnBack();
  bool IsRed(int subShop, const std::set<int>& red) const;
};

}  // namespace vorda
