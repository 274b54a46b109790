// The layered exploration map (tokoyo).
#pragma once

#include <cstdint>
#include <vector>

#include "net/records/item_records.h"
#include "net/records/wire_record.h"

namespace Game {

/// One star condition of a layer.
struct TokoyoStarCond {
  int32_t ConditionID = 0;
  bool State = false;  // the condition is met
  int32_t Process = 0;
  int32_t Total = 0;

  WIRE_RECORD;
};

/// One card of the exploring lineup.
struct TokoyoCardData {
  int32_t CardUID = 0;
  int32_t HPRate = 0;  // hit points left, in ten-thousandths of the maximum

  WIRE_RECORD;
};

/// The player's state in one layer.
struct TokoyoData {
  int32_t Level = 0;  // the layer id
  int32_t Grid = 0;   // the way point the exploring lineup stands on (a way-point row id)
  int32_t Event = 0;  // the event at the current way point (a way-point event row id)
  int16_t EventState = 0;
  std::vector<TokoyoStarCond> Stars;  // the layer's star conditions
  std::vector<int16_t> Box;           // the star boxes claimed, each named by its star count
  std::vector<TokoyoCardData> Cards;
  std::vector<int32_t> BuffID;         // buffs gained in the layer
  std::vector<int32_t> PassGrids;      // way points passed in the current run
  std::vector<int32_t> EverPassGrids;  // way points ever passed
  ItemDataList TotalItems;
  int16_t NewFlag = 0;  // 0 while the player has not yet seen the open layer

  WIRE_RECORD;
};

/// One crossroads condition.
struct TokoyoCrossCondStatus {
  int32_t Condid = 0;
  int32_t Heroid = 0;
  bool Status = false;  // the condition is met

  WIRE_RECORD;
};

/// The outcome of a crossroads.
struct TokoyoCrossCond {
  bool IsLeftRoad = false;
  std::vector<TokoyoCrossCondStatus> CondStatus;

  WIRE_RECORD;
};

/// The answer to one exploration step.
struct TokoyoGoResp {
  int32_t Level = 0;  // the layer
  int32_t Grid = 0;   // the way point where the step stopped
  int32_t NextGrid = 0;
  TokoyoCrossCond Conditions;
  int32_t Event = 0;
  std::vector<ItemData> EventItems;

  WIRE_RECORD;
};

/// Claim a star box of a layer.
struct TokoyoAwardRequest {
  int32_t Level = 0;  // the layer id
  int32_t AwardID = 0;

  WIRE_RECORD;
};

}  // namespace Game
