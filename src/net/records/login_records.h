// The login exchange and the version checks around it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/records/wire_record.h"

namespace Game {

/// The argument of LOGIN_PLATFORM, for both the device and the account login.
struct LoginTokenDataReq {
  std::string AccPtID;     // the account-platform id
  std::string Account;     // the user name, or the device id of a device login
  std::string DeviceType;  // the operating system
  std::string PartnerID;
  std::string Version;
  bool Reconnect = false;
  std::string Token;  // the access token of the account service
  std::string Extension;
  int32_t ScreenWidth = 0;
  int32_t ScreenHeight = 0;
  std::string DeviceModule;  // the device model
  std::string DeviceID;
  int32_t GraphicAPILevel = 0;
  int32_t BuildNum = 0;
  std::string Network;
  std::string TelecomOper;
  std::string Channel;
  int16_t OSType = 0;
  std::string PayToken;
  std::string InstallChannel;
  bool StartPriv = false;  // launched from a messenger platform
  std::string PF;
  std::string PFValue;

  WIRE_RECORD;
};

/// The argument of LOGIN_GUEST.
struct LoginGuestDataReq {
  std::string DeviceID;
  std::string DeviceType;
  std::string Version;
  int32_t ScreenWidth = 0;
  int32_t ScreenHeight = 0;
  std::string DeviceModule;
  int32_t GraphicAPILevel = 0;
  bool Reconnect = false;
  int32_t BuildNum = 0;
  std::string PayToken;

  WIRE_RECORD;
};

/// Extra login data.
struct LoginExtend {
  std::string IP;
  std::string ClientAcc;

  WIRE_RECORD;
};

/// Pushed while the server holds the login in a queue.
struct LoginQueueData {
  int32_t Seq = 0;  // the player's position in the login queue

  WIRE_RECORD;
};

struct VersionData {
  std::vector<int32_t> Version;

  WIRE_RECORD;
};

/// One design table and its check value.
struct MDCheckData {
  std::string Name;
  std::string Value;

  WIRE_RECORD;
};

struct MDCheckDataList {
  std::vector<MDCheckData> Datas;

  WIRE_RECORD;
};

/// The design tables whose local copy differs from the server's.
struct MDResultData {
  std::vector<std::string> Name;

  WIRE_RECORD;
};

}  // namespace Game
