#pragma once

#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace engine {
class InputField;
}

namespace vorda {

class CBBridgeButton;
class CBBridgeLabel;

/// The player's record. Here it holds the account of the store editions: the transfer code, the transfer password
/// with its one-hour lock, and the links to the platform sign-ins, which the account client drives.
class RecordPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  BIND_INACTIVE Handle<GameObject> JapanBindPanel;
  BIND Handle<CBBridgeButton> btnconnect;
  BIND Handle<CBBridgeButton> btnBindAccount;
  BIND_INACTIVE Handle<GameObject> JapanBindType;
  BIND Handle<CBBridgeButton> btnMask;
  BIND_INACTIVE Handle<CBBridgeButton> btnGoogleBind;
  BIND_INACTIVE Handle<CBBridgeButton> btnGameCenterBind;
  BIND Handle<CBBridgeButton> btnTwitterBind;
  BIND Handle<CBBridgeLabel> txtGoogleBind;
  BIND Handle<CBBridgeLabel> txtGameCenterBind;
  BIND Handle<CBBridgeLabel> txtTwitter;
  BIND_INACTIVE Handle<GameObject> JapanPasswordPanel;
  BIND Handle<engine::InputField> inputInheritPassword;
  BIND Handle<engine::InputField> inputInheritPasswordAgain;
  BIND Handle<CBBridgeButton> btnJapanSetingPass;
  BIND Handle<CBBridgeLabel> txtJapanSetingPass;
  BIND Handle<CBBridgeLabel> txtJapanTitme;
  BIND Handle<CBBridgeButton> btnJapanRightClose;
  BIND_INACTIVE Handle<GameObject> JapanPasswordYesPanel;
  BIND Handle<engine::InputField> inputAccountID;
  BIND Handle<CBBridgeButton> btnJapanCopyCode;
  BIND Handle<CBBridgeButton> btnJapanConfirm;
  BIND Handle<CBBridgeButton> btnJapanRightCloseFinish;

 protected:
  void OnReady() override;
};

}  // namespace vorda
