#pragma once

#include <string>

#include "engine/io/http_request.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace engine {
class Image;
class InputField;
class Text;
}  // namespace engine

namespace vorda {

class CBBridgeButton;
class CBBridgeLabel;
class OPVideoPanel;

/// The first screen: it loads the design tables behind a bar, then leads through the sign-in of this edition to the
/// default server of the account, and hands over to the server panel.
class LoginPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  /// True until the first table load of the process has finished. Scripts read it by name.
  static inline bool isFirstEnterLogin = true;

  /// Shows the sign-in of the edition on the open panel.
  static void ShowLoginPanel();
  static void HideLoginPanel();
  /// The end of every sign-in: asks the server-list service for the account's default server, and opens the server
  /// panel on it.
  static Routine RequestDefaultServerInfo();
  /// 0 waits behind the busy blocker; a position shows the queue.
  static void ShowQueue(int que);

  Routine InitConfig(bool forceinit);
  /// Fetches the notice text into the player store. Kept for the scripts.
  static Routine DownloadNotice();
  /// Empties the publication line; scripts may fill it through the hook that follows.
  void SetIsbnInfo();
  /// An empty hook run after the publication line is emptied, for scripts to take over.
  void IsbnInfoTest();
  /// The remembered token of the own account server lasts until the end of its day.
  static bool IsTokenValid();
  /// Puts the remembered account and its token into the login data; false when either is missing.
  static bool RestoreRememberedAccount();

  // The own account: a phone number with a password or with a code sent to it.
  BIND_INACTIVE Handle<GameObject> quarbelLogin;
  BIND Handle<GameObject> PasswordLogin;
  BIND Handle<engine::InputField> inputPasswordTelNo;
  BIND Handle<engine::InputField> inputPasswordPwd;
  BIND Handle<CBBridgeLabel> PasswordPlaceholder;
  BIND Handle<GameObject> PasswordSelected;
  BIND Handle<CBBridgeButton> btntPasswordtLogin;
  BIND_INACTIVE Handle<GameObject> CodeLogin;
  BIND Handle<engine::InputField> inputCodeTelNo;
  BIND Handle<engine::InputField> inputCodePwd;
  BIND_INACTIVE Handle<GameObject> CodeSelected;
  BIND Handle<CBBridgeButton> btnCodetLogin;
  BIND Handle<CBBridgeButton> btnSetQuest;
  BIND Handle<CBBridgeLabel> txtCountDown;
  BIND Handle<CBBridgeButton> btnPassword;
  BIND Handle<CBBridgeButton> btnCode;
  BIND Handle<CBBridgeButton> btnRegister;
  BIND Handle<CBBridgeButton> btnForgot;
  BIND Handle<CBBridgeButton> btnDeviceLogin;
  BIND Handle<CBBridgeButton> btnGetDeviceID;

  // The other editions' sign-in.
  BIND_INACTIVE Handle<GameObject> yorvaneLogin;
  BIND_INACTIVE Handle<CBBridgeButton> btnSDKLogin;

  // The loading area.
  BIND Handle<GameObject> hotUpdateInfo;
  BIND Handle<CBBridgeLabel> txtTips;
  BIND Handle<CBBridgeLabel> txtSpeed;
  BIND Handle<engine::Image> imgBar;
  BIND Handle<CBBridgeLabel> buildVersion;
  BIND_INACTIVE Handle<GameObject> Effect_hide;
  BIND Handle<GameObject> Effect_login_bg;
  BIND Handle<CBBridgeLabel> isbnInfoText;

  // Shown once the opening story is over.
  BIND_INACTIVE Handle<CBBridgeButton> btnOpVideo;
  BIND_INACTIVE Handle<CBBridgeButton> btnNotice;
  BIND_INACTIVE Handle<CBBridgeButton> btnResourceRepair;
  BIND Handle<CBBridgeLabel> txtResourceRepair;
  BIND_INACTIVE Handle<GameObject> btnGm;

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
  BIND Handle<CBBridgeButton> btnJapanCloselinheritCode;
  BIND Handle<CBBridgeButton> btnInheritAccount;
  BIND_INACTIVE Handle<GameObject> JapanLoginType;
  BIND Handle<CBBridgeButton> JapanTipsBtnMask;
  BIND_INACTIVE Handle<CBBridgeButton> btnGoogleLogin;
  BIND_INACTIVE Handle<CBBridgeButton> btnGameCenterLogin;
  BIND Handle<CBBridgeButton> btnTwitterLogin;
  BIND_INACTIVE Handle<GameObject> JapanTips;
  BIND Handle<CBBridgeButton> btnJapanCancel;
  BIND Handle<CBBridgeButton> btnJapanConfirm;
  BIND_INACTIVE Handle<GameObject> rtfmJPLicense;
  BIND Handle<CBBridgeButton> btnJPAccept;
  BIND Handle<CBBridgeButton> btnJPRefuse;
  BIND Handle<CBBridgeButton> btnJPUserLicense;
  BIND Handle<CBBridgeButton> btnJPPrivacyLicense;

  // The queue of the game server.
  BIND_INACTIVE Handle<GameObject> LoginQueue;
  BIND_NAMED("txtLoginQueue") Handle<CBBridgeLabel> _txt_LoginQueue;
  BIND Handle<CBBridgeButton> btnCancel;

 protected:
  void OnReady() override;
  void OnShow() override;
  void OnDispose() override;

 private:
  void BindOwnAccount();
  void OnSdkLogin(const CBEvent&);
  void OnSdkLogout(const CBEvent&);
  void CancelQueue();
  void OnPasswordLogin();
  void OnCodeLogin();
  void OnRequestCode();
  void ShowTab(bool isPassword);
  void OnDeviceLogin();
  void OnGetDeviceID();
  void OnSdkLoginClick();
  void OnResourceRepair();
  /// Posts a form to the own account server, and signs in with the token that it answers.
  static Routine AccountLogin(engine::HttpForm form);
  static Routine CountDown(Handle<LoginPanel> panel);

  /// The code request's count-down, in seconds.
  TRANSIENT int totalTime = 60;
  TRANSIENT int getDeviceIDCount = 0;
  TRANSIENT Handle<OPVideoPanel> _opVideoPanel;
};

}  // namespace vorda
