// The home base's zones that the player may enter, and the way into the one picked.
#pragma once

#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_item.h"
#include "ui/widgets/panels/grid_list_panel.h"

namespace engine {
class Image;
}  // namespace engine

namespace vorda {

class CBBridgeButton;
class HonJinZoneConfig;

/// Lists the open zones in their order, with the one the player stands in selected; a tap goes there.
class HonJinZonePanel : public CBBridgePanelBase {
 public:
  /// One zone.
  class HonJinZoneView : public GridItem<HonJinZoneConfig*> {
   public:
    BIND Handle<CBBridgeButton> btn;
    BIND Handle<engine::Image> imgIcon;
    BIND_INACTIVE Handle<GameObject> imgSelect;

   protected:
    void OnReady() override;
    void OnData() override;

   private:
    void OnTap();
  };

  using CBBridgePanelBase::CBBridgePanelBase;

  BIND Handle<CBBridgeButton> btnClose;
  BIND Handle<GridListPanel<HonJinZoneView>> gridZone;

 protected:
  int GetLayout() const override;
  void OnReady() override;
  void OnShow() override;
};

}  // namespace vorda
