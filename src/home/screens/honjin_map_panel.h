// The map of the home base, from which the player goes to any part of it that is open.
#pragma once

#include "design/home/hon_jin_topology.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace engine {
class Image;
}

namespace vorda {

class CBBridgeButton;

/// One button per part of the home base, each showing whether it is open, the way to the heroines' daily round, and
/// red dots where the forge, the spa or the side stories have something waiting. Marks and dots are worked out each
/// time the map is shown.
class HonjinMapPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  /// True when the part's function is locked, and for any part that has no button here; with `isTips` the lock tip
  /// is shown.
  static bool IsSceneLock(HonJinTopology hjt, bool isTips);
  static void ShowNormalLock(Handle<Transform> transform, bool isLock);
  void GoToHonjin(HonJinTopology hjt);
  void NeiZhiClick();

  BIND Handle<CBBridgeButton> btnClose;
  BIND Handle<CBBridgeButton> btnHelp;
  BIND Handle<CBBridgeButton> btnBlacksmith;
  BIND Handle<CBBridgeButton> btnSpa;
  BIND Handle<CBBridgeButton> btnKitchen;
  BIND Handle<CBBridgeButton> btnDojo;
  BIND Handle<CBBridgeButton> btnHonjin1;
  BIND Handle<CBBridgeButton> btnHonjin2;
  BIND Handle<CBBridgeButton> btnHonjin3;
  BIND Handle<engine::Image> imgBSRed;
  BIND Handle<engine::Image> imgSpaRed;
  BIND Handle<CBBridgeButton> NeizhiButton;
  BIND Handle<engine::Image> imgSeesbRed;

 protected:
  void OnReady() override;
  void OnShow() override;

 private:
  /// The zone buttons with their parts, in the order in which their marks are set.
  std::vector<std::pair<Handle<CBBridgeButton>, HonJinTopology>> ZoneButtons() const;
};

}  // namespace vorda
