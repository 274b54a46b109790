#pragma once

#include <map>
#include <string>

#include "engine/io/json.h"
#include "engine/native/native_bridge.h"
#include "engine/scene/game_object.h"
#include "platform/sdk/sdk_base.h"

namespace vorda {

/// Signs in through the publishing platform's account SDK, and reports the role to it.
class TarnquilSDKManager : public SDKBase {
 public:
  static constexpr char kAccountPID[] = "tarnquil";
  /// The code of every successful answer.
  static constexpr int kSuccess = 10010;

  bool InitSDK(Handle<GameObject> gameObj) override;
  void PardoAgentInitWithAppId() override;
  void Register() override;
  void Login(ESDKLoginType type) override;
  void SubmitUserData(const std::string& json) override;
  void CreateRole(const std::string& roleId, const std::string& roleName) override;
  void Logout(ESDKLoginType type) override;
  void CallbackOnInit(int code, const SdkParams& para) override;
  void CallbackOnLogin(int code, const SdkParams& para) override;
  void CallbackOnLogout(int code, const SdkParams& para) override;
};

/// The platform's native SDK, one static call per operation.
class VelkGameSdk {
 public:
  static constexpr char SDK_JAVA_CLASS[] = "com.quarbel.vokt.VelkGameSdkCenter";

  static void init(bool debug, const std::string& merchantId, const std::string& appId, const std::string& serverId,
                   const std::string& appKey);
  KNOWN_AS("register") static void registerAccount();
  static void login();
  static void logout();
  static void notifyZone(const std::string& serverId, const std::string& serverName, const std::string& roleId,
                         const std::string& roleName);
  static void createRole(const std::string& roleName, const std::string& roleId);
  static void dCInit(const std::string& merchantId, const std::string& appId, const std::string& serverId,
                     const std::string& uid);
  static void showToast(const std::string& content);
  static void checkLogin();
  static void isRealNameAuth();
  static void getUserInfo();

 private:
  static void Call(std::string_view method, const engine::NativeBridge::Args& args = {});
};

/// Hears the platform SDK's messages and passes each kind to its handler: results to the bridge, reports to the SDK's
/// own toasts.
class VelkCallbackListener : public Component {
 public:
  static constexpr int StatusCode_Success = 10010;
  static constexpr int StatusCode_Failed = 200;
  static constexpr int StatusCode_Error = 300;

  void OnVelkGameSdkCallback(const std::string& text);

  void OnLoginCallback(int code, const engine::Data& data);
  void OnIsLoginCallback(int code, const engine::Data& data);
  void OnLogoutCallback(int code, const engine::Data& data);
  void OnGetUserInfoCallback(int code, const engine::Data& data);
  void OnRegisterCallback(int code, const engine::Data& data);
  virtual void OnInitCallback(int code, const engine::Data& data);
  void OnAccountInvalidCallback(int code, const engine::Data& data);
  void OnIsRealNameAuthCallback(int code, const engine::Data& data);
  virtual void OnExitCallback(int code, const engine::Data& data);

 protected:
  /// Hears every message; nothing here listens.
  virtual void OnDiagnostic(const std::string& text);
};

}  // namespace vorda
