// Gacha draws, counters and history.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Game {

/// Draw from a gacha.
struct LotteryDrawData {
  int32_t LotteryID = 0;
  bool Discount = false;
  bool Free = false;
};

/// One drawn item.
struct LotteryData {
  int32_t ItemID = 0;
  int32_t ItemUID = 0;
  int32_t Count = 0;
  bool NewFlag = false;
  bool OpenHonjinFlag = false;
};

/// The items of one draw.
struct LotteryDataList {
  std::vector<LotteryData> LotteryDatas;
};

/// The draw counters of one gacha.
struct Lottery {
  int32_t LotteryID = 0;
  int32_t FreeNum = 0;
  int32_t DiscountNum = 0;
};

struct LotteryList {
  std::vector<Lottery> Lotterys;
};

/// One history entry.
struct LotteryRecordData {
  int32_t ItemID = 0;
  std::string UserName;  // the name of the player who drew it
  int64_t Time = 0;
};

/// A gacha's draw history.
struct LotteryRecordListData {
  int32_t Id = 0;
  std::vector<LotteryRecordData> Records;
};

/// One pick-a-card gacha.
struct LotteryChoose {
  int32_t LotteryID = 0;
  int32_t Progress = 0;
  int32_t State = 0;
  LotteryDataList Lotterys;  // the items offered or drawn
};

struct LotteryChooseList {
  std::vector<LotteryChoose> Lotterys;
};

/// Report the progress of a pick-a-card gacha.
struct LotteryChooseReport {
  int32_t LotteryID = 0;
  int32_t Progress = 0;
  int32_t State = 0;
};

/// Pick in a pick-a-card gacha.
struct LotteryChooseSelect {
  int32_t LotteryID = 0;
};

/// One card of a gacha group.
struct LotteryGroupCard {
  int32_t CardID = 0;
  bool Flag = false;
  int32_t AddRatio = 0;
};

/// One gacha group.
struct LotteryGroup {
  int32_t GroupID = 0;
  int32_t DrawNum = 0;
  bool GuarranteedFlag = false;
  std::vector<LotteryGroupCard> Cards;
};

struct LotteryGroupList {
  std::vector<LotteryGroup> Lotterys;
};

}  // namespace Game
