#pragma once

#include <string>
#include <vector>

#include "engine/object/object.h"
#include "engine/scene/game_object.h"
#include "platform/sdk/sdk_manager.h"

namespace vorda {

/// What a bridge's native side sends along with a result: texts, usually one holding JSON.
using SdkParams = std::vector<std::string>;

/// The operations that the login flow calls on a sign-in bridge, and the callbacks through which the bridge's native
/// side reports back.
class IAioSDK {
 public:
  using ESDKLoginType = SDKManager::ESDKLoginType;

  virtual ~IAioSDK() = default;

  /// Connects to the native side. False when it is not there.
  virtual bool InitSDK(Handle<GameObject> gameObj) = 0;
  /// Sets up the crash reporter, where the bridge has one.
  virtual void PardoAgentInitWithAppId() = 0;
  virtual void Register() = 0;
  /// Starts the platform's sign-in.
  virtual void Login(ESDKLoginType type) = 0;
  /// The role, as JSON with "role_id" and "role_name", once the game server has let the player in.
  virtual void SubmitUserData(const std::string& json) = 0;
  virtual void CreateRole(const std::string& roleId, const std::string& roleName) = 0;
  virtual void Logout(ESDKLoginType type) = 0;
  virtual void CallbackOnInit(int code, const SdkParams& para) = 0;
  virtual void CallbackOnLogin(int code, const SdkParams& para) = 0;
  virtual void CallbackOnLogout(int code, const SdkParams& para) = 0;
};

/// The base of every bridge: what a bridge does not support does nothing, and a sign-in result feeds the throttle.
class SDKBase : public engine::Object, public IAioSDK {
 public:
  void PardoAgentInitWithAppId() override;
  void Register() override;
  void SubmitUserData(const std::string& json) override;
  void CreateRole(const std::string& roleId, const std::string& roleName) override;
  void Logout(ESDKLoginType type) override;
  void CallbackOnInit(int code, const SdkParams& para) override;
  /// Code -1 counts a failed login; any other resets the count.
  void CallbackOnLogin(int code, const SdkParams& para) override;
  void CallbackOnLogout(int code, const SdkParams& para) override;

  /// The code that native sides use for a failed sign-in.
  static constexpr int kLoginFailed = -1;
};

}  // namespace vorda
