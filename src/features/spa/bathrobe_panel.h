// The heroines' bathrobes: their looks in the spa, and their purchase.
#pragma once

#include <memory>

#include "design/heroes/hero_config.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_form_panel.h"
#include "ui/widgets/panels/grid_item.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda {

class CBBridgeButton;

/// Lists every heroine's bathrobe, locked, to buy or bought, and buys one for its item. The server's hero data then
/// opens her spa look, and the list is read again.
class BathrobePanel : public CBBridgePanelBase {
 public:
  class BathrobeView : public GridItem<std::shared_ptr<HeroBathrobe>, BathrobePanel> {
   public:
    BIND Handle<engine::Image> imgIcon;
    BIND Handle<engine::Image> imgCost;
    BIND Handle<engine::Text> txtCost;
    BIND_INACTIVE Handle<RectTransform> rtfmLock;
    BIND Handle<CBBridgeButton> btnBuy;
    BIND_INACTIVE Handle<engine::Image> imgBought;
    BIND Handle<engine::Text> txtName;

   protected:
    void OnReady() override;
    void OnData() override;
    void OnRefresh() override;
  };

  void RefreshList();
  void TryBuy(Handle<BathrobeView> view);
  /// The owned count and the buttons; the shop calls it when it closes over this screen.
  void RefreshDialog();
  void HideDialog();

  BIND Handle<GridFormPanel<BathrobeView>> gridBathrobe;
  BIND_INACTIVE Handle<RectTransform> rtfmDialog;
  BIND Handle<engine::Text> txtCostTips;
  BIND Handle<engine::Image> imgIconTips1;
  BIND Handle<engine::Text> txtnOwnTips;
  BIND Handle<engine::Image> imgIconTips2;
  BIND Handle<CBBridgeButton> btnBlank;
  BIND Handle<CBBridgeButton> btnOk;
  /// The dialog's close button, which the back key presses, hides it.
  BIND_PATH("rtfmDialog/dialog/btnClose") Handle<CBBridgeButton> btnCancel;
  BIND Handle<CBBridgeButton> btnGoShop;
  BIND Handle<CBBridgeButton> btnBack;
  std::shared_ptr<HeroBathrobe> selectData;

 protected:
  void OnReady() override;
  void OnShow() override;
  void OnUnlock() override;
  void BackShow() override;

 private:
  void Buy();
  void GoShop();
};

}  // namespace vorda
