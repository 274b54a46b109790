// The order matters throughout: cards look for their heroines and weapons, items for their recipes and heroines, task
// classes for their tasks, and listeners of the events on the way see what came before.
#include "battle/numeric/zion.h"
#include "core/time/util_time.h"
#include "core/util/collections.h"
#include "design/interface/open_function_config.h"
#include "design/shop/store_config.h"
#include "net/records/snapshot_records.h"
#include "player/player_resources.h"
#include "player/ports.h"
#include "player/wire_units.h"

namespace vorda {
namespace {

/// An account's GUID may end in a separator and the id of its platform. An id with no character before it is no such
/// ending.
std::string WithoutPlatform(const std::string& guid, const std::string& platformID) {
  const size_t suffix = platformID.size() + 1;
  return guid.size() >= suffix && guid.ends_with(platformID) ? guid.substr(0, guid.size() - suffix) : guid;
}

}  // namespace

void PlayerResources::Init(const Game::PlayerWrap& player) {
  // The clocks come first: the spa's news, among others, asks how long its baths have run, and must not do so by
  // 1970 or by the time of an earlier login.
  SetSeverTime(player.ServerTime);
  _initservertime = _TM;
  _initclienttime = _TMLocal;

  FillIdentity(player);
  ForgetHoldings(player);
  FillProgress(player);
  FillFeatures(player);
  FillProfile(player);
}

void PlayerResources::FillIdentity(const Game::PlayerWrap& player) {
  const PlayerPorts& ports = engine::Global<PlayerPorts>();
  Account = WithoutPlatform(player.GUID, ports.accountPID());
  ServerID = player.ServerID;
  ports.attributeLogin(Account);
  representHero = player.GuardID;
  _lastGuardAwardTime = player.LastGuardAwardTime;
  Zion::Init();
  HasStartGift = player.StartPriv;
  SetPlayerId(player.UID);
  SetPlayerName(player.UserName);
  SetPlayerLevel(player.Level);
  mufuStateData = player.MufuStateData;
  wantedTaskList = player.Mufus;
}

void PlayerResources::ForgetHoldings(const Game::PlayerWrap& player) {
  _Heros.clear();
  Cards.clear();
  cardList.clear();
  Weapons.clear();
  weaponList.clear();
  _Foods.clear();
  _Gems.clear();
  lsBpData.clear();
  foodCondimentDic.clear();
  _mainStoryID = player.StoryID;
  InitStoryRecord(player.UnlockStory);
  InitTaleStoryRecord();
  passedStageDic.clear();
  mailDic.clear();
  dicOllaData.clear();
  dicOllaFinishData.clear();
  // Forgetting the placed chibis would leave them standing, and their marks, for good: they outlive every scene.
  UnloadAllSD();
  dicBV.clear();
  msgList.clear();
  Sign = player.Sign;
  EquipSoulGoldReduce = FromTenThousandths(player.EquipSoulGoldReduce);
  EquipEnhanceGoldReduce = FromTenThousandths(player.EnhanceGoldReduce);
  InviteDailyFinishCnt = player.OllaDailyRefreshCnt;
  ResetTokoyo();
  ResetRecipe();
  ResetFoodMaterial();
  ResetOpenfunction();
}

void PlayerResources::FillProgress(const Game::PlayerWrap& player) {
  const PlayerPorts& ports = engine::Global<PlayerPorts>();
  ports.startTutorial(player.TutorialData, player.InitialTaskFinish);
  RefreshOpenFuncList(player.OpenFunc, FunctionStatus::Open);
  for (const Game::StageData& stage : player.Stages) RefreshStage(stage);
  ports.loadGrowthRoads(player.Heros.HeroDatas);
  // Each heroine is new to the emptied store; one that a snapshot named twice is taken again in place, where adding
  // her a second time would fail the rest of the login.
  for (const Game::HeroData& hero : player.Heros.HeroDatas) RefreshHero(hero);
  for (const Game::EquipData& equip : player.Equips) UpdateEquip(equip);
  _Items.clear();
  for (const Game::ItemData& item : player.Items) RefreshItem(item);
  DispatcherItemChange();
  for (const Game::GemData& gem : player.Gems) AddGem(gem);
  for (const Game::FoodData& food : player.Foods) AddFood(food);
  for (const Game::RecipeData& recipe : player.Recipes) RefreshRecipe(recipe);
  // The answer gives the counts, so the cards' tables grow once.
  Cards.reserve(player.Cards.size());
  cardList.reserve(player.Cards.size());
  for (const Game::CardData& card : player.Cards) RefreshCard(card);
  triggerStages.clear();
  for (const Game::TriggerStageData& stage : player.TriggerStages) AddTriggerStage(stage.StageID, stage.StartTime);

  // The home base is told the newbie mark of the ladder and of the tasks as they stood before this login's; the award
  // pushes bring it up to date, and nothing shows it before it is asked for.
  RefreshNewbieTaskAward(player.NewbieAwards);
  ResetNewbieTask();
  for (const Game::NewbieTaskData& task : player.NewbieTasks) RefreshNewbieTask(task);
  dailyTaskDic.clear();
  for (const Game::DailyTaskData& task : player.DailyTasks) RefreshDailyTask(task);
  ResetAchievement();
  for (const Game::AchievementData& achievement : player.Achievements) RefreshAchievement(achievement);
}

void PlayerResources::FillFeatures(const Game::PlayerWrap& player) {
  dailyTokoyoLevel = player.TokoyoLevel;
  operationTokoyoLevel = player.OpTokoyoLevel;
  for (const Game::TokoyoData& layer : player.TokoyoDatas) RefreshTokoyo(layer);
  PvPWins = player.PvPWins;
  Statistics = player.Statistics;
  CreateTime = player.CreateTime;

  const PlayerPorts& ports = engine::Global<PlayerPorts>();
  ports.loadTeams(player.Lineup);
  ports.loadSpa(player.Hangs.HangDatas);
  ports.loadDojo(player.Dojos);
  ports.loadGaidens(player.HonjinGaiden, player.GaidenHistory);
  HonjinArea = player.HonjinArea.AreaID;
  gettedSkillList = player.Skills.SkillDatas;
  _LastFail = false;
  _FailGuideSubInded = 0;
  _LimitData = player.Limits;

  for (const Game::ShopData& offer : player.Shops) StoreConfig::_()->SetBuyCount(offer.ShopID, offer.BuyCount);
  walkShop = player.WalkShop;
  PvPRefreshTime = player.PvPRefreshTime;
  PvPRankReward = player.PvPRankReward;
  NewFinishedHash = {player.PlayedBattleID.begin(), player.PlayedBattleID.end()};
  RefreshChapter();
  for (const Game::ChapterWrap& chapter : player.ChapData) RefreshChapterStar(chapter);
  ports.setHomeBack(HonJinTopology::honjin);
  ShopGifts = player.ShopGifts;
  wantedTaskList = player.Mufus;
  InitBottegaVeneta();
}

void PlayerResources::FillProfile(const Game::PlayerWrap& player) {
  IconID = player.IconID;
  IconBorder = player.IconBorder;
  SetRenameCount(player.RenameCount);
  UnlockIcon = player.UnlockIcon;
  UnlockBorder = player.UnlockBorder;
  unlockWeaponList = {player.UnlockWeapon.begin(), player.UnlockWeapon.end()};
  _FriendRejectApplied = player.FriendInvitedNotAllowed;
  TotalhangTimes = player.TotalHangTimes;
  TotalGardens = player.TotalGaidens;
  DailyCheckinToday = player.LongSigninData.SigninStatus;
  FoodChapterTimes = player.FoodChapterTimes;
  WarriorRoadConditionDic.clear();
  for (const auto [condition, progress] : player.RoadConditionValue) WarriorRoadConditionDic[condition] = progress;

  const PlayerPorts& ports = engine::Global<PlayerPorts>();
  if (!ports.isWelcomeDone() && ports.lastOfflineTime() == -1) {
    ports.setLastOffline(player.LastLogoutTime, player.LastLogoutActivity);
  }
  HouseBgID = std::max(player.HouseBackground, 1);
  ReadHeroSortType();
  for (const Game::OllaData& outing : player.OllaDatas) UpdateOlla(outing);
  activityTaskDic.clear();
  for (const Game::OpTaskData& task : player.OpTasks) RefreshActivityTask(task);
  ports.loadSpaGel(player.HangDove);
  FriendRefreshTime = CurServerTime();
  NewbieTaskEndTime = UtilGame::ConvertIntDateTime(player.NewbieTaskEndTime);
  NewbieTaskEndTimeNum = player.NewbieTaskEndTime;
}

}  // namespace vorda
