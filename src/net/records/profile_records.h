// The player's profile and caps, and other players' profiles.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/records/wanted_records.h"
#include "net/records/wire_record.h"

namespace Game {

/// Functions that are open, have just been unlocked or are closed, as the carrying message says.
struct OpenFunctionList {
  std::vector<int16_t> FunctionID;

  WIRE_RECORD;
};

/// The player's caps.
struct LimitData {
  int32_t MaxStamina = 0;
  int32_t MaxSakura = 0;
  int32_t MaxPvP = 0;
  int32_t MaxHang = 0;
  int32_t MaxDojo = 0;
  int32_t MaxHonjinFollow = 0;  // how many heroines may follow the player in the home base
  int32_t MaxInvite = 0;
  int32_t MaxAssist = 0;
  int32_t AssistExtraExp = 0;  // extra experience of an assist, in hundredths
  int32_t MaxExpPool = 0;
  int32_t MaxTokoyoStamina = 0;
  int32_t MaxHangTime = 0;  // longest spa stay, in seconds
  int32_t HumanFavorRatio = 0;
  int32_t GhostFavorRatio = 0;
  int32_t DevilFavorRatio = 0;
  int32_t RareHumanFavorRatio = 0;
  int32_t MaxServant = 0;
  int32_t MaxOfflineActivity = 0;
  int32_t MaxTanuki = 0;
  int32_t MaxGaiden = 0;
  int32_t MaxOllaRefreshCnt = 0;

  WIRE_RECORD;
};

/// Another player's short profile.
struct PlayerBaseInfoData {
  int64_t UID = 0;
  std::string UserName;
  int32_t Level = 0;
  int32_t IconID = 0;
  int32_t IconBorder = 0;
  std::string Sign;
  int64_t LastLogoutTime = 0;  // 0 while the player is online
  bool StartPriv = false;
  int32_t ZRVIPKind = 0;  // 0 none, 1 VIP, 2 super VIP

  WIRE_RECORD;
};

/// An update of the player's brief profile values.
struct PlayerBriefData {
  int32_t Level = 0;
  int32_t IconID = 0;
  int32_t IconBorder = 0;
  int32_t GuardID = 0;
  int64_t PvPRefreshTime = 0;
  Game::MufuStateData MufuStateData;
  int32_t TotalHangTimes = 0;
  int32_t TotalGaidens = 0;
  int32_t FoodChapterTimes = 0;
  int32_t EquipSoulGoldReduce = 0;  // in ten-thousandths
  int32_t OllaDailyRefreshCnt = 0;
  int32_t EnhanceGoldReduce = 0;  // in ten-thousandths
  int32_t PvPRankReward = 0;
  int64_t NewbieTaskEndTime = 0;

  WIRE_RECORD;
};

/// The player's own statistics.
struct PlayerStatisticsData {
  int32_t HighestScore = 0;
  int32_t HighestRank = 0;
  int32_t HighestTop = 0;
  int32_t TotalCard = 0;
  int32_t DistinctCard = 0;
  int32_t TotalPve = 0;
  int32_t TotalPvp = 0;
  int32_t TotalEvent = 0;
  int32_t TotalInvite = 0;

  WIRE_RECORD;
};

/// Another player's profile.
struct PlayerInfoData {
  int64_t UID = 0;
  std::string UserName;
  int32_t Level = 0;
  int32_t IconID = 0;
  int32_t IconBorder = 0;
  std::string Sign;
  int64_t LastLogoutTime = 0;
  int32_t GuardID = 0;
  int32_t HighestRank = 0;
  int32_t TotalCard = 0;
  int32_t DistinctCard = 0;
  int32_t TotalPve = 0;
  int32_t TotalPvp = 0;
  int32_t TotalEvent = 0;
  int32_t TotalInvite = 0;
  bool StartPriv = false;
  int32_t ZRVIPKind = 0;

  WIRE_RECORD;
};

/// A shorter form of another player's profile.
struct PlayerShowData {
  int64_t UID = 0;
  std::string UserName;
  int32_t Level = 0;
  int32_t IconID = 0;
  int32_t IconBorder = 0;
  std::string Sign;
  int32_t GuardID = 0;
  int32_t HighestRank = 0;
  int32_t TotalCard = 0;
  int32_t DistinctCard = 0;
  int32_t TotalPve = 0;
  int32_t TotalPvp = 0;
  int32_t TotalEvent = 0;
  int32_t TotalInvite = 0;

  WIRE_RECORD;
};

struct PlayerInfoListData {
  std::vector<PlayerInfoData> PlayerInfos;

  WIRE_RECORD;
};

}  // namespace Game
