#pragma once

#include <string>

#include "engine/object/action.h"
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

  /// The code under which the held record goes out: the account login's, which each preparation sets, or the debug
  /// login's where a script sets it. Under any other code it does not go out.
  static inline int16_t _loginType = ServerGWCmdsCodes::LOGIN_PLATFORM;
};

}  // namespace vorda
