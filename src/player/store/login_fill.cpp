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

/// An account's GUID may end in a separator and the id of its platform.
std::string WithoutPlatform(const std::string& guid, const std::string& platformID) {
  const size_t suffix = platformID.size() + 1;
  return guid.size() > suffix && guid.ends_with(platformID) ? guid.substr(0, guid.size() - suffix) : guid;
}

}  // namespace

void PlayerResources::Init(const Game::PlayerWrap& player) {
  // The clocks come first, so that nothing below sees 1970 or the time of an earlier login.
  SetSeverTime(player.ServerTime);
  _initservertime = _TM;
  _initclienttime = _TMLocal;
  Zion::Init();

  FillIdentity(player);
  ForgetHoldings();
  FillProgress(player);
  FillHoldings(player);
  FillTasks(player);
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
  HasStartGift = player.StartPriv;
  SetPlayerId(player.UID);
  SetPlayerName(player.UserName);
  SetPlayerLevel(player.Level);
}

void PlayerResources::ForgetHoldings() {
  _Heros.clear();
  Cards.clear();
  cardList.clear();
  Weapons.clear();
  weaponList.clear();
  _Items.clear();
  _Foods.clear();
  _Gems.clear();
  foodCondimentDic.clear();
  lsBpData.clear();
  mailDic.clear();
  msgList.clear();
  ResetRecipe();
  ResetFoodMaterial();
}

void PlayerResources::FillProgress(const Game::PlayerWrap& player) {
  _mainStoryID = player.StoryID;
  InitStoryRecord(player.UnlockStory);
  InitTaleStoryRecord();
  ResetTokoyo();
  ResetOpenfunction();
  // Before the stages are recorded, which end the big steps that they complete.
  engine::Global<PlayerPorts>().startTutorial(player.TutorialData, player.InitialTaskFinish);
  RefreshOpenFuncList(player.OpenFunc, FunctionStatus::Open);

  passedStageDic.clear();
  for (const Game::StageData& stage : player.Stages) RefreshStage(stage);
  triggerStages.clear();
  for (const Game::TriggerStageData& stage : player.TriggerStages) AddTriggerStage(stage.StageID, stage.StartTime);
  NewFinishedHash = {player.PlayedBattleID.begin(), player.PlayedBattleID.end()};
  FoodChapterTimes = player.FoodChapterTimes;
  RefreshChapter();
  for (const Game::ChapterWrap& chapter : player.ChapData) RefreshChapterStar(chapter);
}

void PlayerResources::FillHoldings(const Game::PlayerWrap& player) {
  const PlayerPorts& ports = engine::Global<PlayerPorts>();
  ports.loadGrowthRoads(player.Heros.HeroDatas);
  for (const Game::HeroData& hero : player.Heros.HeroDatas) RefreshHero(hero);
  for (const Game::EquipData& equip : player.Equips) UpdateEquip(equip);
  for (const Game::ItemData& item : player.Items) RefreshItem(item);
  DispatcherItemChange();
  for (const Game::GemData& gem : player.Gems) AddGem(gem);
  for (const Game::FoodData& food : player.Foods) AddFood(food);
  for (const Game::RecipeData& recipe : player.Recipes) RefreshRecipe(recipe);
  // The answer gives the counts, so the cards' tables grow once.
  Cards.reserve(player.Cards.size());
  cardList.reserve(player.Cards.size());
  for (const Game::CardData& card : player.Cards) RefreshCard(card);

  gettedSkillList = player.Skills.SkillDatas;
  unlockWeaponList = {player.UnlockWeapon.begin(), player.UnlockWeapon.end()};
  EquipSoulGoldReduce = FromTenThousandths(player.EquipSoulGoldReduce);
  EquipEnhanceGoldReduce = FromTenThousandths(player.EnhanceGoldReduce);
  WarriorRoadConditionDic.clear();
  for (const auto [condition, progress] : player.RoadConditionValue) WarriorRoadConditionDic[condition] = progress;
  ReadHeroSortType();
  dicBV.clear();
  InitBottegaVeneta();
}

void PlayerResources::FillTasks(const Game::PlayerWrap& player) {
  NewbieTaskEndTimeNum = player.NewbieTaskEndTime;
  NewbieTaskEndTime = UtilGame::ConvertIntDateTime(player.NewbieTaskEndTime);
  ResetNewbieTask();
  for (const Game::NewbieTaskData& task : player.NewbieTasks) RefreshNewbieTask(task);
  // After the tasks, since it also sets the mark that tells of them.
  RefreshNewbieTaskAward(player.NewbieAwards);

  dailyTaskDic.clear();
  for (const Game::DailyTaskData& task : player.DailyTasks) RefreshDailyTask(task);
  ResetAchievement();
  for (const Game::AchievementData& achievement : player.Achievements) RefreshAchievement(achievement);
  activityTaskDic.clear();
  for (const Game::OpTaskData& task : player.OpTasks) RefreshActivityTask(task);
  mufuStateData = player.MufuStateData;
  wantedTaskList = player.Mufus;
}

void PlayerResources::FillFeatures(const Game::PlayerWrap& player) {
  dailyTokoyoLevel = player.TokoyoLevel;
  operationTokoyoLevel = player.OpTokoyoLevel;
  for (const Game::TokoyoData& layer : player.TokoyoDatas) RefreshTokoyo(layer);

  PvPWins = player.PvPWins;
  PvPRefreshTime = player.PvPRefreshTime;
  PvPRankReward = player.PvPRankReward;

  for (const Game::ShopData& offer : player.Shops) StoreConfig::_()->SetBuyCount(offer.ShopID, offer.BuyCount);
  walkShop = player.WalkShop;
  ShopGifts = player.ShopGifts;

  dicOllaData.clear();
  dicOllaFinishData.clear();
  for (const Game::OllaData& outing : player.OllaDatas) UpdateOlla(outing);
  InviteDailyFinishCnt = player.OllaDailyRefreshCnt;

  HonjinArea = player.HonjinArea.AreaID;
  const PlayerPorts& ports = engine::Global<PlayerPorts>();
  ports.loadTeams(player.Lineup);
  ports.loadSpa(player.Hangs.HangDatas);
  ports.loadDojo(player.Dojos);
  ports.loadGaidens(player.HonjinGaiden, player.GaidenHistory);
  ports.setHomeBack(HonJinTopology::honjin);
  if (!ports.isWelcomeDone() && ports.lastOfflineTime() == -1) {
    ports.setLastOffline(player.LastLogoutTime, player.LastLogoutActivity);
  }
  // The shower gel's news comes after the side stories'.
  ports.loadSpaGel(player.HangDove);
}

void PlayerResources::FillProfile(const Game::PlayerWrap& player) {
  Sign = player.Sign;
  IconID = player.IconID;
  IconBorder = player.IconBorder;
  UnlockIcon = player.UnlockIcon;
  UnlockBorder = player.UnlockBorder;
  HouseBgID = std::max(player.HouseBackground, 1);
  RenameCount = player.RenameCount;
  CreateTime = player.CreateTime;
  Statistics = player.Statistics;
  _LimitData = player.Limits;
  TotalhangTimes = player.TotalHangTimes;
  TotalGardens = player.TotalGaidens;
  DailyCheckinToday = player.LongSigninData.SigninStatus;
  FriendRejectApplied = player.FriendInvitedNotAllowed;
  FriendRefreshTime = CurServerTime();
  _LastFail = false;
  _FailGuideSubInded = 0;
}

}  // namespace vorda
