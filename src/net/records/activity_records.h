// Event activities ("operations") and sign-in rewards.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/records/enums.h"
#include "net/records/hero_records.h"
#include "net/records/item_records.h"
#include "net/records/wire_record.h"

namespace Game {

/// The activities running now.
struct OperationList {
  std::vector<int32_t> Operations;  // ids of the running activities (keys of the activity design rows)

  WIRE_RECORD;
};

/// The server's schedule of one activity, which overrides the times of its design row.
struct OperationMgr {
  int32_t OpId = 0;
  std::string OpName;
  std::string OpenTime;  // date and time as text
  std::string CloseTime;
  std::string WeekTime;
  std::string ShowTime;  // the period as shown to the player; may be a localisation key

  WIRE_RECORD;
};

struct OperationMgrList {
  std::vector<OperationMgr> ListData;

  WIRE_RECORD;
};

/// The outcome of drawing an activity's award.
struct ActivityReceiveData {
  ActivityAwardType AwardType{};
  int32_t GroupID = 0;
  int32_t TaleID = 0;  // the tale drawn (for a tale award)
  std::vector<int32_t> TaleStory1;
  std::vector<int32_t> TaleStory2;
  std::vector<int32_t> TaleStory3;
  int32_t PrizeAward = 0;  // the prize drawn (for a prize award)
  int32_t HeroID = 0;

  WIRE_RECORD;
};

/// The reward of the chosen tale stories.
struct ActivityRewardResult {
  std::vector<HeroFavor> Heros;
  std::vector<ItemData> Items;

  WIRE_RECORD;
};

/// A change of the home-base activity points.
struct ActivityChange {
  int32_t Activity = 0;
  int32_t ChangeValue = 0;
  bool Flag = false;
  int32_t HonjinID = 0;  // the home-base incident the points came from

  WIRE_RECORD;
};

/// The sign-in state of one activity.
struct OpSignData {
  int32_t OpID = 0;
  int32_t SignDay = 0;     // days signed in so far
  int32_t MaxSignDay = 0;  // days of the activity reached so far
  int32_t RemedyNum = 0;
  int64_t LastSignTime = 0;
  bool SignFlag = false;  // today's sign-in is still available

  WIRE_RECORD;
};

struct OpSignDataList {
  std::vector<OpSignData> Datas;

  WIRE_RECORD;
};

/// The online-time award state of one activity.
struct OpOnlineAward {
  int32_t OpID = 0;
  int32_t CurAward = 0;
  int64_t TimeStamp = 0;

  WIRE_RECORD;
};

struct OpOnlineAwardList {
  std::vector<OpOnlineAward> Data;

  WIRE_RECORD;
};

/// The weekly sign-in.
struct CheckinData {
  int32_t CheckID = 0;  // days of the week already claimed
  bool CanCheckin = false;

  WIRE_RECORD;
};

/// The daily long sign-in.
struct LongSigninData {
  bool SigninStatus = false;  // today's sign-in is still due
  int32_t NextDays = 0;
  int32_t TotalDays = 0;
  std::vector<int32_t> ItemID;
  std::vector<int32_t> ItemCount;
  std::vector<int32_t> SpecialItemID;
  std::vector<int32_t> SpecialItemCount;

  WIRE_RECORD;
};

}  // namespace Game
