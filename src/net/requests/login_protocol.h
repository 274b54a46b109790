#pragma once

#include <optional>
#include <string>

#include "engine/object/action.h"
#include "engine/object/global.h"
#include "net/records/login_records.h"
#include "net/session/login_user_data.h"
#include "net/transport/request_codes.h"

namespace vorda {

/// The login request. Unlike the others it is not acknowledged: its record is held back until the session key is
/// agreed, and a push then completes it.
class LoginProtocol {
 public:
  /// Both prepare the login record and start the key exchange.
  static void SendPlatformLoginRPC(const std::string& accountPID, const std::string& account,
                                   const std::string& password, const std::string& payToken,
                                   PlatformEnum wakeupPlatform, const std::string& clientVersion,
                                   Action<> successCallback, Action<int16_t> failedCallback, bool reconnect);
  static void SendDeviceLoginRPC(const std::string& accountPID, const std::string& clientVersion,
                                 Action<> successCallback, Action<int16_t> failedCallback, bool reconnect);
  /// Sends the record that is being held, if any.
  static void SendLoginRPC();

  static void SuccessCallback();
  static void FailedCallback(int16_t errorCode);

  static void ReturnLoginUI();

  /// Called once when the login succeeds, or fails; each preparation sets both.
  static inline Action<> _successCallback = engine::FirstValue<_successCallback>();
  static inline Action<int16_t> _failedCallback = engine::FirstValue<_failedCallback>();
  /// The code under which the held record goes out: the account login's, which each preparation sets, or the debug
  /// login's where a script sets it. Under any other code it does not go out.
  static inline int16_t _loginType = ServerGWCmdsCodes::LOGIN_PLATFORM;
  /// The login record, held from its preparation until it is sent.
  static inline std::optional<Game::LoginTokenDataReq> _tokenLoginReq;
};

}  // namespace vorda
