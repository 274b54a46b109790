// Small records shared by many messages.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/records/enums.h"
#include "net/records/wire_record.h"

namespace Game {

struct IntPairWrap {
  int32_t Key = 0;
  int32_t Value = 0;

  WIRE_RECORD;
};

/// An attribute id and its value.
struct IntFloatPairWrap {
  int32_t Key = 0;
  float Value = 0;

  WIRE_RECORD;
};

struct StringKVWrap {
  std::string Key;
  std::string Value;

  WIRE_RECORD;
};

struct StringKVArrWrap {
  std::vector<StringKVWrap> StringMap;

  WIRE_RECORD;
};

struct LongArray {
  std::vector<int64_t> Data;

  WIRE_RECORD;
};

/// A message from the server to the player.
struct UserMsgData {
  int64_t MsgId = 0;
  std::string Msg;  // a localisation key

  WIRE_RECORD;
};

/// An attribution event that the server asks the client to report.
struct AFEventWrap {
  std::string Event;
  StringKVArrWrap Data;

  WIRE_RECORD;
};

/// A reminder notice, left to scripts.
struct FCMRemindWrap {
  int32_t Type = 0;
  std::string Title;
  std::string Msg;
  std::string TraceID;
  std::string JsonStr;
  int64_t BeginTime = 0;
  int64_t EndTime = 0;
  int32_t Modal = 0;
  int32_t Source = 0;
  std::string Serial;

  WIRE_RECORD;
};

/// One statistics log entry.
struct StatLogData {
  StatLogEvent EventID{};
  std::vector<std::string> Param;

  WIRE_RECORD;
};

}  // namespace Game
