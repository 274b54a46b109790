// The spa's shower gels: the one in the water with its time left, the ones that can be put in, and the door that
// closes over the spa while the water changes.
#pragma once

#include "design/home/hang_configs.h"
#include "engine/scene/routine.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_form_panel.h"
#include "ui/widgets/panels/grid_item.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace vorda {

class CBBridgeButton;

/// Shows the gel in use and the gels offered, and puts the chosen one in, or replaces the one in use after a
/// confirmation. The gel state is the spa manager's, which the server's pushes keep.
class ShowerGelPanel : public CBBridgePanelBase {
 public:
  struct GelCell {
    /// Below 0 when this gel is listed first: by `_Order`, ascending.
    int CompareTo(const GelCell& other) const;

    const ShowerGelConfig* _SGC = nullptr;
    int _Order = -1;
    /// How many of its item the player holds.
    int _Count = -1;
  };

  class GelCellView : public GridItem<GelCell, ShowerGelPanel> {
   public:
    void Select() override;
    void UnSelect() override;

    BIND Handle<engine::Image> bg;
    BIND_INACTIVE Handle<engine::Image> imgSelect;
    BIND Handle<CBBridgeButton> btnIcon;
    BIND Handle<engine::Text> name;
    BIND Handle<engine::Text> time;
    BIND Handle<engine::Text> shuzi;
    BIND Handle<RectTransform> Item_bgg;
    BIND Handle<engine::Text> txtFatigueCostSD;

   protected:
    void OnReady() override;
    void OnData() override;
  };

  void onClick(Handle<GelCellView> view);

  BIND Handle<CBBridgeButton> btnClose;
  BIND_INACTIVE Handle<RectTransform> bestbuy;
  BIND Handle<RectTransform> tihuan;
  BIND Handle<RectTransform> shiyong;
  BIND Handle<RectTransform> usinggel;
  BIND Handle<GridFormPanel<GelCellView>> xuanrengridCard;
  float _ddd = -1;
  std::optional<GelCell> targetGelCell;

 protected:
  void OnReady() override;
  void OnShow() override;
  void onUpdate() override;

 private:
  void LoadUsedGel();
  void OpenXZ();
  void updatebutton();
  void onUse();
  void openbestbuy();
  void bestbuyok();
  void bestbuyno();
  void Closebestbuy();
  void BeginChangeHouseBG();
  static void OnAfterDoorClosed();
  static Routine _OnAfterDoorClosed();
  void SetText(const Handle<RectTransform>& root, std::string_view path, const std::string& text);
  void ShowGel(const Handle<RectTransform>& root, std::string_view side, const ShowerGelConfig& gel, int seconds);
};

/// The door that closes over the spa and opens on it again.
class NewOpenDoorSpa : public CBBridgePanelBase {
 public:
  void PlayDoorAnimation(bool bOpen, Action<> OnFinishCallback, bool bCloseAfterFinish);
  /// Runs on the shared host, so that the panel may go while it waits.
  Routine OnDoorCloseFinished(float fDelay, Action<> OnFinishCallback, bool bCloseAfterFinish);

  BIND Handle<engine::Animator> animator;
  float m_doorAnimTime = 0;

 protected:
  void OnReady() override;
  void OnShow() override;
  // Its own, though it only runs the base's: a hot-fix may replace it for this panel alone.
  void OnHide() override;
  void OnDispose() override;
};

}  // namespace vorda
