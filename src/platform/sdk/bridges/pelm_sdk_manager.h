#pragma once

#include <string>

#include "core/singleton/singleton_mono.h"
#include "platform/sdk/sdk_base.h"

namespace vorda {

/// What the second publisher's account SDK tells its listener, each with one text.
class ISorvoListener {
 public:
  virtual ~ISorvoListener() = default;
  virtual void afterLogout(const std::string& param) = 0;
  virtual void afterCloseSDK(const std::string& param) = 0;
  virtual void afterAccountRetrieve(const std::string& param) = 0;
  virtual void afterLogin(const std::string& param) = 0;
};

/// Signs in through the regional publisher's landing view, whose result fills the login data and hands over to the
/// login panel. It also listens to the second publisher's SDK.
class PelmSDKManager : public SDKBase, public ISorvoListener {
 public:
  static constexpr char kAccountPID[] = "pelm";

  bool InitSDK(Handle<GameObject> gameObj) override;
  void Login(ESDKLoginType type) override;
  void CallbackOnLogin(int code, const SdkParams& para) override;

  void afterLogout(const std::string& param) override;
  void afterCloseSDK(const std::string& param) override;
  void afterAccountRetrieve(const std::string& param) override;
  /// The text holds the token, so only the event is logged.
  void afterLogin(const std::string& param) override;

  /// Writes the login data of a result with "info" and "session". False, with nothing written, for any other text.
  static bool WriteLoginData(const std::string& json);

 private:
  void SorvoLoginCallback(const std::string& json);
};

/// Holds a listener without owning it, and forgets it once its object is gone.
class SorvoListenerRef {
 public:
  void Set(ISorvoListener* listener);
  /// Null while none is set.
  ISorvoListener* Get() const;

 private:
  Handle<engine::Object> object;
};

/// Calls the publisher's native activity, and hears its answers on its own object.
class PelmSDKAndroid : public SingletonMono<PelmSDKAndroid> {
 public:
  static constexpr std::string_view MonoResPath = "";

  void OpenLanding();
  void OpenLogin();
  void ShowShortCut(const std::string& account);
  void CloseView();
  void Logout();

  void OnLoginAccount(const std::string& text);
  void OnLoginFacebook(const std::string& text);
  void OnLoginGoogle(const std::string& text);
  void OnLoginGuest(const std::string& text);
  void OnRegister(const std::string& text);
  void OnLoginSuccess(const std::string& text);
  void OnAccountBind(const std::string& text);
  void OnLogout(const std::string& text);
  void OnCloseSDK(const std::string& text);

  /// A sign-in result has arrived since the last sign-out.
  bool HasLogin() const { return _hasLogin; }

 private:
  void OnAwake() override;

  std::string _activityContext;
  bool _hasLogin = false;
};

/// The second publisher's account SDK. It has no native library here, so its views are the simulation window's.
class SorvoSDK {
 public:
  static int Init();
  static int Reg();
  static int Login();
  static int Logout();
  static void ShowShortCut(const std::string& account);

  static bool IsFirstLogin();
  static void SetIsFirstLogin(bool value);
  static std::string Account();
  static std::string Serverid();

 private:
  /// No sign-in has completed yet.
  static inline bool _firstLogin = engine::FirstValue<_firstLogin>(true);
};

/// Hears the second SDK's messages and relays them to the listener that scripts may set.
class SorvoSDKManager : public SingletonMono<SorvoSDKManager> {
 public:
  void Init();
  void SetListener(ISorvoListener* listener);

  void afterLogin(const std::string& param);
  void afterLogout(const std::string& param);
  void afterCloseSDK(const std::string& param);
  void afterAccountRetrieve(const std::string& param);

 private:
  void OnAwake() override;
  SorvoListenerRef _ISorvoListener;
};

/// Stands in for the second SDK's register, login and logout views: a window of three buttons, each answering after
/// three seconds as the SDK would.
class SorvoEditorNative : public Component {
 public:
  enum Mode { Register = 0, LoginMode = 1, LogoutMode = 2 };
  static constexpr char kWindowTemplate[] = "Sorvo/SorvoEditorNative";

  void Show(int i);
  void SetListener(ISorvoListener* listener);
  /// A button of the window: only the one for the mode it was opened in answers.
  void Onclick(int i);

  bool IsVisible() const { return bVisible; }

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  Routine Answer(int mode);
  void FitToScreen();
  /// Makes the window on its first showing, and shows it while the component is visible.
  void UpdateWindow();
  /// Lays the window's frame over its rectangle.
  void PlaceFrame();

  SorvoListenerRef _ISorvoListener;
  TRANSIENT Rect windowRect;
  int _index = -1;
  bool bVisible = false;
  Handle<GameObject> window;
};

}  // namespace vorda
