// The home base (honjin): incidents and their tasks.
#pragma once

#include <cstdint>
#include <vector>

#include "net/records/enums.h"
#include "net/records/item_records.h"
#include "net/records/wire_record.h"

namespace Game {

/// One incident as placed by the server.
struct HonjinDate {
  int32_t HonjinID = 0;
  int16_t HonjinState = 0;  // 0 not yet taken, 1 running, 2 done
  int64_t HonjinStartTime = 0;
  int32_t HonjinArea = 0;  // home-base topology (zone) the incident belongs to
  int32_t HonjinPost = 0;  // location (post) of the incident within its area
  int64_t HonjinFinishTime = 0;
  int64_t HonjinEventTriggerTime = 0;  // time from which the incident's extra event is offered
  int32_t HonjinEventID = 0;           // the extra event attached to the incident

  WIRE_RECORD;
};

/// One entry of the finished-incident log shown in the welcome screen and the journal.
struct HonjinFinishedDate {
  HonjinFinishedType Type{};
  int32_t ID = 0;
  int64_t HonjinFinishTime = 0;
  int32_t TargetHero = 0;  // hero id of the heroine involved, 0 meaning none
  int32_t ActivityAdd = 0;
  int32_t AutoFinishFlag = 0;  // 1 when the incident finished by itself
  int32_t ReadFlag = 0;        // 0 until the player has seen the entry
  int32_t SeriesID = 0;        // side-story series of the entry

  WIRE_RECORD;
};

/// A progress counter.
struct HonjinTaskProcessData {
  int32_t Param = 0;

  WIRE_RECORD;
};

/// One incident task of a heroine.
struct HonjinTaskData {
  int32_t TaskID = 0;
  HonjinTaskState TaskState{};
  int64_t TaskStartTime = 0;
  int32_t TaskFinishID = 0;  // key of the task's finishing condition in TaskFinishConfig
  HonjinTaskProcessData TaskProcessData;
  HonjinTaskProcessData TaskFinishData;

  WIRE_RECORD;
};

/// The home-base part of the login snapshot.
struct HonjinData {
  std::vector<HonjinDate> Honjins;                // every incident currently placed in the home base
  std::vector<HonjinFinishedDate> HonjinFinishs;  // the log of finished incidents
  std::vector<HonjinTaskData> HonjinTask;

  WIRE_RECORD;
};

struct HonjinDateList {
  std::vector<HonjinDate> Honjins;

  WIRE_RECORD;
};

/// The home-base areas the player has opened.
struct HonjinAreaList {
  std::vector<int32_t> AreaID;

  WIRE_RECORD;
};

/// Notice that an incident was added.
struct HonjinAddData {
  int32_t HonjinID = 0;
  int64_t HonjinFinishTime = 0;

  WIRE_RECORD;
};

/// An incident reference.
struct HonjinEvent {
  int32_t HonjinID = 0;

  WIRE_RECORD;
};

/// An operation on an incident task.
struct HonjinTaskOpReq {
  int32_t TaskID = 0;
  HonjinTaskOp OperateType{};

  WIRE_RECORD;
};

/// The claim of an incident task's award.
struct HonjinTaskAwardData {
  int32_t TaskID = 0;
  TaskAwardType AwardType{};
  int32_t AwardID = 0;  // key of the chosen award row in TaskAwardConfig

  WIRE_RECORD;
};

/// An operation on a home-base delegation.
struct HonjinDelegationOpReq {
  int32_t HonjinID = 0;  // delegation id (key of HonjinDelegationConfig)
  HonjinOp OperateType{};

  WIRE_RECORD;
};

/// The award of an incident's extra event.
struct HonjinTriggerAwardResult {
  int32_t HonjinID = 0;
  ItemData Item;

  WIRE_RECORD;
};

}  // namespace Game
