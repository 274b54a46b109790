// Gacha draws, counters and history.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/records/wire_record.h"

namespace Game {

/// Draw from a gacha.
struct LotteryDrawData {
  int32_t LotteryID = 0;
  bool Discount = false;
  bool Free = false;

  WIRE_RECORD;
};

/// One drawn item.
struct LotteryData {
  int32_t ItemID = 0;
  int32_t ItemUID = 0;
  int32_t Count = 0;
  bool NewFlag = false;
  bool OpenHonjinFlag = false;

  WIRE_RECORD;
};

/// The items of one draw.
struct LotteryDataList {
  std::vector<LotteryData> LotteryDatas;

  WIRE_RECORD;
};

/// The draw counters of one gacha.
struct Lottery {
  int32_t LotteryID = 0;
  int32_t FreeNum = 0;
  int32_t DiscountNum = 0;

  WIRE_RECORD;
};

struct LotteryList {
  std::vector<Lottery> Lotterys;

  WIRE_RECORD;
};

/// One history entry.
struct LotteryRecordData {
  int32_t ItemID = 0;
  std::string UserName;  // the name of the player who drew it
  int64_t Time = 0;

  WIRE_RECORD;
};

/// A gacha's draw history.
struct LotteryRecordListData {
  int32_t Id = 0;
  std::vector<LotteryRecordData> Records;

  WIRE_RECORD;
};

/// One pick-a-card gacha.
struct LotteryChoose {
  int32_t LotteryID = 0;
  int32_t Progress = 0;
  int32_t State = 0;
  LotteryDataList Lotterys;  // the items offered or drawn

  WIRE_RECORD;
};

struct LotteryChooseList {
  std::vector<LotteryChoose> Lotterys;

  WIRE_RECORD;
};

/// Report the progress of a pick-a-card gacha.
struct LotteryChooseReport {
  int32_t LotteryID = 0;
  int32_t Progress = 0;
  int32_t State = 0;

  WIRE_RECORD;
};

/// Pick in a pick-a-card gacha.
struct LotteryChooseSelect {
  int32_t LotteryID = 0;

  WIRE_RECORD;
};

/// One card of a gacha group.
struct LotteryGroupCard {
  int32_t CardID = 0;
  bool Flag = false;
  int32_t AddRatio = 0;

  WIRE_RECORD;
};

/// One gacha group.
struct LotteryGroup {
  int32_t GroupID = 0;
  int32_t DrawNum = 0;
  bool GuarranteedFlag = false;
  std::vector<LotteryGroupCard> Cards;

  WIRE_RECORD;
};

struct LotteryGroupList {
  std::vector<LotteryGroup> Lotterys;

  WIRE_RECORD;
};

}  // namespace Game
