#pragma once

#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace vorda {

class CBBridgeButton;
class CBBridgeLabel;

/// What launching the game from the Talvo messenger brings. The scripts open it by name.
class StartPrivPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  BIND Handle<CBBridgeButton> btnClose;
  BIND Handle<CBBridgeLabel> txtPrivTitle;
  BIND Handle<CBBridgeLabel> txtGoldAdd;
  BIND Handle<CBBridgeLabel> txtStartPath;
  BIND Handle<CBBridgeLabel> txtTips;

 protected:
  void OnReady() override;
};

/// What launching the game from the ZR messenger brings; its texts are the template's own.
class ZRStartPrivPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  BIND Handle<CBBridgeButton> btnClose;

 protected:
  void OnReady() override;
};

/// The bonuses of ZR's VIP and super VIP.
class ZrVipPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  void OnBtnOpenVipClick();
  void OnBtnOpenSVipClick();
  /// Left to the scripts, which know the membership pages.
  void OpenZrVipURL();

  BIND Handle<CBBridgeButton> btnClose;
  BIND Handle<CBBridgeLabel> txtZrVipShow;
  BIND Handle<CBBridgeLabel> txtZrVipExpAdd;
  BIND Handle<CBBridgeLabel> txtZrSvipShow;
  BIND Handle<CBBridgeLabel> txtZrSvipExpAdd;
  BIND Handle<CBBridgeButton> btnOpenVIP;
  BIND Handle<CBBridgeButton> btnOpenSVIP;

 protected:
  void OnReady() override;
};

}  // namespace vorda
