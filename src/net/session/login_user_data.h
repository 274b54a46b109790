#pragma once

#include <optional>
#include <string>
#include <utility>

#include "net/session/server_info.h"

namespace vorda {

enum class LoginType { Device, User };

/// The messenger platform that an account belongs to, or that launched the game.
enum class PlatformEnum { None, ZR, Talvo, YorvaneGuest };

/// Who is logging in, and where. The login screens fill it in.
class LoginUserData {
 public:
  /// The account-platform id. One that was never given becomes the deployment's default when first asked for.
  const std::string& AccountPID();
  /// Also sets `_platform`.
  void SetAccountPID(std::string value);

  /// "user@platform".
  std::string AccountInfo();
  std::string GetGatewayURL();

  LoginType logintype = LoginType::User;
  std::string username;
  std::string AccessToken;
  std::string PayToken;
  /// The area, the server region, in which the player chooses a server.
  const std::string& AreaId() const { return _areaId; }
  void SetAreaId(std::string value) { _areaId = std::move(value); }
  /// The messenger platform of the account, which SetAccountPID sets too.
  PlatformEnum Platform() const { return _platform; }
  void SetPlatform(PlatformEnum value) { _platform = value; }
  /// The messenger platform that launched the game.
  PlatformEnum WakeupPlatform() const { return _wakePlatform; }
  void SetWakeupPlatform(PlatformEnum value) { _wakePlatform = value; }
  /// This login follows a lost connection.
  bool IsReconnect() const { return isrec; }
  void SetIsReconnect(bool value) { isrec = value; }

  /// The messenger platform of the account.
  PlatformEnum _platform = PlatformEnum::None;

  /// The chosen game server.
  std::optional<ServerInfo> serverInfo;

 private:
  std::string pid;
  PlatformEnum _wakePlatform = PlatformEnum::None;
  bool isrec = false;
  std::string _areaId;
};

}  // namespace vorda
