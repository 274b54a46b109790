// A player's whole state.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/records/activity_records.h"
#include "net/records/card_records.h"
#include "net/records/common_records.h"
#include "net/records/equip_records.h"
#include "net/records/exploration_records.h"
#include "net/records/food_records.h"
#include "net/records/hero_records.h"
#include "net/records/home_records.h"
#include "net/records/item_records.h"
#include "net/records/outing_records.h"
#include "net/records/profile_records.h"
#include "net/records/shop_records.h"
#include "net/records/side_story_records.h"
#include "net/records/spa_records.h"
#include "net/records/stage_records.h"
#include "net/records/story_records.h"
#include "net/records/task_records.h"
#include "net/records/wanted_records.h"
#include "net/records/wire_record.h"

namespace Game {

/// The login snapshot. Mail, tales, hero tasks, follower slots, activities and the weekly sign-in follow it as pushes.
struct PlayerWrap {
  int64_t UID = 0;
  std::string GUID;  // the account id, perhaps followed by a separator and the account-platform id
  std::string PID;
  std::string UserName;
  int64_t ServerTime = 0;
  int32_t Level = 0;
  HeroDataList Heros;
  std::vector<CardData> Cards;
  std::vector<ItemData> Items;
  std::vector<EquipData> Equips;
  SkillDataList Skills;
  std::vector<LineupData> Lineup;
  int32_t StoryID = 0;  // main-story progress
  OpenFunctionList OpenFunc;
  HonjinData Honjin;
  std::vector<FoodData> Foods;
  std::vector<RecipeData> Recipes;
  HangDataList Hangs;
  HonjinAreaList HonjinArea;
  std::vector<StageData> Stages;
  std::vector<IntPairWrap> TutorialData;
  int32_t IconID = 0;
  std::vector<GemData> Gems;
  std::vector<DojoData> Dojos;
  std::vector<TriggerStageData> TriggerStages;
  int64_t CreateTime = 0;
  int32_t IconBorder = 0;
  int32_t GuardID = 0;  // the player's representative heroine
  int64_t LastGuardAwardTime = 0;
  std::string Sign;  // the profile signature
  std::vector<ShopData> Shops;
  PlayerStatisticsData Statistics;
  std::vector<NewbieTaskData> NewbieTasks;
  NewbieAwardData NewbieAwards;
  std::vector<int16_t> PvPWins;  // as in PvPBattleResult::Wins
  std::vector<AchievementData> Achievements;
  LimitData Limits;
  std::vector<int32_t> UnlockBorder;
  std::vector<StoryInfo> UnlockStory;
  std::vector<DailyTaskData> DailyTasks;
  std::vector<WalkShopData> WalkShop;
  int64_t WalkShopTime = 0;
  bool InitialTaskFinish = false;
  int64_t PvPRefreshTime = 0;
  std::vector<int32_t> PlayedBattleID;
  std::vector<ShopGiftData> ShopGifts;
  std::vector<MufuData> Mufus;
  Game::MufuStateData MufuStateData;
  int32_t TokoyoLevel = 0;
  std::vector<TokoyoData> TokoyoDatas;
  std::vector<int32_t> UnlockIcon;
  int32_t RenameCount = 0;
  int32_t ServerID = 0;
  std::vector<int32_t> UnlockWeapon;
  int32_t OpTokoyoLevel = 0;
  bool StartPriv = false;  // launched from a messenger platform
  bool FriendInvitedNotAllowed = false;
  int32_t TotalHangTimes = 0;
  int32_t TotalGaidens = 0;
  Game::LongSigninData LongSigninData;
  int32_t FoodChapterTimes = 0;
  int32_t EquipSoulGoldReduce = 0;  // in ten-thousandths
  std::vector<Game::HonjinGaiden> HonjinGaiden;
  std::vector<Game::GaidenHistory> GaidenHistory;
  int32_t OllaDailyRefreshCnt = 0;
  std::vector<IntPairWrap> RoadConditionValue;
  int64_t LastLogoutTime = 0;
  int32_t LastLogoutActivity = 0;
  int32_t HouseBackground = 0;  // values below 1 count as 1
  std::vector<OllaData> OllaDatas;
  std::vector<ChapterWrap> ChapData;
  int32_t EnhanceGoldReduce = 0;  // in ten-thousandths
  std::vector<OpTaskData> OpTasks;
  HangDoveData HangDove;
  int32_t PvPRankReward = 0;
  int64_t NewbieTaskEndTime = 0;

  WIRE_RECORD;
};

/// The arena opponents on offer.
struct PvPPlayerDataList {
  std::vector<PlayerWrap> Data;  // each has at least one lineup; the first is the one that fights

  WIRE_RECORD;
};

}  // namespace Game
