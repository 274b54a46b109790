// The arena, the rankings, the tower and the guard heroine.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/records/card_records.h"
#include "net/records/common_records.h"
#include "net/records/item_records.h"
#include "net/records/stage_records.h"
#include "net/records/wire_record.h"

namespace Game {

/// The start of an arena battle.
struct PvPStartData {
  int32_t BattleSeed = 0;

  WIRE_RECORD;
};

/// The end report of an arena battle.
struct PvPEndReq {
  int64_t TargetID = 0;  // the opponent's player id
  bool Result = false;   // the battle was won
  std::vector<StageCardData> CardData;
  BattleData Data;

  WIRE_RECORD;
};

/// The result of an arena battle.
struct PvPBattleResult {
  int64_t TargetID = 0;  // the opponent's player id
  bool Result = false;   // the battle was won
  std::vector<ItemData> Items;
  std::vector<int16_t> Wins;  // the five battles of the series: 0 not fought, 1 won, 2 lost
  int32_t AddScore = 0;
  int32_t NowScore = 0;  // the player's arena score after the battle

  WIRE_RECORD;
};

/// The series results of a player.
struct PlayerPvPWins {
  int64_t UID = 0;
  std::vector<int16_t> PvPWins;  // as in PvPBattleResult::Wins

  WIRE_RECORD;
};

/// One weapon of a ranking card.
struct PvPEquipData {
  int32_t EquipID = 0;
  int32_t EquipLevel = 0;

  WIRE_RECORD;
};

/// One card of a ranking entry.
struct PvPCardData {
  int32_t CardID = 0;
  int32_t CardLevel = 0;
  int32_t CardStar = 0;
  int32_t CardSkillID = 0;
  std::vector<SkillData> CardSkill;
  std::vector<PvPEquipData> CardEquip;
  std::vector<IntFloatPairWrap> ExtraProp;

  WIRE_RECORD;
};

/// One entry of a ranking list.
struct PvPPlayerDataWrap {
  int64_t UID = 0;
  std::string UserName;
  int32_t Level = 0;
  int32_t Score = 0;
  int32_t IconID = 0;
  int32_t IconBorderID = 0;
  int32_t LeaderID = 0;  // the CardID of the captain
  std::vector<int32_t> Lineup;
  std::vector<PvPCardData> Cards;
  bool StartPriv = false;
  int16_t ZRVipKind = 0;

  WIRE_RECORD;
};

/// A ranking list, the answer to the ranking request.
struct TopListWrap {
  int16_t Kind = 0;
  std::vector<PvPPlayerDataWrap> List;
  int32_t SelfRank = 0;

  WIRE_RECORD;
};

/// The ranking list of an event.
struct OpTopListWrap {
  int16_t Kind = 0;
  std::vector<PvPPlayerDataWrap> List;
  int32_t SelfRank = 0;
  int32_t ItemID = 0;
  int32_t SelfValue = 0;

  WIRE_RECORD;
};

/// A ranking entry with a list of values.
struct TopRankWrap {
  int64_t UID = 0;
  std::string Name;
  int32_t IconID = 0;
  std::vector<int32_t> Data;

  WIRE_RECORD;
};

/// The player's state in one tower.
struct TowerData {
  int32_t TowerLevel = 0;
  int32_t CurPos = 0;
  std::vector<int32_t> Cards;  // owned card ids of the tower lineup
  StageProgress Data;
  ItemDataList TotalItems;
  int32_t State = 0;

  WIRE_RECORD;
};

struct TowerDataList {
  std::vector<TowerData> Data;

  WIRE_RECORD;
};

/// The guard heroine and her timed award.
struct GuardData {
  int32_t GuardID = 0;
  int64_t LastGuardAwardTime = 0;
  int32_t AddFavor = 0;
  bool IsFavorMax = false;

  WIRE_RECORD;
};

}  // namespace Game
