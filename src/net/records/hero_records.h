// Heroines: state, favor, relations, followers, feeding and poking.
#pragma once

#include <cstdint>
#include <vector>

#include "net/records/common_records.h"
#include "net/records/enums.h"
#include "net/records/item_records.h"
#include "net/records/side_story_records.h"
#include "net/records/wire_record.h"

namespace Game {

/// The state of one information entry.
struct InfoData {
  int32_t InfoID = 0;
  HeroInfoState InfoState{};
  int16_t RewardFlag = 0;

  WIRE_RECORD;
};

/// One information text or voice line of a heroine.
struct HeroInfo {
  int32_t InfoID = 0;
  HeroInfoState InfoState{};

  WIRE_RECORD;
};

/// One entry of a heroine's card history.
struct CardHistory {
  int32_t CardID = 0;

  WIRE_RECORD;
};

/// One relation level reached by a heroine.
struct HeroRelationWrap {
  int32_t RelationID = 0;
  int32_t Level = 0;

  WIRE_RECORD;
};

/// The full record of one owned heroine.
struct HeroData {
  int32_t HeroID = 0;
  int32_t Favorability = 0;
  int32_t FavorLevel = 0;
  int32_t KitsunaPoint = 0;          // bond points
  std::vector<int32_t> WarriorRoad;  // grid ids of the growth-road nodes already studied
  std::vector<HeroInfo> Information;
  std::vector<HeroInfo> Voices;
  int32_t HungerPoint = 0;  // current fullness points
  int32_t MaxHungerPoint = 0;
  int64_t HungerUpdateTime = 0;                   // time of the next fullness change
  std::vector<IntFloatPairWrap> ExtraProp;        // extra attributes (attribute id, value)
  std::vector<IntFloatPairWrap> WarriorRoadProp;  // growth-road attributes (attribute id, value)
  bool UnlockInvite = false;
  bool UnlockFollow = false;  // the heroine can be placed in a follower slot
  bool UnlockGuard = false;   // the heroine can be chosen as guard
  int32_t RelationLevel = 0;
  int32_t ShowCardID = 0;       // card id of the skin shown for the heroine (her current skin)
  bool UnlockBathrobe = false;  // the bathrobe is unlocked, which opens the spa for her
  int16_t MaxCardStar = 0;
  bool UnlockFollowEx = false;
  bool UnlockInviteEx = false;
  int32_t Fatigue = 0;                    // in hundredths
  int32_t FatigueMax = 0;                 // in hundredths
  int32_t FavorLevelMax = 0;              // the favor level she can reach at present
  int32_t GaidenActivityAdd = 0;          // in ten-thousandths
  std::vector<CardHistory> CardHistorys;  // cards of this heroine the player has ever owned
  std::vector<HonjinTryst> Trysts;
  int32_t TrystCount = 0;           // dates taken in the current period
  int32_t TrystMax = 0;             // dates allowed in the period
  int32_t HeroState = 0;            // a HeroState value
  std::vector<int32_t> FavorFoods;  // ids of the foods she is known to like
  int64_t GainTime = 0;
  bool OpenHonjin = false;         // she lives in the home base
  bool OpenFavorAddition = false;  // the favor-addition part of her growth tree is open
  std::vector<HeroRelationWrap> HeroRelations;
  std::vector<IntFloatPairWrap> TrainProp;

  WIRE_RECORD;
};

struct HeroDataList {
  std::vector<HeroData> HeroDatas;

  WIRE_RECORD;
};

/// A partial update of one heroine.
struct HeroShortData {
  int32_t HeroID = 0;
  int32_t Favorability = 0;
  int32_t FavorLevel = 0;
  int32_t KitsunaPoint = 0;
  bool UnlockInvite = false;
  bool UnlockFollow = false;
  bool UnlockGuard = false;
  int32_t RelationLevel = 0;
  int32_t HungerPoint = 0;
  int32_t MaxHungerPoint = 0;
  bool UnlockBathrobe = false;
  int16_t MaxCardStar = 0;
  bool UnlockFollowEx = false;
  bool UnlockInviteEx = false;
  int32_t Fatigue = 0;     // in hundredths
  int32_t FatigueMax = 0;  // in hundredths
  int32_t ShowCardID = 0;
  int32_t FavorLevelMax = 0;
  int32_t GaidenActivityAdd = 0;  // in ten-thousandths
  std::vector<int32_t> ShowCards;
  std::vector<CardHistory> CardHistorys;
  int32_t TrystCount = 0;
  int32_t TrystMax = 0;
  std::vector<IntPairWrap> SeriesMaxStar;  // (series id, star)
  int32_t HeroState = 0;                   // a HeroState value

  WIRE_RECORD;
};

/// An information text or voice line named by kind.
struct HeroInfoData {
  Game::HeroInfoType HeroInfoType{};
  int32_t InfoID = 0;

  WIRE_RECORD;
};

/// A CG entry with its state.
struct CGInfo {
  int32_t InfoID = 0;
  HeroInfoState InfoState{};

  WIRE_RECORD;
};

/// A heroine's story entry.
struct HeroStoryInfo {
  HeroInfo Info;
  int16_t RewardFlag = 0;

  WIRE_RECORD;
};

/// Claim the reward of the next level of a relation.
struct HeroRelationRewardReq {
  int32_t HeroID = 0;
  int32_t RelationID = 0;
  int32_t Level = 0;

  WIRE_RECORD;
};

/// Favor gained by one heroine in an activity or an outing.
struct HeroFavor {
  int32_t HeroID = 0;
  int32_t FavorAdd = 0;
  int32_t FavorAddExtra = 0;

  WIRE_RECORD;
};

/// Favor gained by one heroine in a battle.
struct HeroAddFavor {
  int32_t HeroID = 0;
  int32_t AddFavor = 0;
  int32_t OverFavor = 0;  // favor beyond the level cap
  int32_t OldLevel = 0;
  int32_t NewLevel = 0;

  WIRE_RECORD;
};

/// A favor level-up.
struct HeroFavorLevelUpData {
  int32_t HeroID = 0;
  int32_t FavorLevel = 0;
  bool Critical = false;
  int32_t OriLevel = 0;
  int32_t AddFavor = 0;
  int32_t CriticalFavor = 0;

  WIRE_RECORD;
};

/// Foods that a heroine is now known to like.
struct HeroFavorFoodData {
  int32_t HeroId = 0;
  std::vector<int32_t> FavorFoods;

  WIRE_RECORD;
};

/// A heroine's care event in the portrait screen.
struct HeroEventWrap {
  int32_t HeroID = 0;
  HeroEventType EventType{};

  WIRE_RECORD;
};

/// The fatigue of one heroine.
struct HeroFatigueData {
  int32_t HeroID = 0;
  int32_t Fatigue = 0;  // in hundredths

  WIRE_RECORD;
};

struct HeroFatigueDataList {
  std::vector<HeroFatigueData> Fatigues;

  WIRE_RECORD;
};

/// One follower slot.
struct FollowData {
  int32_t EffectHeroID = 0;  // the heroine on whom it takes effect; 0 for none
  int32_t HeroID = 0;        // the heroine in the slot; 0 for none

  WIRE_RECORD;
};

struct FollowDataList {
  std::vector<FollowData> Follows;

  WIRE_RECORD;
};

/// Put a heroine into a follower slot.
struct HeroFollowExchange {
  int32_t Pos = 0;  // slot position (index in the follower list)
  int32_t Heroid = 0;

  WIRE_RECORD;
};

/// Follow or unfollow.
struct HeroFollowOpReq {
  int32_t Heroid = 0;
  HeroFollowOp OperateType{};

  WIRE_RECORD;
};

/// A list of following heroines.
struct HeroFollowList {
  std::vector<int32_t> Heros;

  WIRE_RECORD;
};

/// Whether a heroine's follower effect (favor buff) is active.
struct FollowEffectData {
  int32_t HeroID = 0;
  bool Valid = false;

  WIRE_RECORD;
};

struct FollowEffectDataList {
  std::vector<FollowEffectData> EffectData;

  WIRE_RECORD;
};

/// Feed a food to a heroine in the portrait screen.
struct FeedHeroWrap {
  int32_t HeroID = 0;
  int32_t FoodUID = 0;

  WIRE_RECORD;
};

/// The heroine's reaction to the food.
struct FeedHeroResult {
  int32_t HeroID = 0;
  int16_t LikeFlag = 0;  // 1 when she likes it

  WIRE_RECORD;
};

/// The poke timer of the portrait screen.
struct PokeData {
  int64_t PokeNextTime = 0;

  WIRE_RECORD;
};

/// The reward of a poke.
struct PokeResultData {
  ItemDataList Items;
  int32_t AddFavor = 0;

  WIRE_RECORD;
};

/// One figure of the figure collection.
struct FigureData {
  int32_t FigureID = 0;
  bool Award = false;  // its award was taken

  WIRE_RECORD;
};

struct FiguresList {
  std::vector<FigureData> Figures;

  WIRE_RECORD;
};

/// One owned book.
struct BookData {
  int32_t BookID = 0;
  int32_t BookUID = 0;
  std::vector<IntFloatPairWrap> Props;  // its attributes (attribute id, value)
  std::vector<int32_t> Tags;

  WIRE_RECORD;
};

struct BookDataList {
  std::vector<BookData> Data;

  WIRE_RECORD;
};

}  // namespace Game
