// The spa, where a stay is a "hang" and a shower gel a "dove", and the dojo.
#pragma once

#include <cstdint>
#include <vector>

#include "net/records/enums.h"
#include "net/records/wire_record.h"

namespace Game {

/// One spa slot.
struct HangData {
  int32_t HeroID = 0;  // 0 for an empty slot
  int32_t Pos = 0;     // slot position (the HonjinPost of its HangConfig row)
  int64_t HangStartTime = 0;
  HeroEventType EventState{};
  bool LuckyState = false;  // true while a lucky event can be collected from this heroine
  int32_t MaxHangTime = 0;  // longest stay in seconds

  WIRE_RECORD;
};

struct HangDataList {
  std::vector<HangData> HangDatas;

  WIRE_RECORD;
};

/// Start or finish of a stay.
struct HangOPReq {
  int32_t Pos = 0;
  int32_t HeroID = 0;
  Game::CardHangOP CardHangOP{};

  WIRE_RECORD;
};

/// The outcome of a finished stay.
struct HangFinishData {
  int32_t HeroID = 0;
  int32_t AddFavor = 0;
  int32_t AddFatigue = 0;  // fatigue restored, in hundredths
  int32_t HangTime = 0;    // seconds the heroine stayed

  WIRE_RECORD;
};

/// The outcome of leaving the spa early.
struct HangTryData {
  int32_t HeroID = 0;
  int32_t FavorAdd = 0;
  int32_t FatigueAdd = 0;

  WIRE_RECORD;
};

/// The award of a lucky event.
struct HangLuckyAwardData {
  int32_t HeroID = 0;
  int32_t AddFavor = 0;

  WIRE_RECORD;
};

/// Use of spa milk on a heroine.
struct HangMilk {
  int32_t HeroID = 0;
  int32_t ItemID = 0;

  WIRE_RECORD;
};

/// One output item.
struct HangDoveOPItem {
  int32_t ItemId = 0;  // item id (key of ItemConfig)
  int32_t ItemCnt = 0;

  WIRE_RECORD;
};

/// A gel and a count.
struct HangDoveItem {
  int32_t ItemId = 0;  // gel id (key of ShowerGelConfig)
  int32_t ItemCnt = 0;

  WIRE_RECORD;
};

/// The spa's shower gels.
struct HangDoveData {
  int32_t CurDoveId = 0;  // the gel in use; -1 for none
  int64_t StartTime = 0;
  int64_t LastRefreshTime = 0;
  int64_t ActiveTime = 0;
  std::vector<HangDoveOPItem> OutputList;
  std::vector<HangDoveItem> DoveList;  // gels the player owns

  WIRE_RECORD;
};

struct HangDoveItemList {
  std::vector<HangDoveData> HangDoveDatas;

  WIRE_RECORD;
};

/// One dojo slot.
struct DojoData {
  int32_t CardUID = 0;  // card training in the slot (owned-card id)
  int32_t Pos = 0;
  int32_t DojoID = 0;
  int64_t DojoStartTime = 0;

  WIRE_RECORD;
};

/// Start of a training.
struct DojoStartData {
  int32_t CardUID = 0;
  int32_t Pos = 0;
  int32_t DojoID = 0;

  WIRE_RECORD;
};

/// The outcome of a finished training.
struct DojoFinishResult {
  int32_t CardUID = 0;
  bool Critical = false;  // a critical (great) success
  int32_t SkillID = 0;    // the card skill trained (key of SkillConfig)
  int32_t OldLevel = 0;
  int32_t OldExp = 0;
  int32_t CurrentLevel = 0;
  int32_t CurrentExp = 0;
  int32_t AddExp = 0;

  WIRE_RECORD;
};

}  // namespace Game
