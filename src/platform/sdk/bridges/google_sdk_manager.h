#pragma once

#include <string>

#include "platform/sdk/sdk_base.h"

namespace vorda {

class SDKCallBack;

/// Signs in with Google through the app's own activity, which answers through `SDKCallBack`. A successful sign-in's
/// access token goes to the account server, which turns it into the player's account.
class GoogleSDKManager : public SDKBase {
 public:
  GoogleSDKManager();

  bool InitSDK(Handle<GameObject> gameObj) override;
  void Login(ESDKLoginType type) override;
  void PardoAgentInitWithAppId() override;
  void Logout(ESDKLoginType type) override;
  void CallbackOnInit(int code, const SdkParams& para) override;
  /// Whatever the code, the token goes to the account server; a result without one is dropped by the receiver.
  void CallbackOnLogin(int code, const SdkParams& para) override;
  void CallbackOnLogout(int code, const SdkParams& para) override;

  Handle<SDKCallBack> sdkCallBack;

 private:
  /// The running activity; empty when there is none.
  std::string _activityContext;
};

}  // namespace vorda
