// Side-story jobs (gaiden), trysts and invitations.
#pragma once

#include <cstdint>
#include <vector>

#include "net/records/item_records.h"
#include "net/records/wire_record.h"

namespace Game {

/// One dispatch-slot entry (a slot or a companion entry).
struct HonjinGaiden {
  int32_t Pos = 0;       // the slot number, plus GaidenAwaidPos_Begin for its companion entry
  int32_t HonjinID = 0;  // home-base incident whose chibi carries the job
  int32_t GaidenID = 0;
  int64_t GaidenStartTime = 0;
  int32_t GaidenNeedTime = 0;  // duration of the job in seconds
  int16_t State = 0;           // a HonjinGaidenState value
  int32_t SeriesID = 0;        // series of the job, second part of the HonjinGaidenConfig key
  bool EventState = false;     // true while the job's chibi holds an award to collect
  int16_t TriggerEvnetCnt = 0;
  int64_t LastTriggerTime = 0;
  int32_t FatigueModity = 0;  // fatigue band of the heroine (key of FatigueModityConfig)
  int32_t AwardID = 0;        // the award row chosen for the job (key of HonjinGaidenAwardConfig)

  WIRE_RECORD;
};

struct HonjinGaidenList {
  std::vector<HonjinGaiden> Gaidens;

  WIRE_RECORD;
};

/// Start of a side-story job.
struct GaidenStartReq {
  int32_t Pos = 0;       // slot position, or companion position (10000 plus the slot)
  int32_t HonjinID = 0;  // incident of the heroine chibi chosen for the job
  int32_t GaidenID = 0;
  int32_t SeriesID = 0;
  int32_t AwardID = 0;

  WIRE_RECORD;
};

/// Collection of a job's award at once.
struct GaidenAwardReq {
  int32_t Pos = 0;
  bool UseItem = false;

  WIRE_RECORD;
};

/// Award of a side-story walk between two incidents.
struct HonjinGaidenAwardReq {
  int32_t HonjinID = 0;   // the side-story incident from which the chibi set out
  int32_t SHonjinID = 0;  // the incident the player selected as its goal

  WIRE_RECORD;
};

/// The award collected from a job's chibi.
struct GaidenTriggerAwardData {
  int32_t HeroID = 0;
  int32_t AddFavor = 0;
  std::vector<ItemData> ItemDatas;

  WIRE_RECORD;
};

/// Finish count of one job.
struct GaidenHistory {
  int32_t GaidenID = 0;
  int32_t FinishNum = 0;  // times the player has finished it

  WIRE_RECORD;
};

struct GaidenHistoryList {
  std::vector<GaidenHistory> Gaidens;

  WIRE_RECORD;
};

/// One tryst of a heroine.
struct HonjinTryst {
  int32_t TrystID = 0;  // the tryst (key of TrystConfig)
  int16_t State = 0;    // 0 open and not yet taken, any other value taken

  WIRE_RECORD;
};

/// Changed trysts of one heroine.
struct HonjinTrystList {
  int32_t HeroID = 0;
  std::vector<HonjinTryst> Trysts;

  WIRE_RECORD;
};

struct HonjinInvite {
  int32_t InviteID = 0;
  int16_t State = 0;

  WIRE_RECORD;
};

struct HonjinInviteList {
  std::vector<HonjinInvite> Invites;

  WIRE_RECORD;
};

/// A heroine invited to an incident task.
struct TaskInviteData {
  int32_t HeroID = 0;
  int32_t PostID = 0;  // the home-base location she is invited to

  WIRE_RECORD;
};

struct TaskInviteDataList {
  std::vector<TaskInviteData> Data;

  WIRE_RECORD;
};

}  // namespace Game
