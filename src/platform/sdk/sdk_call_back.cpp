/*
 * Parses a native message, reduces its data to one text and hands sign-in and sign-out results to
 * the active bridge. The bridge runs inside the same try block, so its exceptions are logged here
 * too and do not reach the native caller.
 */
#include "platform/sdk/sdk_call_back.h"

#include "engine/io/json.h"
#include "engine/object/log.h"
#include "platform/sdk/sdk_base.h"

namespace vorda {

void SDKCallBack::OnSdkMsgCallback(const std::string& jsonstr) {
  try {
    Dispatch(jsonstr);
  } catch (...) {
    // Never the text itself: a sign-in result holds a token.
    Log::CurrentException("An SDK message was dropped");
  }
}

void SDKCallBack::Dispatch(const std::string& jsonstr) {
  const engine::Data message = engine::Json::Parse(jsonstr);
  const engine::Data& type = message["callbackType"];
  const int code = static_cast<int>(message["code"].AsInteger());
  const std::string callbackType = type.IsNull() ? "" : type.AsString();
  Log::Info("SDK message {} with code {}", callbackType, code);
  if (type.IsNull()) return;

  // Code 4 gives an empty text whatever the data holds. A string is passed without its quotes, and
  // other data as JSON, so a bridge can parse an object sent either way.
  const std::string payload = code == static_cast<int>(ECallbackCode::CbCode_NoPayload) ? ""
                              : message["data"].IsString()                              ? message["data"].AsString()
                                                           : engine::Json::Write(message["data"]);
  SDKBase& bridge = SDKManager::Instance()->Bridge();
  // Other kinds end here, having only been logged.
  if (callbackType == "OnLoginDone") {
    bridge.CallbackOnLogin(code, {payload});
  } else if (callbackType == "OnLogoutDone") {
    bridge.CallbackOnLogout(code, {payload});
  }
}

}  // namespace vorda
