/*
 * Prepares a platform or device login and holds it back until the session key is agreed. Both
 * senders start from the same client description, add their own account fields and pass the record
 * to StartKeyExchange, which stores it with the callbacks and sends only the key request.
 * SendLoginRPC later sends the held record, and SuccessCallback or FailedCallback ends the
 * attempt. All of this state is static, so a new preparation replaces the one before it.
 */
#include "net/requests/login_protocol.h"

#include "core/util/platform.h"
#include "engine/io/device.h"
#include "engine/object/global.h"
#include "engine/render/screen.h"
#include "net/ports.h"
#include "net/records/login_records.h"
#include "net/session/player_net_work.h"
#include "net/session/session_host.h"
#include "net/transport/request_codes.h"

namespace vorda {
namespace {

/// What both kinds of login say of the client and its device.
Game::LoginTokenDataReq DescribeClient(const std::string& accountPID, const std::string& version, bool reconnect) {
  // Account, Token, PayToken, DeviceID and StartPriv are left at the record's defaults for the
  // senders to fill. Designated initializers must keep the order in which the record declares its
  // fields.
  return {
      .AccPtID = accountPID,
      .DeviceType = engine::Device::OperatingSystem(),
      .Version = version,
      .Reconnect = reconnect,
      .ScreenWidth = Screen::Width(),
      .ScreenHeight = Screen::Height(),
      .DeviceModule = engine::Device::Model(),
      .Network = engine::Device::NetworkType(),
      .TelecomOper = engine::Device::Carrier(),
      .Channel = UtilForMacro::GetRegisterChannel(),
      .OSType = UtilForMacro::GetRuntimeOS(),
      .InstallChannel = UtilForMacro::GetInstallChannel(),
  };
}

void StartKeyExchange(Game::LoginTokenDataReq request, Action<> successCallback, Action<int16_t> failedCallback) {
  LoginProtocol::_tokenLoginReq = std::move(request);
  LoginProtocol::_successCallback = std::move(successCallback);
  LoginProtocol::_failedCallback = std::move(failedCallback);
  // Undoes a debug code set earlier, so a script has to set it after the preparation and before
  // SendLoginRPC.
  LoginProtocol::_loginType = ServerGWCmdsCodes::LOGIN_PLATFORM;
  const auto session = PlayerNetWork::Instance();
  // Goes last, so that whatever answers the key request finds the record, callbacks and code of
  // this attempt in place.
  session->SendRPC(ServerGWCmdsCodes::SESSION_KEY_REQ, session->CreateKeyExchange(), true);
}

}  // namespace

void LoginProtocol::SendPlatformLoginRPC(const std::string& accountPID, const std::string& account,
                                         const std::string& password, const std::string& payToken,
                                         PlatformEnum wakeupPlatform, const std::string& clientVersion,
                                         Action<> successCallback, Action<int16_t> failedCallback, bool reconnect) {
  Game::LoginTokenDataReq request = DescribeClient(accountPID, clientVersion, reconnect);
  request.Account = account;
  request.Token = password;
  request.PayToken = payToken;
  request.DeviceID = UtilForMacro::AdvertisingID();
  // True for the two platforms named here and false for every other value.
  request.StartPriv = wakeupPlatform == PlatformEnum::ZR || wakeupPlatform == PlatformEnum::Talvo;
  StartKeyExchange(std::move(request), std::move(successCallback), std::move(failedCallback));
}

void LoginProtocol::SendDeviceLoginRPC(const std::string& accountPID, const std::string& clientVersion,
                                       Action<> successCallback, Action<int16_t> failedCallback, bool reconnect) {
  Game::LoginTokenDataReq request = DescribeClient(accountPID, clientVersion, reconnect);
  request.DeviceID = engine::Device::UniqueIdentifier();
  if (std::optional<std::string> account = engine::Global<NetPorts>().storeAccountID()) {
    request.DeviceID = std::move(*account);
  }
  // Copied only after the store account has had its chance to replace the device's identifier, so
  // both fields hold the same value. Token and PayToken keep their defaults.
  request.Account = request.DeviceID;
  StartKeyExchange(std::move(request), std::move(successCallback), std::move(failedCallback));
}

void LoginProtocol::SendLoginRPC() {
  // Returns before the record is taken out, so under another code it stays held.
  if (_loginType != ServerGWCmdsCodes::LOGIN_PLATFORM && _loginType != ServerGWCmdsCodes::DEBUG_LOGIN) return;
  // Taking the record out empties the slot: a second call before the next preparation sends
  // nothing.
  if (const auto request = std::exchange(_tokenLoginReq, std::nullopt)) {
    PlayerNetWork::Instance()->SendRPC(_loginType, *request, true);
  }
}

// The callbacks are taken out before they run, so that one that starts a new login keeps the new login's own. The
// record stays held until it is sent.
void LoginProtocol::SuccessCallback() {
  _failedCallback = nullptr;
  std::exchange(_successCallback, nullptr)();
}

void LoginProtocol::FailedCallback(int16_t errorCode) {
  _successCallback = nullptr;
  std::exchange(_failedCallback, nullptr)(errorCode);
  // Refused before the request went out: the sign-in starts again.
  if (const auto& request = _tokenLoginReq; request && !request->Reconnect) {
    // A reconnect is left out, and so is a login whose record has already been sent, because the
    // slot is then empty.
    engine::Global<NetPorts>().restartSignIn();
  }
}

void LoginProtocol::ReturnLoginUI() { SessionHost::Current().ReturnToLogin(); }

}  // namespace vorda
