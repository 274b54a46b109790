#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/object/marks.h"

namespace vorda {

class Item;

/// The design's values that belong to no single table, as static members: `GlobalDesignConfig::PlayerMaxLevel`.
///
/// Each number is a row (config, value) of the table "GlobalConfig", and each text a global of the script
/// "Utils/config", none (nil to scripts) until a load finds it. One that has no source keeps its value, also through a
/// reload. Many are read by scripts only. A constant that only the load sets has a getter, which scripts can read and
/// hot-fix but not write; the others are fields.
class GlobalDesignConfig {
 public:
  /// Reads the constants; without `bReInit`, only if that has not been done. Of two rows of one key the last counts.
  static void Init(bool bReInit);

  /// From `PokeAddPointMin` to `PokeAddPointMax`, both included.
  static int GetPokeRandom();

  /// Returns every constant to its value before the first load, which the game never needs: they outlive a return to
  /// start-up, and each load reads them again.
  UNREFLECTED static void Unload();

  static int64_t DayChangeClock();
  static int FullPointReduceInterval();
  static int LoadingTipsCount();
  /// Seconds.
  static int HangRefreshInterval();
  static int HangIntervalAddExp();
  static inline int HangIntervalAddFavor = 0;
  /// Hundredths of a percent.
  static inline int HangAddFatigueRatio = 0;
  /// Seconds away below which the welcome log stays closed.
  static inline int MinOfflineInterval = 0;
  /// Hour of day: it is night before the hour `DayBegin` and from the hour `DayEnd` on.
  static int DayBegin();
  static int DayEnd();
  static int PVPTicketMax();
  static inline int MakeFoodExp = 0;
  static inline int MakeFoodExpCritical = 0;
  /// A card skill unlocks at a number of star steps.
  static int SPSkillLowUnlock();
  static int SPSkillHighUnlock();
  static int PassiveSkill1Unlock();
  static int PassiveSkill2Unlock();
  static int SiHunSkillUnlock();
  static int SiHunSkill2Unlock();
  /// The portrait. Its intervals and times are in milliseconds.
  static inline int PokeAddPointMin = 0;
  static inline int PokeAddPointMax = 0;
  static inline int PokeLimitPoint = 0;
  static inline int PokeRecoverInterval = 0;
  static inline int PokeRewardTimesMax = 0;
  static inline int PokeHandOffsetX = 0;
  static inline int PokeHandOffsetY = 0;
  static inline int EnterPreTouchDistance = 0;
  static inline int EnterTouchDistance = 0;
  static inline int PokeIncreaseInterval = 0;
  static inline int PokeReduceInterval = 0;
  static inline int PokeTouchEffectInterval = 0;
  static inline int PokeExistTouchTime = 0;
  /// Seconds.
  static inline int GuardAwardInternal = 0;
  static inline int GuardAwardMaxTime = 0;
  static inline int GuardAwardAddFavor = 0;
  /// Seconds between two speech lines.
  static inline float GlobalBattleLineCD = 0;
  static inline int EquipEnhanceLevelExAdd = 3;
  /// Highest weapon soul level; no row sets it, nor the two cooking rates.
  static inline int EquipSoulLevelMax = 5;
  /// The chibis, in milliseconds: the delay before the first speech bubble, and the pause between two taps.
  static inline int BubbleFirstDlgMin = 1000;
  static inline int BubbleFirstDlgMax = 1000;
  static inline int BubbleOllaFirstDlgMin = 1000;
  static inline int BubbleOllaFirstDlgMax = 1000;
  static inline int SDClickInterval = 1000;
  static int ChangeNameCostItem();
  static int ChangeNameCostNum();
  static int FreeRenameCount();
  static int RmbItemID();
  static int WeaponExtraExp();
  /// Hundredths.
  static int HangIntervalAddFatigue();
  /// 0 is Sunday.
  static int WeekChangeDay();
  static inline int ShopTokoyo = 8;
  static inline int ShopTokoyoOperation = 7;
  static inline int FoodClickLidRate = 10000;
  static inline int FoodClickFireRate = 2000;
  static int StartGiftGold();
  static int ZrVipExpAdd();
  static int ZrSvipExpAdd();
  static int LimaoGongfengOpen();
  static std::optional<std::string> ZrVipURL();
  static std::optional<std::string> SensorDataURL();
  static std::optional<std::string> NoticeURL();
  static int ActivityOnlineMax();
  static int FoodStageDailyAwardCnt();
  static int FriendNumMax();
  static std::optional<std::string> Japan_AccountBindUrl();
  static std::optional<std::string> Japan_AccountUnBindUrl();
  static std::optional<std::string> Japan_GetAccountIDUrl();
  static std::optional<std::string> Japan_GetAccountInfo();
  static std::optional<std::string> Japan_InheritAccount();
  static std::optional<std::string> Japan_ReSetAccountInfo();
  /// Percent.
  static inline int NormalCGRate = 30;
  static inline int Event2TicketMax = 12;
  static inline int CardInheritItemCount = 0;
  static inline int CardInheritItemID = 0;
  static inline int HonjinInviteDaiBi = 0;
  static inline int FoodTryFavorMax = 0;
  static inline int TryMakeFoodFailedFoodUID = 0;
  static inline int FriendshipGift = 0;
  static inline int TrystFinishMaxNum = 0;
  static inline int OllaRefreshItem = 0;
  /// The table gives these three in hundredths.
  static inline int SkillAdvance0 = 0;
  static inline int SkillAdvance1 = 0;
  static inline int SkillAdvance2 = 0;
  static inline int WantedUpateLev = 3;
  static inline int SandClock = 0;
  static inline int SpaMilk = 0;
  static inline int PlayerMaxLevel = 0;
  /// The weights of a line within the heroine's favor band, and of one that she has outgrown.
  static int BigVoiceRate();
  static int SmallVoiceRate();
  /// Coins for 10,000 points of experience.
  static inline int TrainCost = 0;
  /// Skill levels gained.
  static inline int CardSkillUnlockPainting = 5;
  static inline int WeaponInheritItemID = 0;
  static inline int WeaponInheritItemCount = 0;
  static inline int TrainningTagEffect = 0;
  static inline int BattleImgTipsCount = 0;
  /// The login throttle: steps separated by ",", each "limit time|failure count|blocked time".
  static inline std::optional<std::string> LoginFailCountAndWaitTime;
  /// What automatic exploration requires, from the rows "AutoTokoyoItemID" and "AutoTokoyoItemCnt". Unlike the others,
  /// it is made anew on each load: one of item 4 where the table lacks them. Null until the first load, and again as
  /// the game starts again, which frees the item table row it holds.
  static inline std::shared_ptr<Item> TokoyoAutoItem;
  static inline int FriendGiftReceiveLimit = 0;

 private:
  static void InitLuaConfig();
  static void ReadTable();
  /// Every member, to copy them together.
  UNREFLECTED static auto Members();

  /// Every member as it stands before the first load.
  static const std::any unloaded;

  static inline int64_t dayChangeClock = 0;
  static inline int fullPointReduceInterval = 0;
  static inline int loadingTipsCount = 0;
  static inline int hangRefreshInterval = 0;
  static inline int hangIntervalAddExp = 0;
  static inline int dayBegin = 0;
  static inline int dayEnd = 0;
  static inline int pvpTicketMax = 0;
  static inline int spSkillLowUnlock = 0;
  static inline int spSkillHighUnlock = 0;
  static inline int passiveSkill1Unlock = 0;
  static inline int passiveSkill2Unlock = 0;
  static inline int siHunSkillUnlock = 0;
  static inline int siHunSkill2Unlock = 0;
  static inline int changeNameCostItem = 0;
  static inline int changeNameCostNum = 0;
  static inline int freeRenameCount = 0;
  static inline int rmbItemID = 0;
  static inline int weaponExtraExp = 0;
  static inline int hangIntervalAddFatigue = 0;
  static inline int weekChangeDay = 0;
  static inline int startGiftGold = 0;
  static inline int zrVipExpAdd = 0;
  static inline int zrSvipExpAdd = 0;
  static inline int limaoGongfengOpen = 0;
  static inline std::optional<std::string> zrVipURL;
  static inline std::optional<std::string> sensorDataURL;
  static inline std::optional<std::string> noticeURL;
  static inline int activityOnlineMax = 0;
  static inline int foodStageDailyAwardCnt = 0;
  static inline int friendNumMax = 0;
  static inline std::optional<std::string> japanAccountBindUrl;
  static inline std::optional<std::string> japanAccountUnBindUrl;
  static inline std::optional<std::string> japanGetAccountIDUrl;
  static inline std::optional<std::string> japanGetAccountInfo;
  static inline std::optional<std::string> japanInheritAccount;
  static inline std::optional<std::string> japanReSetAccountInfo;
  static inline int bigVoiceRate = 0;
  static inline int smallVoiceRate = 0;

  static inline bool bInit = false;
};

}  // namespace vorda
