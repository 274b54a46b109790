#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/game_object.h"
#include "platform/sdk/sdk_base.h"

namespace vorda {

class SDKCallBack;

/// The iOS edition, which signs in with Game Center through the account server.
class IOSIAPManager : public SDKBase {
 public:
  bool InitSDK(Handle<GameObject> gameObj) override;
  void PardoAgentInitWithAppId() override;
  void Register() override;
  void Login(ESDKLoginType type) override;
  void SubmitUserData(const std::string& json) override;
  void CreateRole(const std::string& roleId, const std::string& roleName) override;
  void Logout(ESDKLoginType type) override;
  void CallbackOnInit(int code, const SdkParams& para) override;
  /// Hands the token, the JSON text of "access_token", to the account client whatever the code; counts nothing.
  void CallbackOnLogin(int code, const SdkParams& para) override;
  void CallbackOnLogout(int code, const SdkParams& para) override;

  Handle<SDKCallBack> sdkCallBack;
};

/// The Game Center entry points of the iOS plug-in. Where there is no plug-in they do nothing.
class IOSIAPMono : public Component {
 public:
  static void GameCenterInit();
  static void GameCenterLogin(int type);
  static void GameCenterLogout(int type);
};

}  // namespace vorda
