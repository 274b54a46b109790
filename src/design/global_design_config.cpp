/*
 * Fills the static constants in two passes, texts from a script and numbers from a table, and then
 * marks them as read. A table row finds its member through a map from key to a small setter
 * function, instantiated for that one member. The constants can also be handled together, as a
 * tuple of references: a copy of it taken at program start is what `Unload` writes back. The
 * getters only read, so before a load they give the declared defaults.
 */
#include "design/global_design_config.h"

#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "design/framework/ports.h"
#include "design/framework/table/csv_mgr.h"
#include "design/items/item.h"
#include "engine/object/global.h"
#include "engine/object/random.h"

namespace vorda {
namespace {

using Setter = void (*)(int value);

// The member is a template argument, not a parameter, so every instantiation has the plain
// signature of `Setter` and one map can serve members of different types.
template <auto& member>
void Store(int value) {
  // The cast adapts the table's int to the member's own type: a 3 becomes 3.0f in
  // `GlobalBattleLineCD` and a 64-bit 3 in `dayChangeClock`.
  member = static_cast<std::remove_reference_t<decltype(member)>>(value);
}

/// The table gives these in hundredths; the quotient is cut toward zero.
template <auto& member>
void StoreHundredths(int value) {
  // Integer division: 250 stores 2, 99 stores 0 and -150 stores -1.
  member = value / 100;
}

// Turns the tuple of references that `std::tie` makes into a tuple of values. Keeping the
// references themselves would save nothing, as they would follow every later change of the
// members.
template <class... Members>
std::tuple<Members...> Copy(const std::tuple<Members&...>& members) {
  // The conversion to the return type copies each member.
  return members;
}

}  // namespace

// One list serves both the snapshot and its return, so the two agree in order and types. A member
// left out would keep its loaded value through `Unload`. `bInit` is in the list too, so the values
// and the mark that they were read go back together. The return type is deduced, which is why the
// definition has to stand above its uses.
auto GlobalDesignConfig::Members() {
  return std::tie(
      dayChangeClock, fullPointReduceInterval, loadingTipsCount, hangRefreshInterval, hangIntervalAddExp,
      HangIntervalAddFavor, HangAddFatigueRatio, MinOfflineInterval, dayBegin, dayEnd, pvpTicketMax, MakeFoodExp,
      MakeFoodExpCritical, spSkillLowUnlock, spSkillHighUnlock, passiveSkill1Unlock, passiveSkill2Unlock,
      siHunSkillUnlock, siHunSkill2Unlock, PokeAddPointMin, PokeAddPointMax, PokeLimitPoint, PokeRecoverInterval,
      PokeRewardTimesMax, PokeHandOffsetX, PokeHandOffsetY, EnterPreTouchDistance, EnterTouchDistance,
      PokeIncreaseInterval, PokeReduceInterval, PokeTouchEffectInterval, PokeExistTouchTime, GuardAwardInternal,
      GuardAwardMaxTime, GuardAwardAddFavor, GlobalBattleLineCD, EquipEnhanceLevelExAdd, EquipSoulLevelMax,
      BubbleFirstDlgMin, BubbleFirstDlgMax, BubbleOllaFirstDlgMin, BubbleOllaFirstDlgMax, SDClickInterval,
      changeNameCostItem, changeNameCostNum, freeRenameCount, rmbItemID, weaponExtraExp, hangIntervalAddFatigue,
      weekChangeDay, ShopTokoyo, ShopTokoyoOperation, FoodClickLidRate, FoodClickFireRate, startGiftGold, zrVipExpAdd,
      zrSvipExpAdd, limaoGongfengOpen, zrVipURL, sensorDataURL, noticeURL, activityOnlineMax, foodStageDailyAwardCnt,
      friendNumMax, japanAccountBindUrl, japanAccountUnBindUrl, japanGetAccountIDUrl, japanGetAccountInfo,
      japanInheritAccount, japanReSetAccountInfo, NormalCGRate, Event2TicketMax, CardInheritItemCount,
      CardInheritItemID, HonjinInviteDaiBi, FoodTryFavorMax, TryMakeFoodFailedFoodUID, FriendshipGift,
      TrystFinishMaxNum, OllaRefreshItem, SkillAdvance0, SkillAdvance1, SkillAdvance2, WantedUpateLev, SandClock,
      SpaMilk, PlayerMaxLevel, bigVoiceRate, smallVoiceRate, TrainCost, CardSkillUnlockPainting, WeaponInheritItemID,
      WeaponInheritItemCount, TrainningTagEffect, BattleImgTipsCount, LoginFailCountAndWaitTime, TokoyoAutoItem,
      FriendGiftReceiveLimit, bInit);
}

// Taken during dynamic initialization. The members start from constants, which the language sets
// before that, so the copy holds the declared defaults whatever the order of source files: 5 for
// `EquipSoulLevelMax`, 1000 for `SDClickInterval`, null for `TokoyoAutoItem`. `std::any` spares
// the header from naming the long tuple type.
const std::any GlobalDesignConfig::unloaded = Copy(Members());

// The two passes write different members, so neither overrides the other. Nothing is cleared
// beforehand, which is how a constant without a source keeps its value. The flag is set last: if
// the first load throws, it stays false and the next call reads again, even without `bReInit`.
void GlobalDesignConfig::Init(bool bReInit) {
  if (bInit && !bReInit) return;
  InitLuaConfig();
  ReadTable();
  bInit = true;
}

// The 1 is added because the upper bound of `Range` is exclusive: with 2 and 5 the call is
// `Range(2, 6)`, and 5 can still come up. Before a load both bounds are 0 and the result is 0.
int GlobalDesignConfig::GetPokeRandom() { return engine::Random::Range(PokeAddPointMin, PokeAddPointMax + 1); }

void GlobalDesignConfig::Unload() {
  using Values = decltype(Copy(Members()));
  // Assigning to a tuple of references writes through to the members themselves. The cast needs
  // exactly the type that was stored, and `Values` is derived from the same expression as the
  // snapshot. The item pointer becomes null and `bInit` false, so the next `Init(false)` loads
  // again.
  Members() = std::any_cast<const Values&>(unloaded);
}

int64_t GlobalDesignConfig::DayChangeClock() { return dayChangeClock; }

// Filled from the row "HeroHungerInterval"; the setter map in `ReadTable` shows such differences
// between key and member.
int GlobalDesignConfig::FullPointReduceInterval() { return fullPointReduceInterval; }

int GlobalDesignConfig::LoadingTipsCount() { return loadingTipsCount; }

int GlobalDesignConfig::HangRefreshInterval() { return hangRefreshInterval; }

int GlobalDesignConfig::HangIntervalAddExp() { return hangIntervalAddExp; }

int GlobalDesignConfig::DayBegin() { return dayBegin; }

int GlobalDesignConfig::DayEnd() { return dayEnd; }

int GlobalDesignConfig::PVPTicketMax() { return pvpTicketMax; }

int GlobalDesignConfig::SPSkillLowUnlock() { return spSkillLowUnlock; }

int GlobalDesignConfig::SPSkillHighUnlock() { return spSkillHighUnlock; }

int GlobalDesignConfig::PassiveSkill1Unlock() { return passiveSkill1Unlock; }

int GlobalDesignConfig::PassiveSkill2Unlock() { return passiveSkill2Unlock; }

int GlobalDesignConfig::SiHunSkillUnlock() { return siHunSkillUnlock; }

int GlobalDesignConfig::SiHunSkill2Unlock() { return siHunSkill2Unlock; }

// This and the next come from the rows "RenameItemID" and "RenameItemCnt".
int GlobalDesignConfig::ChangeNameCostItem() { return changeNameCostItem; }

int GlobalDesignConfig::ChangeNameCostNum() { return changeNameCostNum; }

// From the row "RenamePay".
int GlobalDesignConfig::FreeRenameCount() { return freeRenameCount; }

int GlobalDesignConfig::RmbItemID() { return rmbItemID; }

int GlobalDesignConfig::WeaponExtraExp() { return weaponExtraExp; }

int GlobalDesignConfig::HangIntervalAddFatigue() { return hangIntervalAddFatigue; }

int GlobalDesignConfig::WeekChangeDay() { return weekChangeDay; }

// From the row "StartPrivExtraGold".
int GlobalDesignConfig::StartGiftGold() { return startGiftGold; }

int GlobalDesignConfig::ZrVipExpAdd() { return zrVipExpAdd; }

int GlobalDesignConfig::ZrSvipExpAdd() { return zrSvipExpAdd; }

int GlobalDesignConfig::LimaoGongfengOpen() { return limaoGongfengOpen; }

// The texts are returned as copies, so a caller's text is not changed by a later load. They have
// no value until a script has defined them.
std::optional<std::string> GlobalDesignConfig::ZrVipURL() { return zrVipURL; }

std::optional<std::string> GlobalDesignConfig::SensorDataURL() { return sensorDataURL; }

// The script's name for this one is "NoticeURL_Japan".
std::optional<std::string> GlobalDesignConfig::NoticeURL() { return noticeURL; }

int GlobalDesignConfig::ActivityOnlineMax() { return activityOnlineMax; }

int GlobalDesignConfig::FoodStageDailyAwardCnt() { return foodStageDailyAwardCnt; }

int GlobalDesignConfig::FriendNumMax() { return friendNumMax; }

std::optional<std::string> GlobalDesignConfig::Japan_AccountBindUrl() { return japanAccountBindUrl; }

std::optional<std::string> GlobalDesignConfig::Japan_AccountUnBindUrl() { return japanAccountUnBindUrl; }

std::optional<std::string> GlobalDesignConfig::Japan_GetAccountIDUrl() { return japanGetAccountIDUrl; }

std::optional<std::string> GlobalDesignConfig::Japan_GetAccountInfo() { return japanGetAccountInfo; }

std::optional<std::string> GlobalDesignConfig::Japan_InheritAccount() { return japanInheritAccount; }

std::optional<std::string> GlobalDesignConfig::Japan_ReSetAccountInfo() { return japanReSetAccountInfo; }

int GlobalDesignConfig::BigVoiceRate() { return bigVoiceRate; }

int GlobalDesignConfig::SmallVoiceRate() { return smallVoiceRate; }

// Reads the texts. The script yields a look-up from the name of a global to its text, and each
// name listed below is asked for once.
void GlobalDesignConfig::InitLuaConfig() {
  const DesignPorts::ScriptGlobals globals = engine::Global<DesignPorts>().loadScript("Utils/config");
  // Without the script all texts stay as they are, and the load goes on with the table.
  if (!globals) return;
  // Pairs each script global with the address of its member, so that a further text takes one more
  // line here, besides its place in `Members`.
  const std::pair<std::string_view, std::optional<std::string>*> texts[] = {
      {"ZrVipURL", &zrVipURL},
      {"SensorDataURL", &sensorDataURL},
      {"Japan_AccountBindUrl", &japanAccountBindUrl},
      {"Japan_AccountUnBindUrl", &japanAccountUnBindUrl},
      {"Japan_GetAccountIDUrl", &japanGetAccountIDUrl},
      {"Japan_GetAccountInfo", &japanGetAccountInfo},
      {"Japan_InheritAccount", &japanInheritAccount},
      {"Japan_ReSetAccountInfo", &japanReSetAccountInfo},
      {"NoticeURL_Japan", &noticeURL},
      {"LoginFailCountAndWaitTime", &LoginFailCountAndWaitTime},
  };
  // The test is for presence, not length: an empty text that the script defines replaces the old
  // one.
  for (const auto& [key, member] : texts) {
    // A text that the script does not define keeps what it had.
    if (std::optional<std::string> text = globals(key)) *member = std::move(text);
  }
}

void GlobalDesignConfig::ReadTable() {
  // Built on the first call and kept for later loads, which is sound because it holds only string
  // literals and function pointers, no values of a load. Keys are compared exactly, case included:
  // "makeFoodExp" begins with a small letter, "PlayerMaxLevel" with a capital. The private members
  // can be named here because this is a member function.
  static const std::unordered_map<std::string_view, Setter> stores{
      {"Event2TicketMax", Store<Event2TicketMax>},
      {"DayChangeClock", Store<dayChangeClock>},
      {"HeroHungerInterval", Store<fullPointReduceInterval>},
      {"LoadingTipsCount", Store<loadingTipsCount>},
      {"HangRefreshInterval", Store<hangRefreshInterval>},
      {"HangIntervalAddExp", Store<hangIntervalAddExp>},
      {"makeFoodExp", Store<MakeFoodExp>},
      {"makeFoodExpCritical", Store<MakeFoodExpCritical>},
      {"DayBegin", Store<dayBegin>},
      {"DayEnd", Store<dayEnd>},
      {"pvpTicketMax", Store<pvpTicketMax>},
      {"SPSkillLowUnlock", Store<spSkillLowUnlock>},
      {"SPSkillHighUnlock", Store<spSkillHighUnlock>},
      {"PassiveSkill1Unlock", Store<passiveSkill1Unlock>},
      {"PassiveSkill2Unlock", Store<passiveSkill2Unlock>},
      {"SiHunSkillUnlock", Store<siHunSkillUnlock>},
      {"SiHunSkill2Unlock", Store<siHunSkill2Unlock>},
      {"PokeAddPointMin", Store<PokeAddPointMin>},
      {"PokeAddPointMax", Store<PokeAddPointMax>},
      {"PokeLimitPoint", Store<PokeLimitPoint>},
      {"PokeRecoverInterval", Store<PokeRecoverInterval>},
      {"PokeRewardTimesMax", Store<PokeRewardTimesMax>},
      {"PokeHandOffsetX", Store<PokeHandOffsetX>},
      {"PokeHandOffsetY", Store<PokeHandOffsetY>},
      {"EnterPreTouchDistance", Store<EnterPreTouchDistance>},
      {"EnterTouchDistance", Store<EnterTouchDistance>},
      {"PokeIncreaseInterval", Store<PokeIncreaseInterval>},
      {"PokeReduceInterval", Store<PokeReduceInterval>},
      {"PokeTouchEffectInterval", Store<PokeTouchEffectInterval>},
      {"PokeExistTouchTime", Store<PokeExistTouchTime>},
      {"HangIntervalAddFavor", Store<HangIntervalAddFavor>},
      {"HangAddFatigueRatio", Store<HangAddFatigueRatio>},
      {"BattleLineCD", Store<GlobalBattleLineCD>},
      {"EquipEnhanceLevelExAdd", Store<EquipEnhanceLevelExAdd>},
      {"BubbleFirstDlgMin", Store<BubbleFirstDlgMin>},
      {"BubbleFirstDlgMax", Store<BubbleFirstDlgMax>},
      {"BubbleOllaFirstDlgMin", Store<BubbleOllaFirstDlgMin>},
      {"BubbleOllaFirstDlgMax", Store<BubbleOllaFirstDlgMax>},
      {"RenameItemID", Store<changeNameCostItem>},
      {"RenameItemCnt", Store<changeNameCostNum>},
      {"RenamePay", Store<freeRenameCount>},
      {"RmbItemID", Store<rmbItemID>},
      {"GuardAwardInternal", Store<GuardAwardInternal>},
      {"GuardAwardMaxTime", Store<GuardAwardMaxTime>},
      {"GuardAwardAddFavor", Store<GuardAwardAddFavor>},
      {"WeaponExtraExp", Store<weaponExtraExp>},
      {"HangIntervalAddFatigue", Store<hangIntervalAddFatigue>},
      {"ShopTokoyo", Store<ShopTokoyo>},
      {"ShopTokoyoOperation", Store<ShopTokoyoOperation>},
      {"StartPrivExtraGold", Store<startGiftGold>},
      {"ZRVIPExtraExp", Store<zrVipExpAdd>},
      {"ZRSVIPExtraExp", Store<zrSvipExpAdd>},
      {"ActivityOnlineMax", Store<activityOnlineMax>},
      {"FoodStageDailyAwardCnt", Store<foodStageDailyAwardCnt>},
      {"NormalCGRate", Store<NormalCGRate>},
      {"LimaoGongfengOpen", Store<limaoGongfengOpen>},
      {"FriendNumMax", Store<friendNumMax>},
      {"WeekChangeDay", Store<weekChangeDay>},
      {"CardInheritItemID", Store<CardInheritItemID>},
      {"CardInheritItemCount", Store<CardInheritItemCount>},
      {"HonjinInviteDaiBi", Store<HonjinInviteDaiBi>},
      {"TryMakeFoodCollectNumLimit", Store<FoodTryFavorMax>},
      {"TryMakeFoodFailedFoodUID", Store<TryMakeFoodFailedFoodUID>},
      {"MinOfflineInterval", Store<MinOfflineInterval>},
      {"FriendshipGift", Store<FriendshipGift>},
      {"TrystFinishMaxNum", Store<TrystFinishMaxNum>},
      {"OllaRefreshItem", Store<OllaRefreshItem>},
      {"SkillAdvance0", StoreHundredths<SkillAdvance0>},
      {"SkillAdvance1", StoreHundredths<SkillAdvance1>},
      {"SkillAdvance2", StoreHundredths<SkillAdvance2>},
      {"MufuRefreshMinLevel", Store<WantedUpateLev>},
      {"SandClock", Store<SandClock>},
      {"SpaMilk", Store<SpaMilk>},
      {"PlayerMaxLevel", Store<PlayerMaxLevel>},
      {"BigVoiceRate", Store<bigVoiceRate>},
      {"SmallVoiceRate", Store<smallVoiceRate>},
      {"TrainCost", Store<TrainCost>},
      {"CardSkillUnlockPainting", Store<CardSkillUnlockPainting>},
      {"WeaponInheritItemID", Store<WeaponInheritItemID>},
      {"WeaponInheritItemCount", Store<WeaponInheritItemCount>},
      {"TrainningTagEffect", Store<TrainningTagEffect>},
      {"BattleImgTipsCount", Store<BattleImgTipsCount>},
      {"SDClickInterval", Store<SDClickInterval>},
      {"FriendGiftReceiveLimit", Store<FriendGiftReceiveLimit>},
  };
  const auto table = CSVMgr::Require("GlobalConfig");
  // Local, so each load starts from these defaults and not from the previous item. A table with
  // only "AutoTokoyoItemCnt" at 3 gives three of item 4.
  int autoItemID = 4;
  int autoItemCount = 1;

  for (int row = 0; row < table->RowCount; ++row) {
    const std::string key = table->Get<std::string>(row, "config");
    // These two rows together describe one object, so they are collected here and the item is made
    // after the loop; they may come in either order, and either may be missing. The conditional
    // picks the variable to assign to.
    if (key == "AutoTokoyoItemID" || key == "AutoTokoyoItemCnt") {
      (key == "AutoTokoyoItemID" ? autoItemID : autoItemCount) = table->GetIntData(row, "value");
      continue;
    }
    // A key that no setter knows is passed over without an error, and its value cell is not read.
    const auto found = stores.find(key);
    if (found != stores.end()) found->second(table->GetIntData(row, "value"));
  }
  // The numbers and texts outlive a return to start-up, but this pointer holds on to a row of the
  // item table, so it is registered to be dropped then.
  engine::ForgetAtReset<TokoyoAutoItem>();
  // A new object on each load: whoever still holds the earlier item keeps it unchanged.
  TokoyoAutoItem = std::make_shared<Item>(autoItemID, autoItemCount);
}

}  // namespace vorda
