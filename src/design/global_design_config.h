#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/object/marks.h"

/// The key of a constant's row in "GlobalConfig", where it is not the field's name.
#define CONFIG_KEY(key) MARK("key=" key)

namespace vorda {

class Item;

/// The design's values that belong to no single table: `GlobalDesignConfig::_()->PlayerMaxLevel`.
///
/// Each number is a row (config, value) of the table "GlobalConfig", and each text a global of the script
/// "Utils/config". One that has no source keeps its value, also through a reload. Many are read by scripts only.
class GlobalDesignConfig {
 public:
  /// Does not load: `GameDesign` does that.
  static GlobalDesignConfig* _();

  /// Reads the constants; without `bReInit`, only if that has not been done. Of two rows of one key the last counts.
  static void Init(bool bReInit);

  /// From `PokeAddPointMin` to `PokeAddPointMax`, both included.
  static int GetPokeRandom();

  // The calendar. It is night before the hour `DayBegin` and from the hour `DayEnd` on.
  int64_t DayChangeClock = 0;
  int DayBegin = 0;
  int DayEnd = 0;
  int WeekChangeDay = 0;  ///< 0 is Sunday.

  // The player.
  int PlayerMaxLevel = 0;
  CONFIG_KEY("RenameItemID") int ChangeNameCostItem = 0;
  CONFIG_KEY("RenameItemCnt") int ChangeNameCostNum = 0;
  CONFIG_KEY("RenamePay") int FreeRenameCount = 0;
  CONFIG_KEY("StartPrivExtraGold") int StartGiftGold = 0;
  CONFIG_KEY("ZRVIPExtraExp") int ZrVipExpAdd = 0;
  CONFIG_KEY("ZRSVIPExtraExp") int ZrSvipExpAdd = 0;
  int RmbItemID = 0;
  int SandClock = 0;

  // Friends.
  int FriendNumMax = 0;
  int FriendshipGift = 0;
  int FriendGiftReceiveLimit = 0;

  // Loading screens.
  int LoadingTipsCount = 0;
  int BattleImgTipsCount = 0;
  int NormalCGRate = 30;  ///< Percent.

  // Cards. A skill unlocks at a number of star steps.
  int SPSkillLowUnlock = 0;
  int SPSkillHighUnlock = 0;
  int PassiveSkill1Unlock = 0;
  int PassiveSkill2Unlock = 0;
  int SiHunSkillUnlock = 0;
  int SiHunSkill2Unlock = 0;
  int CardSkillUnlockPainting = 5;  ///< Skill levels gained.
  int CardInheritItemID = 0;
  int CardInheritItemCount = 0;
  // The table gives these three in hundredths.
  MARK("hundredths") int SkillAdvance0 = 0;
  MARK("hundredths") int SkillAdvance1 = 0;
  MARK("hundredths") int SkillAdvance2 = 0;

  // Weapons.
  static constexpr int EquipSoulLevelMax = 5;
  int EquipEnhanceLevelExAdd = 3;
  int WeaponExtraExp = 0;
  int WeaponInheritItemID = 0;
  int WeaponInheritItemCount = 0;

  // The portrait. Its intervals and times are in milliseconds.
  int PokeAddPointMin = 0;
  int PokeAddPointMax = 0;
  int PokeLimitPoint = 0;
  int PokeRecoverInterval = 0;
  int PokeRewardTimesMax = 0;
  int PokeHandOffsetX = 0;
  int PokeHandOffsetY = 0;
  int EnterPreTouchDistance = 0;
  int EnterTouchDistance = 0;
  int PokeIncreaseInterval = 0;
  int PokeReduceInterval = 0;
  int PokeTouchEffectInterval = 0;
  int PokeExistTouchTime = 0;
  // The weights of a line within the heroine's favor band, and of one that she has outgrown.
  int BigVoiceRate = 0;
  int SmallVoiceRate = 0;

  // The home base.
  int MinOfflineInterval = 0;  ///< Seconds away below which the welcome log stays closed.
  int GuardAwardInternal = 0;  ///< Seconds.
  int GuardAwardMaxTime = 0;
  int GuardAwardAddFavor = 0;
  int ActivityOnlineMax = 0;
  int LimaoGongfengOpen = 0;
  int HonjinInviteDaiBi = 0;
  int TrystFinishMaxNum = 0;
  int OllaRefreshItem = 0;
  CONFIG_KEY("HeroHungerInterval") int FullPointReduceInterval = 0;

  // The chibis, in milliseconds: the delay before the first speech bubble, and the pause between two taps.
  int BubbleFirstDlgMin = 1000;
  int BubbleFirstDlgMax = 1000;
  int BubbleOllaFirstDlgMin = 1000;
  int BubbleOllaFirstDlgMax = 1000;
  int SDClickInterval = 1000;

  // Spa and training.
  int HangRefreshInterval = 0;  ///< Seconds.
  int HangIntervalAddExp = 0;
  int HangIntervalAddFavor = 0;
  int HangIntervalAddFatigue = 0;  ///< Hundredths.
  int HangAddFatigueRatio = 0;     ///< Hundredths of a percent.
  int SpaMilk = 0;
  int TrainCost = 0;  ///< Coins for 10,000 points of experience.
  int TrainningTagEffect = 0;

  // Cooking.
  static constexpr int FoodClickLidRate = 10000;
  static constexpr int FoodClickFireRate = 2000;
  CONFIG_KEY("makeFoodExp") int MakeFoodExp = 0;
  CONFIG_KEY("makeFoodExpCritical") int MakeFoodExpCritical = 0;
  CONFIG_KEY("TryMakeFoodCollectNumLimit") int FoodTryFavorMax = 0;
  int TryMakeFoodFailedFoodUID = 0;
  int FoodStageDailyAwardCnt = 0;

  // Battles and exploration.
  CONFIG_KEY("BattleLineCD") float GlobalBattleLineCD = 0;  ///< Seconds between two speech lines.
  CONFIG_KEY("pvpTicketMax") int PVPTicketMax = 0;
  int Event2TicketMax = 12;
  CONFIG_KEY("MufuRefreshMinLevel") int WantedUpateLev = 3;
  int ShopTokoyo = 8;
  int ShopTokoyoOperation = 7;

  /// What automatic exploration requires, from the rows "AutoTokoyoItemID" and "AutoTokoyoItemCnt". Unlike the others,
  /// it is made anew on each load: one of item 4 where the table lacks them. Null until the first load.
  std::shared_ptr<Item> TokoyoAutoItem;

  // Service addresses.
  std::string ZrVipURL;
  std::string SensorDataURL;
  CONFIG_KEY("NoticeURL_Japan") std::string NoticeURL;
  std::string Japan_AccountBindUrl;
  std::string Japan_AccountUnBindUrl;
  std::string Japan_GetAccountIDUrl;
  std::string Japan_GetAccountInfo;
  std::string Japan_InheritAccount;
  std::string Japan_ReSetAccountInfo;

  /// The login throttle: steps separated by ",", each "limit time|failure count|blocked time".
  std::string LoginFailCountAndWaitTime;

 private:
  void InitLuaConfig();
  void ReadTable();

  bool bInit = false;
};

}  // namespace vorda
