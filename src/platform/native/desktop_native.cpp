#include "platform/native/desktop_native.h"

#include <fmt/format.h>

#include "core/deployment/platform_settings.h"
#include "core/util/digests.h"
#include "engine/io/credential_store.h"
#include "engine/io/crypto.h"
#include "engine/io/device.h"
#include "engine/io/encoding.h"
#include "engine/io/json.h"
#include "engine/native/native_bridge.h"
#include "engine/object/log.h"
#include "platform/native/native_classes.h"

namespace vorda::DesktopNative {
namespace {

namespace NativeBridge = engine::NativeBridge;
using NativeBridge::Args;
using NativeBridge::Value;

constexpr int64_t kPlatformSdkSuccess = 10010;
/// The desktop account's token, among the profile's credentials.
constexpr char kTokenName[] = "DesktopAccountToken";
constexpr size_t kTokenBytes = 16;

/// The sign-in results go to the SDK's receiver, as the device's activity sends them.
void AnswerSdk(std::string_view callbackType, const engine::Data& data) {
  engine::Data message;
  message.Edit("callbackType") = std::string(callbackType);
  message.Edit("code") = int64_t{0};
  message.Edit("data") = data;
  NativeBridge::SendMessage(PlatformSettings::Instance().sdkReceiverName, "OnSdkMsgCallback",
                            engine::Json::Write(message));
}

/// What earlier versions signed in with: anyone on this machine can work it out from the machine's id and the
/// profile's folder.
std::string MachineToken() {
  return MD5HashGenerator::GenerateKeyFromString("google-token:" + engine::Device::MachineIdentifier());
}

/// The profile's own token, made when it has none. A profile that cannot keep one signs in with none, and is refused.
std::string OwnToken() {
  if (std::optional<std::string> token = engine::CredentialStore::Read(kTokenName)) return *token;
  std::string token = NewAccountToken();
  try {
    KeepAccountToken(token);
  } catch (const engine::IoError& error) {
    Log::Error("The desktop account cannot keep its token: {}", error.what());
    return {};
  }
  return token;
}

/// The desktop's one account is this machine's profile. Its name is no secret, and is logged.
engine::Data DesktopAccount(const std::string& token) {
  engine::Data account;
  account.Edit("uid") = "desktop-" + engine::Device::MachineIdentifier().substr(0, 12);
  account.Edit("access_token") = token;
  return account;
}

void InstallSignInActivity() {
  NativeBridge::Install(NativeClasses::kGamePlayer, NativeClasses::kCurrentActivity,
                        [](const Args&) -> Value { return std::string(kActivity); });
  NativeBridge::Install(kActivity, "InitSDK", [](const Args&) -> Value { return {}; });
  NativeBridge::Install(kActivity, "DoLogin", [](const Args&) -> Value {
    // Until the account server has seen this profile, its account may still be linked to the token of earlier versions.
    AnswerSdk("OnLoginDone", DesktopAccount(engine::CredentialStore::Read(kTokenName).value_or(MachineToken())));
    return {};
  });
  NativeBridge::Install(kActivity, "DoLoginOut", [](const Args&) -> Value {
    AnswerSdk("OnLogoutDone", std::string("signed out"));
    return {};
  });
}

/// The regional publisher's landing view signs the desktop's account in at once.
void InstallPublisherActivity() {
  NativeBridge::Install(NativeClasses::kHarlActivity, "PelmOpenLanding", [](const Args&) -> Value {
    const engine::Data account = DesktopAccount(OwnToken());
    engine::Data result;
    result.Edit("info").Edit("account") = account["uid"];
    result.Edit("session") = account["access_token"];
    NativeBridge::SendMessage(PlatformSettings::Instance().pelmReceiverName, "OnLoginAccount",
                              engine::Json::Write(result));
    return {};
  });
  for (const char* method : {"PelmOpenLogin", "PelmShowShortCut", "PelmCloseView"}) {
    NativeBridge::Install(NativeClasses::kHarlActivity, method, [](const Args&) -> Value { return {}; });
  }
  NativeBridge::Install(NativeClasses::kHarlActivity, "PelmLogout", [](const Args&) -> Value {
    NativeBridge::SendMessage(PlatformSettings::Instance().pelmReceiverName, "OnLogout", "");
    return {};
  });
}

/// The publishing platform's SDK answers as it would for the desktop's account.
void AnswerPlatformSdk(std::string_view kind, const engine::Data& data) {
  engine::Data message;
  message.Edit("callbackType") = std::string(kind);
  message.Edit("code") = int64_t{kPlatformSdkSuccess};
  message.Edit("data") = data;
  NativeBridge::SendMessage(PlatformSettings::Instance().sdkReceiverName, "OnVelkGameSdkCallback",
                            engine::Json::Write(message));
}

void InstallPlatformSdk() {
  NativeBridge::Install(NativeClasses::kVelkGameSdk, "init", [](const Args&) -> Value {
    AnswerPlatformSdk("Init", std::string("ready"));
    return {};
  });
  NativeBridge::Install(NativeClasses::kVelkGameSdk, "login", [](const Args&) -> Value {
    engine::Data result = DesktopAccount(OwnToken());
    const engine::Data uid = result["uid"];
    result.Edit("username") = uid;
    result.Edit("nickname") = std::string("Desktop");
    AnswerPlatformSdk("Login", engine::Json::Write(result));
    return {};
  });
  NativeBridge::Install(NativeClasses::kVelkGameSdk, "logout", [](const Args&) -> Value {
    AnswerPlatformSdk("Logout", std::string("yes"));
    return {};
  });
  for (const char* method :
       {"register", "notifyZone", "createRole", "dCInit", "showToast", "checkLogin", "isRealNameAuth", "getUserInfo"}) {
    NativeBridge::Install(NativeClasses::kVelkGameSdk, method, [](const Args&) -> Value { return {}; });
  }
}

void InstallUtilities() {
  NativeBridge::Install(NativeClasses::kQuarbelUtils, "getCarrier",
                        [](const Args&) -> Value { return engine::Device::Carrier(); });
  NativeBridge::Install(NativeClasses::kQuarbelUtils, "getNetworkType",
                        [](const Args&) -> Value { return engine::Device::NetworkType(); });
  NativeBridge::Install(NativeClasses::kQuarbelUtils, "GetFreeDiskSpace",
                        [](const Args&) -> Value { return engine::Device::FreeDiskMegabytes(); });
  // A desktop asks for no permission: it is granted at once.
  NativeBridge::Install(NativeClasses::kQuarbelUtils, "PermissionTips", [](const Args&) -> Value { return true; });
  // Packages are not installed here.
  NativeBridge::Install(NativeClasses::kQuarbelUtils, "installAPK", [](const Args&) -> Value { return int64_t{-1}; });
  NativeBridge::Install(NativeClasses::kCrashFix, "TryFix", [](const Args&) -> Value { return true; });
}

/// Services that take what they are told and answer nothing: the calls are kept, for tests to read.
void InstallSilentServices() {
  const auto accept = [](const Args&) -> Value { return {}; };
  for (const char* method : {"SetDevKey", "SetCurrencyCode", "SetAppId", "Init", "SetCustomerUserId", "TrackEvent"}) {
    NativeBridge::Install(NativeClasses::kAttribution, method, accept);
  }
  for (const char* method : {"SetDebug", "Init", "EnableExceptionHandler", "SetUserId"}) {
    NativeBridge::Install(NativeClasses::kCrashReporter, method, accept);
  }
  for (const char* method : {"Schedule", "ScheduleRepeating", "Cancel", "ClearShowingNotifications"}) {
    NativeBridge::Install(NativeClasses::kNotifications, method, accept);
  }
}

}  // namespace

bool SignsInWithMachineToken() { return !engine::CredentialStore::Read(kTokenName); }

std::string NewAccountToken() { return engine::Encoding::ToHex(engine::Crypto::RandomBytes(kTokenBytes)); }

void KeepAccountToken(const std::string& token) { engine::CredentialStore::Write(kTokenName, token); }

void Install() {
  InstallSignInActivity();
  InstallPublisherActivity();
  InstallPlatformSdk();
  InstallUtilities();
  InstallSilentServices();
}

}  // namespace vorda::DesktopNative
