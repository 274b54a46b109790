/*
 * Joins the login flow to the platform's native account SDK in both directions. Outward, login,
 * logout and role reports become static Java calls through VelkGameSdk::Call, from which no result
 * is read. Inward, the listener receives JSON texts, finds their kind in a table and runs the
 * matching handler. Login and init results go on to the active bridge, where a whole login result
 * fills the player's login data and raises an event; several other kinds are only shown as toasts.
 * InitSDK has to come first, since it attaches the listener and starts the SDK.
 */
#include "platform/sdk/bridges/tarnquil_sdk_manager.h"

#include <functional>

#include "core/deployment/platform_settings.h"
#include "core/events/world_event.h"
#include "engine/object/global.h"
#include "engine/scene/frame.h"
#include "net/session/player_net_work.h"

namespace vorda {
namespace {

namespace NativeBridge = engine::NativeBridge;
using engine::Data;

const PlatformSettings& Settings() { return PlatformSettings::Instance(); }

// Needs a living manager. Results go to whichever bridge is active there, which the listener does
// not check.
SDKBase& ActiveBridge() { return SDKManager::Instance()->Bridge(); }

/// The data's text, whatever its kind: a string gives its characters.
std::string TextOf(const Data& data) { return data.IsString() ? data.AsString() : engine::Json::Write(data); }

/// The data as a text, which only a string is.
std::string AsText(const Data& data) {
  // The throw ends in the catch of OnVelkGameSdkCallback, so a handler that needs a text is
  // abandoned at this point.
  if (!data.IsString()) throw engine::DataError("An SDK message's data is not a text.");
  return data.AsString();
}

// For example, "OnLoginCallbackError", 300 and "busy" give "OnLoginCallbackError  code: 300
// message: +busy".
std::string Failure(std::string_view handler, int code, const std::string& message) {
  return fmt::format("{}  code: {} message: +{}", handler, code, message);
}

using Handler = void (VelkCallbackListener::*)(int, const Data&);

// The keys have to equal the "callbackType" texts that the native side sends. Calls through these
// member pointers still reach overrides of the virtual handlers, such as OnInitCallback and
// OnExitCallback.
struct Handlers {
  std::map<std::string, Handler, std::less<>> byKind = {
      {"Login", &VelkCallbackListener::OnLoginCallback},
      {"IsLogin", &VelkCallbackListener::OnIsLoginCallback},
      {"Logout", &VelkCallbackListener::OnLogoutCallback},
      {"GetUserInfo", &VelkCallbackListener::OnGetUserInfoCallback},
      {"Register", &VelkCallbackListener::OnRegisterCallback},
      {"Init", &VelkCallbackListener::OnInitCallback},
      {"AccountInvalid", &VelkCallbackListener::OnAccountInvalidCallback},
      {"IsRealNameAuth", &VelkCallbackListener::OnIsRealNameAuthCallback},
      {"Exit", &VelkCallbackListener::OnExitCallback},
  };
};

}  // namespace

// The bridge

bool TarnquilSDKManager::InitSDK(Handle<GameObject> gameObj) {
  // The login panel gets ready again after every return to login: a second listener would handle every message
  // twice, and sign in twice.
  if (!gameObj->GetComponent<VelkCallbackListener>()) gameObj->AddComponent<VelkCallbackListener>();
  // The listener is attached before this call, so the answer to it finds a receiver.
  VelkGameSdk::init(false, Settings().merchant_id, Settings().app_id, Settings().server_id, Settings().app_key);
  // True says only that the call was made; the SDK's own verdict arrives later as an "Init"
  // message.
  return true;
}

void TarnquilSDKManager::PardoAgentInitWithAppId() {}

void TarnquilSDKManager::Register() { VelkGameSdk::registerAccount(); }

// Only starts the sign-in. Its outcome comes back as a "Login" message and reaches
// CallbackOnLogin.
void TarnquilSDKManager::Login(ESDKLoginType) { VelkGameSdk::login(); }

void TarnquilSDKManager::SubmitUserData(const std::string& json) {
  const Data role = engine::Json::Parse(json);
  // The server's id and name come from the build's settings; only the role is taken from the JSON.
  VelkGameSdk::notifyZone(Settings().server_id, Settings().server_name, role["role_id"].AsString(),
                          role["role_name"].AsString());
}

void TarnquilSDKManager::CreateRole(const std::string& roleId, const std::string& roleName) {
  // The order turns round here: the bridge takes the id first, the SDK the name. Both are strings,
  // so the compiler would not notice a swap.
  VelkGameSdk::createRole(roleName, roleId);
}

void TarnquilSDKManager::Logout(ESDKLoginType) { VelkGameSdk::logout(); }

void TarnquilSDKManager::CallbackOnInit(int, const SdkParams&) {}

void TarnquilSDKManager::CallbackOnLogin(int code, const SdkParams& para) {
  // The base feeds the login throttle first, and only -1 counts as a failure there. It ignores the
  // texts, so none are passed.
  SDKBase::CallbackOnLogin(code, {});
  if (code != kSuccess) return;
  // A result that is not whole signs nobody in; the counters stand reset all the same.
  const std::optional<Data> result = engine::Json::TryParse(para.empty() ? "" : para.front());
  // All four members are checked before anything is written, so the login data is never left half
  // filled. A result without "access_token", for instance, returns on the last round with the old
  // data untouched.
  for (const char* member : {"username", "uid", "nickname", "access_token"}) {
    if (!result || !(*result)[member].IsString()) return;
  }
  const std::string uid = (*result)["uid"].AsString();
  LoginUserData& login = PlayerNetWork::Instance()->UserData();
  // The account is known by its uid. The members "username" and "nickname" must be present as
  // texts, but are not stored.
  login.username = uid;
  login.AccessToken = (*result)["access_token"].AsString();
  login.SetAccountPID(kAccountPID);
  login.logintype = LoginType::User;
  // Raised only after the login data is complete, because whoever handles the event may read it.
  WorldEvent::Dispatcher("3rd_party_sdk_login");
  VelkGameSdk::dCInit(Settings().merchant_id, Settings().app_id, Settings().server_id, uid);
}

// The code and the texts play no part: the event goes out for any result.
void TarnquilSDKManager::CallbackOnLogout(int, const SdkParams&) { WorldEvent::Dispatcher("3rd_party_sdk_logout"); }

// The native SDK

void VelkGameSdk::Call(std::string_view method, const NativeBridge::Args& args) {
  // The single way to the Java class. Methods are found by name at run time and arguments go by
  // position, so names and order must match the Java side.
  NativeBridge::CallStatic(SDK_JAVA_CLASS, method, args);
}

void VelkGameSdk::init(bool debug, const std::string& merchantId, const std::string& appId, const std::string& serverId,
                       const std::string& appKey) {
  Call("init", {debug, merchantId, appId, serverId, appKey});
}

// The Java method is called "register", which is a reserved word in C++, hence the different name
// here.
void VelkGameSdk::registerAccount() { Call("register"); }

void VelkGameSdk::login() { Call("login"); }

void VelkGameSdk::logout() { Call("logout"); }

void VelkGameSdk::notifyZone(const std::string& serverId, const std::string& serverName, const std::string& roleId,
                             const std::string& roleName) {
  Call("notifyZone", {serverId, serverName, roleId, roleName});
}

void VelkGameSdk::createRole(const std::string& roleName, const std::string& roleId) {
  Call("createRole", {roleName, roleId});
}

void VelkGameSdk::dCInit(const std::string& merchantId, const std::string& appId, const std::string& serverId,
                         const std::string& uid) {
  Call("dCInit", {merchantId, appId, serverId, uid});
}

void VelkGameSdk::showToast(const std::string& content) { Call("showToast", {content}); }

void VelkGameSdk::checkLogin() { Call("checkLogin"); }

void VelkGameSdk::isRealNameAuth() { Call("isRealNameAuth"); }

void VelkGameSdk::getUserInfo() { Call("getUserInfo"); }

// The listener

void VelkCallbackListener::OnVelkGameSdkCallback(const std::string& text) {
  // Comes before any check, so an override also sees texts that are malformed or of an unknown
  // kind.
  OnDiagnostic(text);
  const std::optional<Data> message = engine::Json::TryParse(text);
  // Texts that are not JSON, or whose top level is not a map, are dropped without a trace, as are
  // messages with no "data" member.
  if (!message || !message->IsMap()) return;
  const Data* data = message->Find("data");
  if (!data) return;
  // A kind, code or data of the wrong form is not handled further, and nothing is shown.
  try {
    const Data& kind = (*message)["callbackType"];
    const int code = static_cast<int>((*message)["code"].AsInteger());
    if (kind.IsNull()) return;
    // One table is shared by all listeners, since it holds member pointers and no state of its
    // own.
    const auto& handlers = engine::Global<Handlers>().byKind;
    const auto handler = handlers.find(kind.AsString());
    // A kind that is not in the table is ignored, so a new native message needs an entry there
    // before it has any effect.
    if (handler == handlers.end()) return;
    (this->*handler->second)(code, *data);
  } catch (const engine::DataError&) {
  }
}

void VelkCallbackListener::OnLoginCallback(int code, const Data& data) {
  if (code == StatusCode_Success) {
    // The data is converted before the bridge is entered. If it is not a text, the throw leaves
    // both the throttle and the login data as they were.
    ActiveBridge().CallbackOnLogin(StatusCode_Success, {AsText(data)});
    return;
  }
  // The SDK's own failure code is replaced by -1, the only one that the throttle counts. Passed on
  // as it is, a 200 would be taken for a success and reset the failure count. The toast still
  // shows the original code.
  ActiveBridge().CallbackOnLogin(SDKBase::kLoginFailed, {});
  VelkGameSdk::showToast(Failure("OnLoginCallbackError", code, TextOf(data)));
}

void VelkCallbackListener::OnIsLoginCallback(int code, const Data& data) {
  if (code == StatusCode_Success) {
    static_cast<void>(data.AsBool());
    ActiveBridge().CallbackOnLogout(code, {AsText(data)});
    return;
  }
  VelkGameSdk::showToast(Failure("OnIsLoginCallbackError", code, AsText(data)));
  ActiveBridge().CallbackOnLogout(code, {AsText(data)});
}

void VelkCallbackListener::OnLogoutCallback(int code, const Data& data) {
  VelkGameSdk::showToast(code == StatusCode_Success ? "OnLogoutCallbackSuccess  logout: " + TextOf(data)
                                                    : Failure("OnLogoutCallbackError", code, TextOf(data)));
}

void VelkCallbackListener::OnGetUserInfoCallback(int code, const Data& data) {
  if (code != StatusCode_Success) {
    VelkGameSdk::showToast(Failure("OnGetUserInfoCallbackError", code, TextOf(data)));
    return;
  }
  // Shown to the player only; nothing from the user's record is kept.
  VelkGameSdk::showToast(
      fmt::format("OnGetUserInfoCallbackSuccess  username: {} lastLoginTime: {} avatar: {} s_avatar:{}",
                  data["username"].AsString(), data["lastLoginTime"].AsString(), data["avatar"].AsString(),
                  data["s_avatar"].AsString()));
}

// Registering does not sign the player in here: the outcome is shown, and the bridge is not
// called.
void VelkCallbackListener::OnRegisterCallback(int code, const Data& data) {
  VelkGameSdk::showToast(code == StatusCode_Success ? "OnRegisterCallbackSuccess  result: " + TextOf(data)
                                                    : Failure("OnRegisterCallbackError", code, TextOf(data)));
}

void VelkCallbackListener::OnInitCallback(int code, const Data& data) {
  // The bridge hears of either outcome, while the player sees a toast only for a failure.
  ActiveBridge().CallbackOnInit(code, {AsText(data)});
  if (code != StatusCode_Success) VelkGameSdk::showToast(Failure("OnInitCallbackError", code, TextOf(data)));
}

void VelkCallbackListener::OnAccountInvalidCallback(int code, const Data& data) {
  // Any other code is passed over in silence.
  if (code == StatusCode_Success) VelkGameSdk::showToast("OnAccountInvalidCallbackSuccess " + TextOf(data));
}

void VelkCallbackListener::OnIsRealNameAuthCallback(int code, const Data& data) {
  // The kind of data depends on the code: a success carries a boolean, a failure a text.
  if (code == StatusCode_Success) {
    VelkGameSdk::showToast(std::string("OnIsRealNameAuthCallback  isRealName: ") + (data.AsBool() ? "True" : "False"));
  } else {
    VelkGameSdk::showToast(Failure("OnIsRealNameAuthCallback", code, AsText(data)));
  }
}

void VelkCallbackListener::OnExitCallback(int, const Data& data) {
  // The code is ignored. The text is read before the quit is requested, so data of another kind
  // throws here and the game keeps running.
  VelkGameSdk::showToast(AsText(data));
  engine::Frame::RequestQuit();
}

void VelkCallbackListener::OnDiagnostic(const std::string&) {}

}  // namespace vorda
