#include "platform/sdk/bridges/iosiap_manager.h"

#include "engine/io/json.h"
#include "engine/native/native_bridge.h"
#include "engine/object/global.h"
#include "platform/native/native_classes.h"
#include "platform/ports.h"
#include "platform/sdk/sdk_call_back.h"

namespace vorda {
namespace {

namespace NativeBridge = engine::NativeBridge;

/// The plug-in exists only on iOS.
void CallGameCenter(std::string_view method, const NativeBridge::Args& args = {}) {
  if (NativeBridge::IsInstalled(NativeClasses::kGameCenter, method)) {
    NativeBridge::CallStatic(NativeClasses::kGameCenter, method, args);
  }
}

}  // namespace

bool IOSIAPManager::InitSDK(Handle<GameObject> gameObj) {
  // Each login screen initialises the bridge again: a second receiver would hand every sign-in on twice.
  sdkCallBack = gameObj->GetComponent<SDKCallBack>();
  if (!sdkCallBack) sdkCallBack = gameObj->AddComponent<SDKCallBack>();
  return true;
}

void IOSIAPManager::PardoAgentInitWithAppId() {}

void IOSIAPManager::Register() {}

void IOSIAPManager::Login(ESDKLoginType type) { IOSIAPMono::GameCenterLogin(static_cast<int>(type)); }

void IOSIAPManager::SubmitUserData(const std::string&) {}

void IOSIAPManager::CreateRole(const std::string&, const std::string&) {}

void IOSIAPManager::Logout(ESDKLoginType type) { IOSIAPMono::GameCenterLogout(static_cast<int>(type)); }

void IOSIAPManager::CallbackOnInit(int, const SdkParams&) {}

// The plug-in's code is not read, and nothing is counted here: the account client counts its own failures.
void IOSIAPManager::CallbackOnLogin(int, const SdkParams& para) {
  const engine::Data result = engine::Json::Parse(para.empty() ? "" : para.front());
  if (result["uid"].IsNull()) throw engine::DataError("A Game Center sign-in has no \"uid\".");
  const engine::Data* token = result.Find("access_token");
  if (!token) throw engine::DataError("A Game Center sign-in has no \"access_token\".");
  // The token is the member's JSON text, quotation marks and all, as the account server expects it.
  const std::string accessToken = engine::Json::Write(*token);
  engine::Global<PlatformPorts>().signedIn(accessToken);
}

void IOSIAPManager::CallbackOnLogout(int, const SdkParams&) {}

void IOSIAPMono::GameCenterInit() { CallGameCenter("GameCenterInit"); }

void IOSIAPMono::GameCenterLogin(int type) { CallGameCenter("GameCenterLogin", {int64_t{type}}); }

void IOSIAPMono::GameCenterLogout(int type) { CallGameCenter("GameCenterLogout", {int64_t{type}}); }

}  // namespace vorda
