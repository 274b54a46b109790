#pragma once

#include <tsl/ordered_map.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/singleton/singleton_mono.h"
#include "core/time/date_time.h"
#include "design/home/hon_jin_topology.h"
#include "design/stages/reward_task_config.h"
#include "engine/object/any.h"
#include "net/records/activity_records.h"
#include "net/records/arena_records.h"
#include "net/records/equip_records.h"
#include "net/records/gacha_records.h"
#include "net/records/outing_records.h"
#include "net/records/shop_records.h"
#include "net/records/social_records.h"
#include "net/records/story_records.h"
#include "net/records/task_records.h"

namespace Game {
struct FoodData;
struct PlayerWrap;
struct RecipeData;
struct TokoyoData;
}  // namespace Game

namespace engine {
class Button;
class Material;
class RenderTexture;
}  // namespace engine

namespace vorda {

class Achievement;
class AchievementGroup;
class ActivityTask;
class BackPackLuaTable;
struct BpData;
class Card;
class CardConfig;
class CBBridgeButton;
class ChapterStarChest;
class ChapterWrap;
class DailyTask;
class Food;
class FoodCondiment;
class FoodMaterial;
class Gem;
class Hero;
class HeroTask;
class Item;
class Mail;
class NewbieClass;
class NewbieTask;
class NewbieTaskAward;
class OllaEventConfig;
class OllaStageAreaConfig;
class OllaStageConfig;
class OpenFunction;
class OperationConfig;
class Recipe;
class SDAgent;
class StoryConfig;
class TokoyoLayerWrap;
class Weapon;
struct WeaponResource;
enum class FunctionStatus;
enum class ItemType;
enum class PBType;
enum class PlatformEnum;
enum class TokoyoLayerType;

/// Owned objects by id, in the order of their arrival.
template <class T, class Key = int>
using Holdings = tsl::ordered_map<Key, std::shared_ptr<T>>;
template <class T>
using SharedVector = std::vector<std::shared_ptr<T>>;

/// Everything that the client knows of the player. The login snapshot fills it, pushes keep it current, and it is
/// destroyed on going back to the login. It applies what the server says and decides nothing itself.
///
/// A newer record reloads an owned object in place, but every snapshot, also that of a reconnect, makes new objects.
/// Whoever still holds an old one keeps a valid object that the store no longer updates.
///
/// Each topic below is defined in the file of store/ that its heading names. Times are server seconds.
class PlayerResources : public SingletonMono<PlayerResources> {
 public:
  static constexpr char CHANGE_REPRESENT_EVENT[] = "change_represent_event";
  static constexpr char CHANGE_LAST_GUARD_AWARD_TIME[] = "change_last_guard_award_time";

  PlayerResources();
  ~PlayerResources() override;

  /// Replaces the state by the snapshot's (login_fill.cpp). What only pushes bring, such as friends, stays.
  void Init(const Game::PlayerWrap& player);
  /// Runs just before the store is destroyed.
  void clear();

  // ---- profile.cpp

  int64_t PlayerId() const;
  void SetPlayerId(int64_t value);
  std::string PlayerName() const;
  void SetPlayerName(const std::string& value);
  /// The name is still the placeholder that the server gave.
  bool NeedName() const;
  int PlayerLevel() const;
  void SetPlayerLevel(int value);
  int ExpCur() const;
  /// What the next level takes; 0 at the last.
  int ExpMax() const;
  /// The level that this much experience, in total, reaches.
  static int GetLevel(int exp);
  int64_t LastGuardAwardTime() const;
  void SetLastGuardAwardTime(int64_t value);
  PlatformEnum Platform() const;
  int MaxAssist() const;
  void UpdateStatistics(const Game::PlayerStatisticsData& data);
  /// Notes experience, level and stamina, for the result screens to compare with.
  void SavePlayerDataBeforeBattle();
  bool IsOpenQuestion() const;

  // This edition grants no messenger-platform privileges: the pushed flags are kept, and the answers are all no.
  bool IsZrVIP() const;
  void SetIsZrVIP(bool value);
  bool IsZrSVIP() const;
  void SetIsZrSVIP(bool value);
  int zrVipKind() const;
  bool IsOpenQM() const;

  std::string Account;
  int ServerID = 0;
  /// From the end of the login sequence until the connection is lost.
  bool HasLogin() const { return _hasLogin; }
  void SetHasLogin(bool value) { _hasLogin = value; }
  bool _hasLogin = false;
  int RenameCount() const { return _renameCount; }
  void SetRenameCount(int value);
  int _renameCount = 0;
  std::string Sign;
  int IconID = 0;
  int IconBorder = 0;
  std::vector<int> UnlockIcon;
  std::vector<int> UnlockBorder;
  int HouseBgID = 0;
  int64_t CreateTime = 0;
  Game::PlayerStatisticsData Statistics;
  Game::LimitData _LimitData;
  bool HasStartGift = false;
  int ShareCount() const { return _shareCount; }
  void SetShareCount(int value) { _shareCount = value; }
  int _shareCount = 0;
  int TotalhangTimes = 0;
  int TotalGardens = 0;
  /// Today's refreshes of the outing invitations.
  int InviteDailyFinishCnt = 0;
  std::string Notice;
  /// The help screen after a defeat is due, and the entry chosen on it.
  bool _LastFail = false;
  int _FailGuideSubInded = 0;
  int ExpBeforBattle = 0;
  int PlayerLevelBeforBattle = 0;
  int StaminaBeforBattle = 0;

  // Only scripts write these.
  std::string QuestionURL;
  int _DDIndex = 0;
  /// The heroine of the shake-a-stranger screen.
  int HeroID = 4;

  // ---- clock.cpp

  /// Sets the heartbeat clock.
  void SetSeverTime(int64_t tm);
  /// The time of the last heartbeat.
  int64_t UpdateServerTime() const;
  int64_t CurServerTime() const;
  /// The last heartbeat as a local date. It steps once per heartbeat.
  DateTime Now() const;
  /// 0 is Sunday. The game's days begin at 05:00.
  int DayOfWeek() const;
  bool isNight() const;
  /// The login clock, which UtilTime reads: the snapshot's time, and the real time at which it came.
  int64_t ServerTime() const;
  float InitTime() const;

  void NotifyPoint(const Game::PokeData& data);
  void RefreshPoke(int times);
  /// Seconds until the next poke is restored.
  float pokeCDTime() const;
  /// No more poke rewards today.
  bool IsMax() const;

  int64_t PokeNextTime = 0;
  int pokeCount = 0;
  int serverWeek = 0;

  // ---- functions.cpp

  /// The gate of every feature. A function that the table does not list is open.
  bool IsFunctionOpen(int funcID) const;
  bool IsFunctionOpen(int funcID, bool isShowTips, bool ignoreGuideLock) const;
  bool IsFunctionLocked(int funcID, bool isShowTips) const;
  /// By its own status alone, whatever the tutorial or a store review locks.
  bool IsStatusLocked(int funcID) const;
  /// Shows, hides or greys a function's button as its row says. The tutorial's locks do not count.
  bool CheckOpenFunction(Handle<engine::Button> button, int funcId);
  bool CheckOpenFunction(Handle<CBBridgeButton> button, int funcId);
  Handle<engine::Material> Gray();

  void ResetOpenfunction();
  void RefreshOpenFuncList(const Game::OpenFunctionList& funcs, FunctionStatus status);
  void RefreshOF();
  void CloseFunction(const Game::OpenFunctionList& data);
  void FilterCloseFunction();

  /// Opens the next unlock popup, if one is due.
  bool ShowOpenFunction();
  bool IsShowUnlockEffect() const;
  /// The function of the scene `UnsealHonjin` is open.
  bool IsUnsealFunc() const;
  /// `UnsealHonjin` is the scene being shown.
  bool CanUnseal() const;

  Holdings<OpenFunction> openFuncDic;
  /// The home scene whose unlock effect is still to be played.
  HonJinTopology UnsealHonjin() const { return _unsealHonjin; }
  void SetUnsealHonjin(HonJinTopology value) { _unsealHonjin = value; }
  HonJinTopology _unsealHonjin = HonJinTopology::away;

  // ---- items.cpp

  /// The count is the new total.
  void RefreshItem(const Game::ItemData& data);
  /// The same for an item that is no currency.
  void RefreshItem(int itemID, int count);
  /// Follows a batch of RefreshItem.
  void DispatcherItemChange();
  /// Takes items away locally, without an event.
  void DeleteItem(int itemID, int count);
  std::shared_ptr<Item> GetItem(int itemID) const;
  SharedVector<Item> GetItems(ItemType type) const;
  const Holdings<Item>& GetAllItems() const;
  /// How many the player has of anything: a currency, a stack, gems, dishes or weapons.
  int GetItemCount(int itemID) const;
  int ShopGetItemCount(int itemID) const;
  /// The count of gems, dishes and weapons, which are objects of their own.
  int GetInsItemCount(int itemID) const;

  int Coin = 0;
  int Diamond = 0;
  /// Premium stones, which count as diamonds too.
  int Penglaishi = 0;
  int Exp = 0;
  int Stamina = 0;
  int TokoyoStamina = 0;
  int Sakura = 0;
  int Score = 0;
  int PvPTicket = 0;
  int TASKINVITE = 0;

  // When the next point is restored, and when the last.
  int64_t StaminaTicketNextTime = 0;
  int64_t StaminaTicketTotalTime = 0;
  int64_t TokoyoStaminaNextTime = 0;
  int64_t TokoyoStaminaTotalTime = 0;
  int64_t PvPTicketNextTime = 0;
  int64_t PvPTicketTotalTime = 0;
  /// The start of the server's next day.
  int64_t SakuraTicketTotalTime = 0;
  std::map<int, Game::ItemRestoreData> itemRestoreDataList;

  std::vector<Game::PotionData> Potions;
  std::vector<Game::ShopGiftData> ShopGifts;
  std::vector<Game::WalkShopData> walkShop;
  int64_t WalkShopFinishTime = 0;
  Game::LotteryList lotteryList;

  // ---- bag.cpp

  /// The remembered selection of a bag page.
  struct selectAD {
    int selectID = -1;
  };

  /// Registers a kind of bag entry that a script draws. Throws when the kind `t` is taken.
  std::shared_ptr<BackPackLuaTable> RegistBpLuaItem(const std::string& t, const std::string& filename);
  /// Adds an entry, whatever is there. Throws when the kind `t` is unknown.
  void RefreshItemLua(const std::string& t, int uid, int itemid, int count, const Any& o);
  /// Removes the latest entry of that id.
  void RemoveItemLua(int uid);
  void ClearRegistedAllBpLuaItem();

  void InitBottegaVeneta();
  void ResetBottegaVeneta();
  /// A page's selection. An `index` other than -1 is stored first.
  int GetBottegaIndex(PBType bpt, int index);

  SharedVector<BpData> lsBpData;
  std::map<std::string, std::shared_ptr<BackPackLuaTable>> dicLuaBackpack;

  // ---- kitchen.cpp

  void AddFood(const Game::FoodData& data);
  void DeleteFood(int uid);
  std::shared_ptr<Food> GetFood(int uid) const;
  const Holdings<Food>& GetAllFoods() const;
  SharedVector<Food> GetFoodByType(int useType) const;

  void ResetRecipe();
  void RefreshRecipe(const Game::RecipeData& data);
  void SetRecipeItem(const std::shared_ptr<Item>& item);
  /// Type 0 stands for every listed type.
  SharedVector<Recipe> GetRecipeByType(int type) const;

  void RefreshFoodCondiment(const std::shared_ptr<Item>& item);
  /// The condiments on hand, with `isMatch` set on those that `suitable` names.
  SharedVector<FoodCondiment> GetFoodCondiment(const std::set<int>& suitable);

  void ResetFoodMaterial();
  void RefreshFoodMaterial(const std::shared_ptr<Item>& item);
  /// The materials on hand. Type 0 stands for all.
  SharedVector<FoodMaterial> GetFoodMaterialByType(int type) const;

  /// One for each row of their tables, owned or not.
  Holdings<Recipe> recipeDic;
  Holdings<FoodMaterial> foodMaterialDic;
  Holdings<FoodCondiment> foodCondimentDic;

  // ---- heroes.cpp

  /// Throws when she is stored already.
  void AddHero(const Game::HeroData& data);
  void RefreshHero(const Game::HeroData& data);
  void DeleteHero(int heroID);
  /// A heroine whose card came before her record is a placeholder, with id 0 and no row, until that record arrives.
  std::shared_ptr<Hero> GetHero(int heroID) const;
  const Holdings<Hero>& Heros() const;
  SharedVector<Hero> GetAllHero() const;
  /// Those who live in the home base.
  Holdings<Hero> HonjinHeros() const;
  void HeroFatigue(const Game::HeroFatigueDataList& data);
  void UpdateHeroDataTrystNtf(const Game::HonjinTrystList& data);
  /// Only ever turns bonuses on.
  void RefreshFavorBuff(const Game::FollowEffectDataList& data);
  /// The guard.
  int RepresentHero() const;
  void SetRepresentHero(int heroID);
  bool IsHeroSkinDynamic(int heroID) const;
  /// 1: she lacks the bathrobe; 2: she is not in the home base; 3: she may use the spa.
  int GetHeroBathrobe(int heroID) const;
  void ReadHeroSortType();
  void ChangeHeroSortType(int sortType);

  int lastSortHeroType = 0;
  /// The device's preference that keeps lastSortHeroType.
  std::string helpSortTip = "LastSortHeroType";
  /// The server's progress on the conditions of growth-road nodes.
  std::map<int, int> WarriorRoadConditionDic;

  // ---- cards.cpp

  /// A record of a card that the table lacks is dropped.
  void RefreshCard(const Game::CardData& data);
  /// Counts a new card for its heroine, who is a placeholder if she was unknown.
  void HeroIDAddCard(const Card& card);
  void DeleteCard(int uid);
  std::shared_ptr<Card> GetCard(int uid) const;
  const SharedVector<Card>& CardList() const;
  SharedVector<Card> GetAllCard() const;
  SharedVector<Card> GetCardBySeriesID(int seriesID) const;
  std::shared_ptr<Card> GetCardByCardID(int cardID) const;
  std::shared_ptr<Card> GetCardByHeroID(int heroID) const;
  SharedVector<Card> GetCardsByHeroID(int heroID) const;
  int GetCardsCount(int cardID) const;
  /// The player has never owned that card.
  bool CheckNewCard(int cardID) const;
  /// The rows of the owned cards of that card's heroine, each once.
  std::vector<const CardConfig*> GetSkinByCard(int cardID) const;
  /// Counts the handbook's heroines of a race, or of all with -1.
  void GetCardProgressByType(int race, int& owned, int& total) const;

  /// By instance id.
  Holdings<Card> Cards;

  // ---- weapons.cpp

  void UpdateEquip(const Game::EquipData& data);
  void RemoveEquip(const Game::EquipDeleteWrap& data);
  std::shared_ptr<Weapon> GetWeapon(int uid) const;
  const SharedVector<Weapon>& WeaponList() const;
  /// The same list, for a screen that puts it in its own order.
  SharedVector<Weapon>& WeaponList();
  void unlockWeapon(int weaponID);
  bool isWeaponUnlock(int weaponID) const;
  /// Counts the handbook's weapons, which have no race.
  void GetWeaponProgressByType(int race, int& owned, int& total) const;
  /// What can be fed to a weapon: materials, then spare weapons of its kind, then the other spares, cheapest first.
  std::vector<WeaponResource> GetEnhanceResources(const Weapon& weapon) const;
  /// The other weapons of its kind: those that nobody wears, and all of them.
  SharedVector<Weapon> GetSoupWeapons(const Weapon& weapon) const;
  SharedVector<Weapon> GetInheritanceWeapons(const Weapon& weapon) const;
  /// The factor on the gold that enhancing costs.
  float WeaponEnhanceCostRate() const;
  void TriggerEquipSynthetic(int uid);

  void AddGem(const Game::GemData& data);
  void DeleteGem(int uid);
  std::shared_ptr<Gem> GetGem(int uid) const;
  const Holdings<Gem>& GetAllGems() const;

  /// A newer record of a skill takes the place of the older.
  void UpdateSpSkill(const Game::SkillDataList& data);
  const std::vector<Game::PlayerSkillInfo>& SkillList() const;

  /// By instance id.
  Holdings<Weapon> Weapons;
  /// Receives the next forged weapon, once.
  Action<std::shared_ptr<Weapon>> OnWeaponSynthetic;
  /// The fractions of the gold cost that are waived.
  float EquipSoulGoldReduce = 0;
  float EquipEnhanceGoldReduce = 0;

  // ---- stories.cpp

  void InitStoryRecord(const std::vector<Game::StoryInfo>& stories);
  void InitTaleStoryRecord();
  void OnServerTaleNotify(const Game::TaleDataList& data);
  void OnStoryUnlock(const Game::StoryChangeData& data);
  /// Null for a story without a record, unless `create` is set.
  Game::StoryData* GetStoryData(Game::StoryClass storyClass, int storyID, bool create);
  Game::TaleData* GetTaleStoryRecord(int taleID);

  /// A story without a record is locked.
  Game::HeroInfoState GetStoryState(Game::StoryClass storyClass, int storyID) const;
  Game::HeroInfoState GetMainStoryState(int storyID) const;
  Game::HeroInfoState GetGaidenStoryState(int storyID) const;
  Game::HeroInfoState GetCGStoryState(int storyID) const;
  Game::HeroInfoState GetActivityStoryState(int storyID) const;
  Game::HeroInfoState GetHeroStoryState(int heroID, int storyID) const;
  Game::HeroInfoState GetTaleStoryState(int taleID) const;
  /// True for id 0, which stands for no condition.
  bool IsMainStoryPassed(int storyID) const;

  /// Not for tales, which have ReadTaleStory.
  void ReadStory(Game::StoryClass storyClass, int storyID);
  /// A tale without a record gets one, unread. One that was just drawn is never marked read.
  void ReadTaleStory(int taleID, bool isRandom);
  /// Its reward is still to be taken.
  bool GetStoryRewardState(Game::StoryClass storyClass, int storyID) const;
  void SetStoryRewardState(Game::StoryClass storyClass, int storyID);

  /// The furthest main story reached. It never moves backwards.
  int MainStoryID() const;
  void SetMainStoryID(int storyID);
  const StoryConfig* NextMainStory() const;
  bool CanMainStory() const;
  int StoryGuideID() const;
  bool IsHeadStoryOver() const;

  /// The last draw of an activity's award.
  std::optional<Game::ActivityReceiveData> activityReceiveData;

  // ---- stages.cpp

  void RefreshStage(const Game::StageData& data);
  /// True for id 0, which stands for no condition.
  bool IsStagePassed(int stageID) const;
  void AddTriggerStage(int stageID, int64_t startTime);
  void DeleteTriggerStage(int stageID);
  /// Start times by stage.
  const tsl::ordered_map<int, int64_t>& TriggerStages() const;
  void RefreshChapter();
  void RefreshChapterStar(const Game::ChapterWrap& data);
  bool HasNewStage() const;
  bool HasNewActivityStage() const;
  int GetChapterPassTimes() const;

  std::map<int, Game::StageData> passedStageDic;
  /// The story chapters, by id.
  SharedVector<ChapterWrap> chapterList;
  Holdings<ChapterStarChest> chapterStarDict;
  Action<> onDeleteTriggerStage;
  int FoodChapterTimes = 0;
  int NormalStageID = 0;
  /// The battle plays that have been seen.
  std::unordered_set<int> NewFinishedHash;

  // The running or last battle.
  std::optional<Game::StageStartData> _StageStartData;
  std::optional<Game::PvPStartData> _pvpStarData;
  /// The drops and the first-clear rewards of the last battle; none once the result screen has taken them.
  std::optional<std::vector<Game::ItemData>> DropList;
  std::optional<std::vector<Game::ItemData>> FirstWinDropList;
  /// The stage had not been passed when it began.
  bool _FirstReward = false;

  // The arena.
  std::vector<int16_t> PvPWins;
  int64_t PvPRefreshTime = 0;
  int PvPRankReward = 0;
  int pvpRank = 0;
  int season = -1;
  int64_t seasonEndTime = 0;
  /// A new season has begun and has not been announced.
  bool seasonUpdate = false;

  // ---- exploration.cpp

  void ResetTokoyo();
  void RefreshTokoyo(const Game::TokoyoData& data);
  /// The layers to list, in order, followed by the next one if that opens later.
  SharedVector<TokoyoLayerWrap> GetTokoyoDataByType(TokoyoLayerType type) const;
  /// The layers that the two exploration screens open on; null when there is none.
  std::shared_ptr<TokoyoLayerWrap> DailyTokoyoDefault() const;
  std::shared_ptr<TokoyoLayerWrap> OperationTokoyoDefault() const;
  bool IsUnlockTokoyo(TokoyoLayerType type) const;
  bool HasNewTokoyoLevel(TokoyoLayerType type) const;
  bool IsDailyTokoyoNew() const;
  bool IsDailyTokoyoRed() const;
  bool IsCardInTokoyo(const Card& card) const;

  Holdings<TokoyoLayerWrap> tokoyoDic;
  /// The current layers; 0 for none yet.
  int dailyTokoyoLevel = 0;
  int operationTokoyoLevel = 0;
  bool IsTokoyoAuto = false;

  // ---- tasks.cpp

  void ResetNewbieTask();
  void RefreshNewbieTask(const Game::NewbieTaskData& data);
  void RefreshNewbieTaskAward(const Game::NewbieAwardData& data);
  /// The mark over the home base's newbie figure, which RefreshTaskStatus hands to the home base.
  Game::NewbieTaskState NewbieMark() const;
  void RefreshTaskStatus();
  /// The period is over, or everything in it is done.
  bool isNewbieFinished() const;

  void RefreshDailyTask(const Game::DailyTaskData& data);
  SharedVector<DailyTask> GetNormalTask() const;
  SharedVector<DailyTask> GetOperationTask() const;

  void ResetAchievement();
  void RefreshAchievement(const Game::AchievementData& data);
  void RefeshShowAchievementGroup();

  void RefreshActivityTask(const Game::OpTaskData& data);
  /// Callers run RefreshStatus on each.
  SharedVector<ActivityTask> GetActivityTask(int operationID) const;

  void RefreshHeroTask(const Game::HeroTaskData& data);
  SharedVector<HeroTask> GetHeroTaskList() const;

  void ModifyWantedTask(const Game::MufuData& data);
  /// Replaces the tasks of one difficulty.
  void ModifyWantedTaskList(const Game::MufuDataList& data);
  bool isMaxMufeLev() const;

  /// Null before the login.
  std::shared_ptr<NewbieTaskAward> newbieTaskAward;
  SharedVector<NewbieClass> newbieClassList;
  Holdings<NewbieTask> newbieTaskDic;
  DateTime NewbieTaskEndTime;
  int64_t NewbieTaskEndTimeNum = 0;
  Holdings<DailyTask> dailyTaskDic;
  Holdings<Achievement> achievementDic;
  SharedVector<AchievementGroup> allAchievementGroupList;
  SharedVector<AchievementGroup> showAchievementGroupList;
  Holdings<ActivityTask> activityTaskDic;
  Holdings<HeroTask> heroTaskDic;

  /// The wanted-task level whose row repeats and counts as no maximum; scripts may change it.
  int LoopMufuLev = RewardTaskConfig::LoopLevel;
  Game::MufuStateData mufuStateData;
  std::vector<Game::MufuData> wantedTaskList;
  /// The wanted task being played.
  std::optional<Game::MufuData> mufuData;

  // ---- activities.cpp

  /// Null unless the activity runs now and the player meets its level, story and stage.
  const OperationConfig* GetActivity(int id) const;
  std::vector<const OperationConfig*> GetActivityByType(int type) const;
  /// Appends the running bonuses to the daily tasks' `rewardUpList`, which the caller empties first.
  void RefreshOperationRewardUp();
  void RefreshRewardUp(const OperationConfig& config);

  bool IsWeeklyOpen() const;
  bool CanWeeklyAutoSign() const;
  int ReceivedDay() const;
  bool isWeeklySigned(int dayth) const;
  bool CanWeeklySign(int dayth) const;
  Game::OpSignData* GetSignOpData(int opId);
  /// The first running activity that can be signed today; 0 for none.
  int ActivitySignOpId() const;

  /// The running activities; absent until the server has listed them.
  std::optional<Game::OperationList> operationList;
  std::vector<Game::OpSignData> SignOpDataList;
  std::optional<Game::CheckinData> weeklyData;
  /// Today's long sign-in is still due.
  bool DailyCheckinToday = false;

  // ---- friends.cpp

  void UpdateFriendList(const Game::FriendListData& data);
  void UpdateAppliedFriendList(const Game::FriendInvitedListData& data);
  void UpdateRecommendFriendList(const Game::FriendRecommendListData& data);
  void UpdatePlatformFriendList(const Game::FriendPlatformListData& data);
  void UpdateFriendGiftList(const Game::FriendGiftData& data);
  /// Keeps the entry that the friend already has.
  void AddFriendGiftList(const Game::FriendGiftData& data);
  /// A new friend, at the end of the list until its next sort, with her gift record; she is no longer recommended.
  void FriendListAdd(const Game::FriendData& data);
  void FriendListDelete(int64_t uid);
  void RecommendFriendListDelete(int64_t uid);
  void AppliedFriendListDelete(int64_t uid);
  void AppliedFriendListAdd(const Game::FriendInvitedData& data);
  void FriendListSync(const Game::PlayerBaseInfoData& data);
  /// Null when absent; good until the list next changes.
  Game::FriendGiftData* FindGiftData(int64_t uid);
  Game::PlayerBaseInfoData* GetPlatformFriend(int64_t uid);
  /// Higher levels first, then higher ids.
  static int FriendListSort(const Game::PlayerBaseInfoData& x, const Game::PlayerBaseInfoData& y);
  bool IsFriend(int64_t uid) const;
  bool CanReceiveFriendPoint() const;
  bool CanSendFriendPoint() const;
  /// The kept lists themselves, not copies.
  std::vector<Game::PlayerBaseInfoData>& FriendList();
  std::vector<Game::PlayerBaseInfoData>& AppliedFriendList();
  std::vector<Game::PlayerBaseInfoData>& RecommendFriendList();
  std::vector<Game::PlayerBaseInfoData>& PlatformFriendList();
  void SetPlatformFriendList(const std::vector<Game::PlayerBaseInfoData>& value);
  std::vector<Game::FriendGiftData>& FriendGiftList();
  void SetFriendGiftList(const std::vector<Game::FriendGiftData>& value);
  bool FriendRejectApplied() const;
  void SetFriendRejectApplied(bool value);

  std::vector<Game::PlayerBaseInfoData> _FriendList;
  /// An application's message stands in its `Sign`.
  std::vector<Game::PlayerBaseInfoData> _AppliedFriendList;
  std::vector<Game::PlayerBaseInfoData> _RecommendFriendList;
  std::vector<Game::PlayerBaseInfoData> _PlatformFriendList;
  /// An entry for each player of FriendList, then one for each of PlatformFriendList.
  std::vector<Game::FriendGiftData> _FriendGiftList;
  bool _FriendRejectApplied = false;
  /// Gifts received today.
  int ReceivedFriendPoint = 0;
  /// From when the recommendations may be refreshed.
  int64_t FriendRefreshTime = 0;

  // ---- mailbox.cpp

  void RefreshMail(const Game::MailList& mailList);
  void DeleteMail(int64_t mailID);
  /// Queues a message of the server's. It is shown in the home base, and acknowledged when its toast closes.
  void AddMsg(const Game::UserMsgData& msg);
  bool ShowNextMsg();

  Holdings<Mail, int64_t> mailDic;
  std::vector<Game::UserMsgData> msgList;

  // ---- home.cpp

  /// Shows the next popup that is due on entering the home base. Each runs this again when it closes.
  void HonJinShow();
  // These say whether they opened or requested something.
  bool ShowStory();
  bool ShowDaily();
  bool ShowActivity();
  bool ShowSignActivity();
  bool ShowHonjinWelcome();
  void PalaceShow();
  /// True from start-up until the first PalaceShow, however often the store is made anew. Scripts know it by name, so
  /// it is a field of the class, which a reset leaves as it is.
  static inline bool IsPalaceOnceShowing = true;
  /// Always false in this edition.
  bool IsHonjinDebug() const;
  void SetIsHonjinDebug(bool value);

  std::vector<int> HonjinArea;
  bool IsHonjinShowing = false;
  bool IsPalaceShowing = false;

  // ---- outing.cpp

  void UpdateOlla(const Game::OllaData& odData);
  void UpdateOllaFinishData(const Game::OllaFinishData& odData);
  void UpdateOllaSelectFinishData(const Game::OllaSelectFinishData& odData);
  /// A heroine is out on some stage.
  bool IsOllaDoing() const;
  /// The zones of an outing stage. A name may come more than once.
  static std::vector<std::string> GetSceneNames(int stageid);
  /// As large as the screen was at its first use.
  Handle<engine::RenderTexture> GetOllaRenderTexture();
  /// For skeletons drawn in the UI.
  Handle<engine::Material> SpineGraMat();
  /// Places the chibis of the area's events of the stage's outing at their posts, each with its marks on the outing
  /// screen.
  void LoadOllaSD(const OllaStageConfig& oszc, const OllaStageAreaConfig& osac);
  /// The chibi of one event, resting in its idle and marked on the outing screen; none without its rows or figure.
  Handle<SDAgent> LoadSD(const Game::OllaEventData& t);
  void RegistOllaSD(Handle<SDAgent> sda, const std::string& showname, const OllaEventConfig& oec);
  void UnregistOllaSD(Handle<SDAgent> sda);
  /// Takes every placed chibi and its marks away.
  void UnloadAllSD();
  /// The first placed chibi whose home-base configuration is the heroine's.
  Handle<SDAgent> ShowOllaSD(int heroid);

  /// By stage.
  tsl::ordered_map<int, Game::OllaData> dicOllaData;
  tsl::ordered_map<int, Game::OllaFinishData> dicOllaFinishData;
  std::optional<Game::OllaSelectFinishData> _OllaSelectFinishData;
  std::optional<Game::OllaRecentData> _OllaRecentData;
  /// The chibis at the posts of the area shown, in the order of its events.
  TRANSIENT std::vector<std::pair<Game::OllaEventData, Handle<SDAgent>>> listPostSDAgents;

  // ---- red_dots.cpp: worked out afresh on every read.

  bool isBackPackGiftRed() const;
  bool isMailRed() const;
  bool isFriendApply() const;
  bool isFriendRed() const;
  /// The guard's award is ready.
  bool isPalaceRed() const;
  bool isOllaRed() const;
  bool isHeroRed() const;
  bool isComposeRed() const;
  bool isDailyRed() const;
  bool isDailyOperationRed() const;
  bool isHeroTaskRed() const;
  bool isTaskRed() const;
  bool isAchievementRed() const;
  bool IsNewbieRed() const;

 private:
  void OnAwake() override;
  void BindPorts();
  void OnFrame() override;

  // The stages of Init, in their order.
  void FillIdentity(const Game::PlayerWrap& player);
  void ForgetHoldings(const Game::PlayerWrap& player);
  void FillProgress(const Game::PlayerWrap& player);
  void FillFeatures(const Game::PlayerWrap& player);
  void FillProfile(const Game::PlayerWrap& player);

  /// Files an item that was not held; false when that is to go unannounced.
  bool AddItem(int itemID, int count);
  /// The heroine's entry, made a placeholder if she is unknown.
  std::shared_ptr<Hero> HeroEntry(int heroID);
  bool MeetsConditions(const OperationConfig& activity) const;
  std::shared_ptr<TokoyoLayerWrap> CurrentOrLastLayer(int layerID, TokoyoLayerType type) const;
  void DropGiftsOfStrangers();

  int64_t _playerId = 0;
  std::string _playerName;
  int _playerLevel = 0;
  int representHero = 0;
  int64_t _lastGuardAwardTime = 0;
  bool _isZrVip = false;
  bool _isZrSVip = false;
  bool _ishonjindebug = false;

  // Each clock is a server time, and the real time at which it was known.
  int64_t _TM = 0;
  float _TMLocal = 0;
  int64_t _initservertime = 0;
  float _initclienttime = 0;
  /// The last answers of isNight and pokeCDTime.
  TRANSIENT mutable bool _isnight = false;
  TRANSIENT mutable float _pokeCDTime = 0;

  /// The last list of functions and the status that it gives them, applied again whenever the closed ones change.
  std::optional<Game::OpenFunctionList> _OpenFunctionList;
  FunctionStatus _FunctionStatus;
  std::vector<int16_t> closeFuncList;

  Holdings<Hero> _Heros;
  SharedVector<Card> cardList;
  SharedVector<Weapon> weaponList;
  std::unordered_set<int> unlockWeaponList;
  std::vector<Game::PlayerSkillInfo> gettedSkillList;
  Holdings<Item> _Items;
  Holdings<Food> _Foods;
  Holdings<Gem> _Gems;
  std::map<PBType, selectAD> dicBV;

  int _mainStoryID = 0;
  std::map<Game::StoryClass, std::map<int, Game::StoryData>> _storyRecords;
  std::map<int, Game::TaleData> _taleStoryRecords;
  tsl::ordered_map<int, int64_t> triggerStages;

  Handle<engine::Material> gray;
  Owned<engine::Material> spineGraMat;
  Owned<engine::RenderTexture> rt;
};

}  // namespace vorda
