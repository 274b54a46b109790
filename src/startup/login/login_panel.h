#pragma once

#include <string>

#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace engine {
class Image;
class InputField;
class Text;
}  // namespace engine

namespace vorda {

class CBBridgeButton;
class CBBridgeLabel;

/// The first screen: it loads the design tables behind a bar, then leads through the sign-in of this edition to the
/// default server of the account, and hands over to the server panel.
class LoginPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  /// True until the first table load of the process has finished.
  static bool& isFirstEnterLogin();

  /// Shows the sign-in of the edition on the open panel.
  static void ShowLoginPanel();
  static void HideLoginPanel();
  /// The end of every sign-in: asks the server-list service for the account's default server, and opens the server
  /// panel on it.
  static Routine RequestDefaultServerInfo();
  /// 0 waits behind the busy blocker; a position shows the queue.
  static void ShowQueue(int que);

  Routine InitConfig(bool forceinit);

  // The loading area.
  BIND Handle<GameObject> hotUpdateInfo;
  BIND Handle<CBBridgeLabel> txtTips;
  BIND Handle<CBBridgeLabel> txtSpeed;
  BIND Handle<engine::Image> imgBar;
  BIND Handle<CBBridgeLabel> buildVersion;

  // The store editions' own account, which AccountLogic drives.
  BIND_INACTIVE Handle<GameObject> JapanLoginPanel;
  BIND Handle<CBBridgeButton> BtnJapanTouchStartGame;
  BIND Handle<CBBridgeButton> btninheritCode;
  BIND Handle<CBBridgeLabel> txtAccountID;
  BIND_INACTIVE Handle<GameObject> JapanPassword;
  BIND Handle<engine::InputField> inputInheritCode;
  BIND Handle<engine::InputField> inputInheritPassword;
  BIND Handle<CBBridgeButton> btnJapanInheritStartGame;
  BIND Handle<CBBridgeButton> btnJapanCancelinheritCode;
  BIND_INACTIVE Handle<GameObject> rtfmJPLicense;
  BIND Handle<CBBridgeButton> btnJPAccept;
  BIND Handle<CBBridgeButton> btnJPRefuse;

  // The queue of the game server.
  BIND_INACTIVE Handle<GameObject> LoginQueue;
  BIND_NAMED("txtLoginQueue") Handle<CBBridgeLabel> _txt_LoginQueue;
  BIND Handle<CBBridgeButton> btnCancel;

 protected:
  void OnReady() override;
  void OnShow() override;
  void OnDispose() override;

 private:
  void OnSdkLogin(const CBEvent&);
  void OnSdkLogout(const CBEvent&);
  void CancelQueue();
};

}  // namespace vorda
