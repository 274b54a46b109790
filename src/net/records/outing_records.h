// The outing mini-game (olla) and travels.
#pragma once

#include <cstdint>
#include <vector>

#include "net/records/hero_records.h"
#include "net/records/item_records.h"
#include "net/records/wire_record.h"

namespace Game {

/// One stage condition.
struct OllaCondStatus {
  int32_t ConditionID = 0;
  bool State = false;  // the condition is met
  int32_t Process = 0;
  int32_t TempProcess = 0;
  int32_t Total = 0;

  WIRE_RECORD;
};

/// One event at a post of a zone.
struct OllaEventData {
  int32_t EventID = 0;  // event (key of OllaEventConfig, which names the event's heroine)
  int32_t PostID = 0;

  WIRE_RECORD;
};

/// One zone of a stage.
struct OllaAreaData {
  int32_t AreaID = 0;  // zone (key of OllaStageAreaConfig)
  std::vector<OllaEventData> OllaEvent;

  WIRE_RECORD;
};

/// The state of one outing stage.
struct OllaData {
  int32_t StageID = 0;         // outing stage (key of OllaStageConfig)
  int32_t HeroID = 0;          // 0 or less while the stage is not running
  int32_t FatigueModity = 0;   // fatigue band of the heroine (key of FatigueModityConfig)
  int32_t CurActionPonit = 0;  // action points left
  int32_t InitActionPonit = 0;
  int32_t CurMoodPoint = 0;
  int32_t NeedMoodPoint = 0;
  std::vector<OllaCondStatus> Cond;  // the stage's conditions, in display order
  std::vector<OllaAreaData> Area;
  ItemDataList TotalItems;

  WIRE_RECORD;
};

/// Start of an outing.
struct OllaStageStartReq {
  int32_t StageID = 0;
  int32_t HeroID = 0;
  bool UseItem = false;

  WIRE_RECORD;
};

/// Choice of the next zone.
struct OllaAreaSelectReq {
  int32_t StageID = 0;
  int32_t AreaID = 0;

  WIRE_RECORD;
};

/// The outcome at one event.
struct OllaSelectHeroData {
  int32_t HeroID = 0;
  int32_t AddFavor = 0;
  int32_t OldMood = 0;
  int32_t AddMood = 0;
  ItemDataList TotalItems;

  WIRE_RECORD;
};

/// The outcome of one zone choice.
struct OllaSelectFinishData {
  int32_t StageID = 0;
  int32_t OldMood = 0;
  int32_t AddMood = 0;
  std::vector<ItemData> ItemDatas;
  std::vector<OllaSelectHeroData> Datas;

  WIRE_RECORD;
};

/// One condition in an outing result.
struct OllaCondFinish {
  OllaCondStatus CondData;
  bool Cond = false;

  WIRE_RECORD;
};

/// The result of an outing.
struct OllaFinishData {
  int32_t StageID = 0;
  int32_t HeroID = 0;
  bool Success = false;
  std::vector<HeroFavor> Favors;
  ItemDataList TotalItems;
  std::vector<OllaCondFinish> Conds;
  ItemDataList BoxItems;

  WIRE_RECORD;
};

/// The most recent outing.
struct OllaRecentData {
  int32_t StageID = 0;
  int32_t HeroID = 0;

  WIRE_RECORD;
};

/// A heroine's outing items.
struct OllaHeroAwardData {
  int32_t HeroID = 0;
  ItemDataList TotalItems;

  WIRE_RECORD;
};

/// An item change.
struct OllaItemData {
  int32_t ItemID = 0;
  int32_t AddNum = 0;
  int32_t TotalNum = 0;

  WIRE_RECORD;
};

/// One travel condition.
struct TravelConditionData {
  int32_t CondID = 0;
  bool CondStatus = false;

  WIRE_RECORD;
};

/// One travel reward.
struct TravelRewardData {
  int32_t RewardID = 0;
  int32_t RatioNum = 0;

  WIRE_RECORD;
};

/// One travel.
struct TravelData {
  int32_t TravelID = 0;
  int32_t TravelLevelID = 0;
  int32_t TravelStatus = 0;
  std::vector<int32_t> TravelHeros;
  int64_t TravelStarTime = 0;
  int32_t TravelDuration = 0;
  std::vector<TravelConditionData> TravelConditions;
  std::vector<TravelRewardData> TravelRewards;

  WIRE_RECORD;
};

struct TravelDataList {
  std::vector<TravelData> DataList;

  WIRE_RECORD;
};

}  // namespace Game
