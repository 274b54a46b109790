// The exploration of the layers: where each layer's team stands, the points passed in this run and in any, the cards'
// HP, the stars, the star boxes claimed and the event that waits at the team's point.
#include <algorithm>
#include <random>
#include <set>

#include "core/util/queries.h"
#include "design/activities/operation_config.h"
#include "design/cards/card_config.h"
#include "design/exploration/tokoyo_cross_data.h"
#include "design/exploration/tokoyo_layer_config.h"
#include "design/global_design_config.h"
#include "design/items/reward_config.h"
#include "design/stages/chapter_config.h"
#include "design/stories/side_story_configs.h"
#include "devserver/gifts.h"
#include "devserver/handler.h"
#include "devserver/holdings.h"
#include "devserver/sample_accounts.h"
#include "net/records/constants.h"
#include "net/records/exploration_records.h"

namespace vorda::devserver {
namespace {

/// HP in ten-thousandths.
constexpr int kFullHP = 10000;
/// Event states: settled, or waiting for the player (a battle not yet won).
constexpr int16_t kSettled = 0;
constexpr int16_t kPending = 1;
/// The star conditions of the sample layers, by id.
constexpr int kStarBoss = 1;
constexpr int kStarChests = 2;
constexpr int kStarPoints = 3;
constexpr int kChestsForStar = 2;
/// The crossroad conditions, by id: a card of some level, a card of some class, a heroine of some favour.
constexpr int kCrossLevel = 1;
constexpr int kCrossClass = 2;
constexpr int kCrossFavor = 3;

Game::TokoyoData* LayerOf(Game::PlayerWrap& player, int level) {
  return FindRecord(player.TokoyoDatas, &Game::TokoyoData::Level, level);
}

const TokoyoLayerConfig& RowOf(int level) {
  const TokoyoLayerConfig* row = TokoyoLayerConfig::_()->GetData(level);
  Require(row != nullptr, ErrCode::ERR_INPUT_INVALID);
  return *row;
}

/// An unlocked layer, whose activity runs if it has one.
Game::TokoyoData& OpenLayer(Context& context, int level) {
  const TokoyoLayerConfig& row = RowOf(level);
  Game::TokoyoData* layer = LayerOf(context.Player(), level);
  const OperationConfig* activity = row.Operation();
  const bool activityRuns = row.OperationID == 0 || (activity && IsRunning(*activity));
  Require(layer != nullptr && activityRuns, ErrCode::ERR_INPUT_INVALID);
  return *layer;
}

/// The daily layers share one run at a time, and so do the event layers.
int32_t& LayerUnderWay(Game::PlayerWrap& player, const TokoyoLayerConfig& row) {
  return row.type == TokoyoLayerType::Daily ? player.TokoyoLevel : player.OpTokoyoLevel;
}

void PushUnderWay(Context& context) {
  context.Push<&IClientCmds::TokoyoCurrentLevelNtf>(context.Player().TokoyoLevel, context.Player().OpTokoyoLevel);
}

/// What a star condition of the sample layers counts up to.
int StarTotal(const TokoyoLayerConfig& row, int conditionID) {
  switch (conditionID) {
    case kStarBoss: return 1;
    case kStarChests: return kChestsForStar;
    case kStarPoints: return static_cast<int>(row.AllPoint().size());
    default: return 1;
  }
}

Game::TokoyoData NewLayer(const TokoyoLayerConfig& row) {
  Game::TokoyoData layer{.Level = row.id, .Grid = row.StartPoint ? row.StartPoint->id : 0};
  for (const TokoyoStarConditionConfig* star : row.StarConditions.value_or(std::vector<TokoyoStarConditionConfig*>{})) {
    layer.Stars.push_back({.ConditionID = star->id, .Total = StarTotal(row, star->id)});
  }
  return layer;
}

/// The layers' table, read after the tables that its rows point into, as the client reads them.
const TokoyoLayerConfig& Layers() {
  GaidenStoryConfig::_();
  TokoyoCrossConditionConfig::_();
  TokoyoCrossGroupConfig::_();
  TokoyoWayPointEventConfig::_();
  TokoyoWayPointConfig::_();
  TokoyoStarConditionConfig::_();
  RewardConfig::_();
  return *TokoyoLayerConfig::_();
}

/// Every layer that no other leads to opens by itself.
void UnlockFirstLayers(Game::PlayerWrap& player) {
  std::set<int> ledTo;
  for (const TokoyoLayerConfig* row : Layers().Rows()) ledTo.insert(row->nextID);
  for (const TokoyoLayerConfig* row : Layers().Rows()) {
    if (!ledTo.contains(row->id) && !LayerOf(player, row->id)) player.TokoyoDatas.push_back(NewLayer(*row));
  }
}

const Game::LineupData* TeamOf(const Game::PlayerWrap& player, int teamID) {
  return FindRecord(player.Lineup, &Game::LineupData::LineupID, teamID);
}

/// The veteran knows the layers well enough to carry guide's charms.
constexpr int kVeteranCharms = 3;

void StartAccount(Account& account) {
  UnlockFirstLayers(account.player);
  const std::shared_ptr<Item> charm = GlobalDesignConfig::TokoyoAutoItem;
  if (IsVeteran(account) && charm) SetItemCount(account.player, charm->ItemID, kVeteranCharms);
}

void AddPassed(std::vector<int32_t>& points, int point) {
  if (std::ranges::find(points, point) == points.end()) points.push_back(point);
}

/// The run begins with the layer's team at full HP, at its start.
void BeginRun(Context& context, Game::TokoyoData& layer, const TokoyoLayerConfig& row) {
  const Game::LineupData* team = TeamOf(context.Player(), row.teamID);
  Require(team != nullptr && std::ssize(team->CardUID) >= 3, ErrCode::ERR_INPUT_INVALID);
  layer.Cards.clear();
  for (const int uid : team->CardUID) layer.Cards.push_back({.CardUID = uid, .HPRate = kFullHP});
  layer.PassGrids = {layer.Grid};
  AddPassed(layer.EverPassGrids, layer.Grid);
  // Once she has set out on it the layer is no longer new to her.
  layer.NewFlag = 1;
  LayerUnderWay(context.Player(), row) = row.id;
  PushUnderWay(context);
}

/// The draws of the layers follow the steps taken, so that every step is another and a replay the same.
std::minstd_rand Dice(Context& context, const Game::TokoyoData& layer) {
  const auto steps = static_cast<uint32_t>(std::ssize(layer.EverPassGrids) * 131 + std::ssize(layer.PassGrids));
  return std::minstd_rand(static_cast<uint32_t>(layer.Level) * 7919u + steps * 104729u +
                          static_cast<uint32_t>(context.account.battle.count));
}

int Roll(std::minstd_rand& dice, int below) {
  return below <= 1 ? 0 : static_cast<int>(dice() % static_cast<uint32_t>(below));
}

/// The heroine of the team who meets the condition, or 0.
int MeetsCondition(const Game::PlayerWrap& player, const Game::TokoyoData& layer,
                   const TokoyoCrossConditionConfig& condition) {
  const int param = condition.Param.empty() ? 0 : condition.Param.front();
  for (const Game::TokoyoCardData& member : layer.Cards) {
    const Game::CardData* card = FindRecord(player.Cards, &Game::CardData::CardUID, member.CardUID);
    const CardConfig* row = card ? CardConfig::_()->GetData(card->CardID) : nullptr;
    if (!row) continue;
    const Game::HeroData* hero = FindRecord(player.Heros.HeroDatas, &Game::HeroData::HeroID, row->HeroId);
    const bool meets = (condition.id == kCrossLevel && card->CardLevel >= condition.Goal) ||
                       (condition.id == kCrossClass && static_cast<int>(row->Class) == param) ||
                       (condition.id == kCrossFavor && hero && hero->FavorLevel >= param);
    if (meets) return row->HeroId;
  }
  return 0;
}

/// Weighs the two roads of a crossroad by what the team meets, and draws one.
Game::TokoyoCrossCond DecideRoad(Context& context, const Game::TokoyoData& layer, const TokoyoCrossData& cross) {
  Game::TokoyoCrossCond decided;
  int weights[2] = {cross.leftGroup ? cross.leftGroup->baseWeight : 0,
                    cross.rightGroup ? cross.rightGroup->baseWeight : 0};
  for (const TokoyoCrossCondition& condition : cross.conditionList()) {
    const int hero = condition.config ? MeetsCondition(context.Player(), layer, *condition.config) : 0;
    decided.CondStatus.push_back(
        {.Condid = condition.config ? condition.config->id : 0, .Heroid = hero, .Status = hero != 0});
    if (hero != 0) weights[condition.isLeft ? 0 : 1] += condition.weight;
  }
  std::minstd_rand dice = Dice(context, layer);
  const int total = weights[0] + weights[1];
  // Two roads that weigh nothing are an even chance.
  decided.IsLeftRoad = total <= 0 ? Roll(dice, 2) == 0 : Roll(dice, total) < weights[0];
  return decided;
}

void CountStar(Game::TokoyoData& layer, int conditionID, int process, int total) {
  Game::TokoyoStarCond* star = FindRecord(layer.Stars, &Game::TokoyoStarCond::ConditionID, conditionID);
  if (!star) return;
  star->Total = total;
  star->Process = std::clamp(std::max(star->Process, process), 0, total);
  star->State = star->Process >= total;
}

void CountPoints(Game::TokoyoData& layer, const TokoyoLayerConfig& row) {
  const auto all = static_cast<int>(row.AllPoint().size());
  CountStar(layer, kStarPoints, static_cast<int>(std::ssize(layer.EverPassGrids)), all);
}

void Heal(Game::TokoyoData& layer, int change) {
  for (Game::TokoyoCardData& card : layer.Cards) card.HPRate = std::clamp(card.HPRate + change, 0, kFullHP);
}

void Gather(Game::TokoyoData& layer, const std::vector<Game::ItemData>& items) {
  for (const Game::ItemData& item : items) {
    Game::ItemData* held = FindRecord(layer.TotalItems.ItemDatas, &Game::ItemData::ItemID, item.ItemID);
    if (held) {
      held->Count += item.Count;
    } else {
      layer.TotalItems.ItemDatas.push_back(item);
    }
  }
}

/// What happens on arriving at a point. A chest and a change of HP are settled at once; a battle waits for its win.
void Arrive(Context& context, Game::TokoyoData& layer, const TokoyoWayPointConfig& point, Game::TokoyoGoResp& answer) {
  layer.Event = 0;
  layer.EventState = kSettled;
  if (!point.pointEventList || point.pointEventList->empty()) return;
  std::minstd_rand dice = Dice(context, layer);
  const TokoyoWayPointEventConfig* event = point.pointEventList->at(Roll(dice, std::ssize(*point.pointEventList)));
  if (!event) return;
  layer.Event = event->id;
  answer.Event = event->id;
  const int param = event->param.empty() ? 0 : event->param.front();
  switch (event->type) {
    case TokoyoEventType::Battle: layer.EventState = kPending; break;
    case TokoyoEventType::HP: Heal(layer, param); break;
    case TokoyoEventType::Chest: {
      const RewardConfig* reward = RewardConfig::_()->GetData(param);
      for (const auto& item : reward ? reward->itemList : ItemList{}) {
        answer.EventItems.push_back({.ItemID = item->ItemID, .Count = item->Count});
      }
      GiveQuietly(context, answer.EventItems);
      Gather(layer, answer.EventItems);
      const Game::TokoyoStarCond* chests = FindRecord(layer.Stars, &Game::TokoyoStarCond::ConditionID, kStarChests);
      CountStar(layer, kStarChests, (chests ? chests->Process : 0) + 1, kChestsForStar);
      break;
    }
    default: break;
  }
}

/// The road that a crossroad has decided waits in the account until the team takes it.
int32_t* DecidedRoad(Account& account, int level) {
  Game::IntPairWrap* road = FindRecord(account.tokoyoRoads, &Game::IntPairWrap::Key, level);
  return road ? &road->Value : nullptr;
}

void KeepRoad(Account& account, int level, int next) {
  if (int32_t* road = DecidedRoad(account, level)) {
    *road = next;
  } else {
    account.tokoyoRoads.push_back({.Key = level, .Value = next});
  }
}

void ForgetRoad(Account& account, int level) {
  std::erase_if(account.tokoyoRoads, [level](const Game::IntPairWrap& road) { return road.Key == level; });
}

int NextPoint(Context& context, const TokoyoWayPointConfig& point, int level) {
  if (point.crossData) {
    const int32_t* road = DecidedRoad(context.account, level);
    Require(road != nullptr, ErrCode::ERR_INTERNAL);
    return *road;
  }
  Require(!point.nextID.empty(), ErrCode::ERR_INPUT_INVALID);
  return point.nextID.front();
}

void TakeStepCost(Context& context, const TokoyoLayerConfig& row) {
  if (!row.costItem || row.costItem->Count <= 0) return;
  Game::PlayerWrap& player = context.Player();
  const int held = CountOf(player, row.costItem->ItemID);
  Require(held >= row.costItem->Count, ErrCode::ERR_STAMINA_NOT_ENOUGH);
  SetItemCount(player, row.costItem->ItemID, held - row.costItem->Count);
  context.Push<&IClientCmds::ItemChangeNtf>(
      Game::ItemDataList{{{.ItemID = row.costItem->ItemID, .Count = held - row.costItem->Count}}});
}

/// One step of the team. The layer's push comes first, then the step's own answer.
void Go(Context& context, int32_t level, bool isAuto) {
  const TokoyoLayerConfig& row = RowOf(level);
  Game::TokoyoData& layer = OpenLayer(context, level);
  Game::PlayerWrap& player = context.Player();
  const int32_t underWay = LayerUnderWay(player, row);
  Require(underWay == 0 || underWay == level, ErrCode::ERR_INPUT_INVALID);
  Require(layer.EventState == kSettled, ErrCode::ERR_INPUT_INVALID);
  const TokoyoWayPointConfig* point = TokoyoWayPointConfig::_()->GetData(layer.Grid);
  Require(point != nullptr && !point->IsEndPoint(), ErrCode::ERR_INPUT_INVALID);
  if (isAuto) {
    const std::shared_ptr<Item> charm = GlobalDesignConfig::TokoyoAutoItem;
    Require(charm && CountOf(player, charm->ItemID) >= charm->Count, ErrCode::ERR_ITEM_NOT_ENOUGH);
  }
  TakeStepCost(context, row);
  if (point->IsStartPoint()) BeginRun(context, layer, row);
  const int next = NextPoint(context, *point, level);
  const TokoyoWayPointConfig* reached = TokoyoWayPointConfig::_()->GetData(next);
  Require(reached != nullptr, ErrCode::ERR_INTERNAL);
  ForgetRoad(context.account, level);

  Game::TokoyoGoResp answer{.Level = level, .Grid = next};
  layer.Grid = next;
  AddPassed(layer.PassGrids, next);
  AddPassed(layer.EverPassGrids, next);
  if (reached->crossData && reached->nextID.size() >= 2) {
    answer.Conditions = DecideRoad(context, layer, *reached->crossData);
    answer.NextGrid = reached->nextID[answer.Conditions.IsLeftRoad ? 0 : 1];
    KeepRoad(context.account, level, answer.NextGrid);
  }
  Arrive(context, layer, *reached, answer);
  CountPoints(layer, row);
  context.Push<&IClientCmds::TokoyoNtf>(layer);
  context.Push<&IClientCmds::TokoyoGoAck>(answer);
}

/// Back to the start: the run's points, HP, items and event go, while the points ever passed and the stars stay.
void Retreat(Context& context, int32_t level) {
  const TokoyoLayerConfig& row = RowOf(level);
  Game::TokoyoData& layer = OpenLayer(context, level);
  layer.Grid = row.StartPoint ? row.StartPoint->id : 0;
  layer.Event = 0;
  layer.EventState = kSettled;
  layer.Cards.clear();
  layer.PassGrids.clear();
  layer.TotalItems.ItemDatas.clear();
  layer.NewFlag = 1;
  ForgetRoad(context.account, level);
  int32_t& underWay = LayerUnderWay(context.Player(), row);
  if (underWay == level) underWay = 0;
  PushUnderWay(context);
  context.Push<&IClientCmds::TokoyoNtf>(layer);
}

/// The box of so many stars, once they are met.
void ClaimStarBox(Context& context, const Game::TokoyoAwardRequest& request) {
  const TokoyoLayerConfig& row = RowOf(request.Level);
  const std::vector<RewardConfig*> rewards = row.rewardList.value_or(std::vector<RewardConfig*>{});
  Game::TokoyoData& layer = OpenLayer(context, request.Level);
  const int stars = static_cast<int>(std::ranges::count(layer.Stars, true, &Game::TokoyoStarCond::State));
  Require(request.AwardID >= 1 && request.AwardID <= std::ssize(rewards) && request.AwardID <= stars,
          ErrCode::ERR_TASK_NOT_FINISH);
  Require(std::ranges::find(layer.Box, request.AwardID) == layer.Box.end(), ErrCode::ERR_TASK_NOT_FINISH);
  layer.Box.push_back(static_cast<int16_t>(request.AwardID));
  std::vector<Game::ItemData> gained;
  if (const RewardConfig* reward = rewards[request.AwardID - 1]) {
    for (const auto& item : reward->itemList) gained.push_back({.ItemID = item->ItemID, .Count = item->Count});
  }
  GiveQuietly(context, gained);
  context.Push<&IClientCmds::TokoyoNtf>(layer);
}

/// The team comes back from the layer's battle with the HP that it kept, each card's share of her full HP.
void KeepBattleHP(Game::TokoyoData& layer, const std::vector<Game::StageCardData>& fought) {
  for (const Game::StageCardData& card : fought) {
    Game::TokoyoCardData* member = FindRecord(layer.Cards, &Game::TokoyoCardData::CardUID, card.CardUID);
    if (!member || card.MaxHp <= 0) continue;
    const int64_t kept = static_cast<int64_t>(std::max(card.CurHp, 0)) * kFullHP / card.MaxHp;
    member->HPRate = static_cast<int32_t>(std::min<int64_t>(kept, kFullHP));
  }
}

/// The layer whose point waits for the battle of that stage, if any.
Game::TokoyoData* LayerFightingAt(Game::PlayerWrap& player, int stageID) {
  for (Game::TokoyoData& layer : player.TokoyoDatas) {
    const TokoyoWayPointEventConfig* event = TokoyoWayPointEventConfig::_()->GetData(layer.Event);
    if (layer.EventState != kSettled && event && event->type == TokoyoEventType::Battle && !event->param.empty() &&
        event->param.front() == stageID) {
      return &layer;
    }
  }
  return nullptr;
}

/// The layer's battle, won or lost, leaves the team its HP; won, it settles the event, and its boss opens the layer
/// that comes next.
void SettleBattle(Context& context, const Game::StageEndData& report, const Game::PvEBattleResult& result) {
  Game::PlayerWrap& player = context.Player();
  Game::TokoyoData* fighting = LayerFightingAt(player, report.StageID);
  if (!fighting) return;
  Game::TokoyoData& layer = *fighting;
  KeepBattleHP(layer, report.CardData);
  const TokoyoWayPointConfig* point = TokoyoWayPointConfig::_()->GetData(layer.Grid);
  const TokoyoLayerConfig* row = TokoyoLayerConfig::_()->GetData(layer.Level);
  const bool atEnd = point && point->IsEndPoint();
  if (result.Result) {
    layer.EventState = kSettled;
    if (atEnd) CountStar(layer, kStarBoss, 1, 1);
  }
  const int next = row ? row->nextID : 0;
  const bool opensNext = result.Result && atEnd && next != 0 && !LayerOf(player, next);
  context.Push<&IClientCmds::TokoyoNtf>(layer);
  if (opensNext && TokoyoLayerConfig::_()->GetData(next)) {
    player.TokoyoDatas.push_back(NewLayer(*TokoyoLayerConfig::_()->GetData(next)));
    context.Push<&IClientCmds::TokoyoNtf>(player.TokoyoDatas.back());
  }
}

const Registration kExploration({.requests = {{ServerCSCmdsCodes::TOKOYO_GO, Go},
                                              {ServerCSCmdsCodes::TOKOYO_RETREAT, Retreat},
                                              {ServerCSCmdsCodes::TOKOYO_GETAWARD, ClaimStarBox}},
                                 .onCreate = StartAccount,
                                 .onStageEnded = SettleBattle});

}  // namespace
}  // namespace vorda::devserver
