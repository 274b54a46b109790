// Stage battles: the start with its seed and drops, and the end report, whose battle record is checked before the
// rewards are given.
#include <set>

#include "core/util/queries.h"
#include "design/cards/card_config.h"
#include "design/cards/card_growth_configs.h"
#include "design/global_design_config.h"
#include "design/items/potion_config.h"
#include "design/stages/chapter_config.h"
#include "design/stages/reward_task_config.h"
#include "design/stages/stage_config.h"
#include "design/stages/stage_data.h"
#include "design/stages/stage_detail_configs.h"
#include "devserver/battle_record.h"
#include "devserver/game_day.h"
#include "devserver/gifts.h"
#include "devserver/handler.h"
#include "devserver/holdings.h"
#include "net/records/constants.h"
#include "net/records/item_records.h"
#include "net/records/stage_records.h"
#include "net/records/wanted_records.h"

namespace vorda::devserver {
namespace {

/// What a cleared wave drops: gold.
constexpr int kWaveGold = 50;
/// What a won battle teaches each card of the team.
constexpr int kCardExp = 300;
/// A potion's effect is in ten-thousandths of this.
constexpr int kWhole = 10000;
/// What a won battle teaches the player, for each point of the stage's stamina cost; the first clear teaches more.
constexpr int kPlayerExpPerStamina = 10;
constexpr int kFirstClearExpPerStamina = 100;
/// How much fonder of the player each heroine of the team grows in a won battle.
constexpr int kBattleFavor = 20;
/// The item that pays for a run of the food stages once the day's free runs are spent.
constexpr int kPantryTicket = 30;

/// The battle that the account has started last; none once it has reported.
Account::Battle& Running(Context& context) { return context.account.battle; }

std::vector<Game::StageWaveDrop> WaveDrops(const StageConfig& stage) {
  std::vector<Game::StageWaveDrop> drops;
  const std::shared_ptr<CombatData> cd = stage.CombatData();
  for (int wave = 1; cd && wave <= cd->realWaves; ++wave) {
    drops.push_back({.WaveID = wave, .ItemIDs = {Game::GOODS_ID::GOODS_ID_GOLD}, .ItemCnts = {kWaveGold}});
  }
  return drops;
}

/// Takes the stage's entry stamina and gives the battle its seed.
Account::Battle& BeginBattle(Context& context, const StageConfig& stage) {
  const int32_t stageID = stage.id;
  Game::PlayerWrap& player = context.Player();
  const int stamina = CountOf(player, Game::GOODS_ID::GOODS_ID_STAMINA);
  Require(stamina >= stage.FirstEnergy, ErrCode::ERR_STAMINA_NOT_ENOUGH);
  SetItemCount(player, Game::GOODS_ID::GOODS_ID_STAMINA, stamina - stage.FirstEnergy);
  context.Push<&IClientCmds::ItemChangeNtf>(
      Game::ItemDataList{{{.ItemID = Game::GOODS_ID::GOODS_ID_STAMINA, .Count = stamina - stage.FirstEnergy}}});
  Account::Battle& battle = Running(context);
  ++battle.count;
  battle.stageID = stageID;
  battle.seed = stageID * 1000 + battle.count;
  return battle;
}

/// The free runs of the food stages start again with each game day. Whether they did.
bool TurnThePantryDay(Account& account) {
  const int64_t today = GameDayOf(Now());
  if (account.foodRunsDay >= today) return false;
  account.foodRunsDay = today;
  account.player.FoodChapterTimes = GlobalDesignConfig::FoodStageDailyAwardCnt();
  return true;
}

/// A run of the food stages takes one of the day's free runs, and once they are spent a ticket.
void SpendFoodRun(Context& context) {
  Game::PlayerWrap& player = context.Player();
  TurnThePantryDay(context.account);
  if (player.FoodChapterTimes <= 0) return Pay(context, kPantryTicket, 1);
  --player.FoodChapterTimes;
  PushBrief(context);
}

void StartStage(Context& context, int32_t stageID) {
  const StageConfig* stage = StageConfig::_()->GetData(stageID);
  Require(stage != nullptr, ErrCode::ERR_STAGE_ID_INVALID);
  if (stage->type == StageConfig::kFoodType) SpendFoodRun(context);
  const Account::Battle& battle = BeginBattle(context, *stage);
  context.Push<&IClientCmds::StageStartOK>(
      Game::StageStartData{.StageID = stageID, .WaveDrops = WaveDrops(*stage), .BattleSeed = battle.seed});
}

/// A wanted task is fought on its stage, which starts as any other.
void StartWanted(Context& context, const Game::MufuStartData& start) {
  const RewardTaskDetailConfig* task = RewardTaskDetailConfig::_()->GetData(start.MufuID);
  Require(task != nullptr, ErrCode::ERR_STAGE_ID_INVALID);
  StartStage(context, task->StageID);
  context.account.wantedTask = start;
}

/// Raises the card by `gain` through its levels up to its star's top level; what it cannot hold is the surplus.
Game::CardAddExp TeachCard(Game::CardData& card, int gain) {
  Game::CardAddExp added{.CardUID = card.CardUID, .AddExp = gain, .OldLevel = card.CardLevel};
  const CardStarUpgradeConfig* star = CardStarUpgradeConfig::_()->GetItem(card.CardID, card.CardStar);
  const int top = star ? star->levelMax : card.CardLevel;
  int64_t exp = card.CardExp + gain;
  for (const CardUpgradeConfig* row = CardUpgradeConfig::_()->GetData(card.CardLevel);
       card.CardLevel < top && row && row->NeedExp > 0 && exp >= row->NeedExp;
       row = CardUpgradeConfig::_()->GetData(card.CardLevel)) {
    exp -= row->NeedExp;
    ++card.CardLevel;
  }
  if (card.CardLevel >= top) {
    added.OverExp = static_cast<int32_t>(exp);
    exp = 0;
  }
  card.CardExp = exp;
  added.NewLevel = card.CardLevel;
  return added;
}

/// What the running experience potions add to a battle's card experience, in ten-thousandths.
int ExpBonus(const Account& account) {
  int bonus = 0;
  for (const Game::PotionData& potion : account.potions) {
    const PotionConfig* row = PotionConfig::_()->GetData(potion.SeriesID);
    if (row && row->effectType == PotionConfig::PotionType::Exp && potion.PotionEndTime > Now()) {
      bonus += row->effectValue;
    }
  }
  return bonus;
}

/// Every card of the team that the player owns learns from the won battle; the surplus fills the experience pool.
void TeachTeam(Context& context, const Game::StageEndData& report, Game::PvEBattleResult& result) {
  Game::PlayerWrap& player = context.Player();
  const int gain = kCardExp * (kWhole + ExpBonus(context.account)) / kWhole;
  int surplus = 0;
  for (const Game::StageCardData& fought : report.CardData) {
    Game::CardData* card = FindRecord(player.Cards, &Game::CardData::CardUID, fought.CardUID);
    if (!card) continue;
    result.CardExps.push_back(TeachCard(*card, gain));
    surplus += result.CardExps.back().OverExp;
    context.Push<&IClientCmds::CardDataNtf>(*card);
  }
  if (surplus <= 0) return;
  const int pool = AddItemCount(player, Game::GOODS_ID::GOODS_ID_CARDEXP, surplus);
  context.Push<&IClientCmds::ItemChangeNtf>(
      Game::ItemDataList{{{.ItemID = Game::GOODS_ID::GOODS_ID_CARDEXP, .Count = pool}}});
}

/// A won run costs the rest of the stage's stamina, as far as she has it; its entry was taken at the start.
void TakeRunCost(Context& context, const StageConfig& stage) {
  Game::PlayerWrap& player = context.Player();
  const int stamina = std::max(CountOf(player, Game::GOODS_ID::GOODS_ID_STAMINA) - stage.costEnergy, 0);
  SetItemCount(player, Game::GOODS_ID::GOODS_ID_STAMINA, stamina);
  context.Push<&IClientCmds::ItemChangeNtf>(
      Game::ItemDataList{{{.ItemID = Game::GOODS_ID::GOODS_ID_STAMINA, .Count = stamina}}});
}

/// The player learns by the stage's cost, and the heroines who fought grow fonder of her, each once.
void RewardPlayer(Context& context, const StageConfig& stage, bool firstClear, const Game::StageEndData& report,
                  Game::PvEBattleResult& result) {
  result.PlayerExp = kPlayerExpPerStamina * stage.allEnergy();
  result.FirstPlayerExp = firstClear ? kFirstClearExpPerStamina * stage.allEnergy() : 0;
  GivePlayerExp(context, result.PlayerExp + result.FirstPlayerExp);
  Game::PlayerWrap& player = context.Player();
  std::set<int> heroines;
  for (const Game::StageCardData& fought : report.CardData) {
    const Game::CardData* card = FindRecord(player.Cards, &Game::CardData::CardUID, fought.CardUID);
    const CardConfig* row = card ? CardConfig::_()->GetData(card->CardID) : nullptr;
    if (!row || !heroines.insert(row->HeroId).second) continue;
    result.Favors.push_back(GiveFavor(context, HeroOf(player, row->HeroId), kBattleFavor));
  }
}

/// A stage that lends the team cards of its own leaves them in the client's team; the teams as kept here replace it.
/// The result screens skip lent cards, so they show the same team either way.
void TakeBackLentCards(Context& context, const StageConfig& stage) {
  if (stage.npcGroupIDs.empty()) return;
  context.Push<&IClientCmds::LineupChangeNtf>(Game::LineupDataList{context.Player().Lineup});
}

/// Every star of a stage is earned with its first clear, and counts towards the star chests of its chapter.
void CreditStars(Context& context, const StageConfig& stage, int stars) {
  const ChapterConfig* chapter = ChapterConfig::_()->GetData(stage.chapterID);
  if (!chapter || !chapter->starRewardList || chapter->starRewardList->empty()) return;
  std::vector<Game::ChapterWrap>& chapters = context.Player().ChapData;
  auto progress = std::ranges::find(chapters, stage.chapterID, &Game::ChapterWrap::ChapID);
  if (progress == chapters.end()) progress = chapters.insert(chapters.end(), {.ChapID = stage.chapterID});
  progress->Star += stars;
  context.Push<&IClientCmds::ChapterDataNtf>(*progress);
}

/// Each star condition met for the first time gives its reward, which the result screen shows under the condition.
void GiveStarRewards(Context& context, const StageConfig& stage) {
  std::vector<Game::ItemData> gained;
  for (const StageStarConfig* star : StageStarConfig::_()->RowsOf(stage.StartRewardList)) {
    for (const std::shared_ptr<Item>& item : star->AwardList)
      gained.push_back({.ItemID = item->ItemID, .Count = item->Count});
  }
  if (!gained.empty()) GiveQuietly(context, gained);
}

void EndStage(Context& context, const Game::StageEndData& report) {
  const StageConfig* stage = StageConfig::_()->GetData(report.StageID);
  Require(stage != nullptr, ErrCode::ERR_STAGE_ID_INVALID);
  RequireRunning(context, report.StageID, report.Data.Data);

  const std::shared_ptr<CombatData> cd = stage->CombatData();
  const bool won = cd && report.CompleteWave >= cd->realWaves;
  Game::PvEBattleResult result{.Result = won, .StageID = report.StageID};
  const int gold = kWaveGold * std::max<int>(report.CompleteWave, 0);
  if (gold > 0) {
    Game::PlayerWrap& player = context.Player();
    const int total = AddItemCount(player, Game::GOODS_ID::GOODS_ID_GOLD, gold);
    result.WaveDrops.push_back({.ItemID = Game::GOODS_ID::GOODS_ID_GOLD, .Count = gold});
    context.Push<&IClientCmds::ItemChangeNtf>(
        Game::ItemDataList{{{.ItemID = Game::GOODS_ID::GOODS_ID_GOLD, .Count = total}}});
  }
  if (won) {
    TakeRunCost(context, *stage);
    TeachTeam(context, report, result);
    std::vector<Game::StageData>& stages = context.Player().Stages;
    const bool firstClear = !FindRecord(stages, &Game::StageData::StageID, report.StageID);
    RewardPlayer(context, *stage, firstClear, report, result);
    // One star for each of the stage's conditions: a stage without any, as a wanted task's, reports none.
    const size_t stars = stage->StartRewardList.size();
    if (firstClear) {
      stages.push_back({.StageID = report.StageID, .StarAward = std::vector<bool>(stars, true)});
      context.Push<&IClientCmds::StageDataNtf>(stages.back());
      CreditStars(context, *stage, static_cast<int>(stars));
      GiveStarRewards(context, *stage);
    }
    result.StarAward.assign(stars, {.OK = true, .IsNew = firstClear});
    for (const Feature& feature : Registration::All()) {
      if (feature.onStageWon) feature.onStageWon(context, result);
    }
  }
  for (const Feature& feature : Registration::All()) {
    if (feature.onStageEnded) feature.onStageEnded(context, report, result);
  }
  context.Push<&IClientCmds::PveBattleResult>(result);
  TakeBackLentCards(context, *stage);
}

void EndWanted(Context& context, const Game::MufuEndData& report) { EndStage(context, report.StageEndData); }

void LogIn(Context& context) { TurnThePantryDay(context.account); }

void TurnThePantryDayInGame(Context& context) {
  if (TurnThePantryDay(context.account)) PushBrief(context);
}

const Registration kStages({.requests = {{ServerCSCmdsCodes::START_STAGE, StartStage},
                                         {ServerCSCmdsCodes::END_STAGE, EndStage},
                                         {ServerCSCmdsCodes::MUFU_STAGE_START, StartWanted},
                                         {ServerCSCmdsCodes::MUFU_STAGE_END, EndWanted}},
                            .onLogin = LogIn,
                            .onBeat = TurnThePantryDayInGame});

}  // namespace
}  // namespace vorda::devserver
