#include "platform/sdk/bridges/google_sdk_manager.h"

#include "core/deployment/platform_settings.h"
#include "core/events/world_event.h"
#include "engine/io/json.h"
#include "engine/object/global.h"
#include "engine/object/log.h"
#include "platform/native/native_activity.h"
#include "platform/ports.h"
#include "platform/sdk/sdk_call_back.h"

namespace vorda {
namespace {

/// The activity's sign-out takes no platform.
constexpr int64_t kAnyPlatform = 1;

}  // namespace

GoogleSDKManager::GoogleSDKManager() : _activityContext(NativeActivity::Current()) {}

bool GoogleSDKManager::InitSDK(Handle<GameObject> gameObj) {
  // Each login screen initialises the bridge again: a second receiver would hand every sign-in on twice.
  sdkCallBack = gameObj->GetComponent<SDKCallBack>();
  if (!sdkCallBack) sdkCallBack = gameObj->AddComponent<SDKCallBack>();
  const std::string initText = PlatformSettings::Instance().googleInitText;
  if (_activityContext.empty()) return false;
  if (initText.empty()) {
    Log::Error("The sign-in activity has no text to start with.");
    return false;
  }
  NativeActivity::Call(_activityContext, "InitSDK", {initText});
  return true;
}

void GoogleSDKManager::Login(ESDKLoginType type) {
  if (!_activityContext.empty()) NativeActivity::Call(_activityContext, "DoLogin", {static_cast<int64_t>(type)});
}

void GoogleSDKManager::PardoAgentInitWithAppId() {}

void GoogleSDKManager::Logout(ESDKLoginType) {
  if (!_activityContext.empty()) NativeActivity::Call(_activityContext, "DoLoginOut", {kAnyPlatform});
}

void GoogleSDKManager::CallbackOnInit(int code, const SdkParams& para) {
  Log::Info("The sign-in activity started with code {}: {}", code, para.empty() ? "" : para.front());
}

// The activity's code is not read: a result that holds a token goes to the account server, which judges it, and one
// that holds none is dropped by the receiver.
void GoogleSDKManager::CallbackOnLogin(int, const SdkParams& para) {
  const engine::Data result = engine::Json::Parse(para.empty() ? "" : para.front());
  const std::string uid = result["uid"].AsString();
  const std::string accessToken = result["access_token"].AsString();
  Log::Info("Google sign-in of {}", uid);
  engine::Global<PlatformPorts>().signedIn(accessToken);
}

void GoogleSDKManager::CallbackOnLogout(int, const SdkParams& para) {
  Log::Info("Google sign-out: {}", para.empty() ? "" : para.front());
  WorldEvent::Dispatcher("3rd_party_sdk_logout");
}

}  // namespace vorda
