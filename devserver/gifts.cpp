/*
 * Changes what a player holds or has earned and tells the client: items, cards, experience, favor,
 * and progress on tasks and road conditions. The state lies in the player record that the context
 * gives; a change is written there first and then pushed, mostly as the new total and not as the
 * difference. Level, caps and favor hang together: `GivePlayerExp` raises the level and has
 * `FitLimits` rebuild the caps, with `RoadBonus` adding the studied nodes, and the favor ratios
 * among those caps decide what `GiveFavor` really adds. `AdvanceTasks` hands one deed to both the
 * daily and the newbie tasks. `IsRunning` and `RaisedRewards` only read, and push nothing.
 */
#include "devserver/gifts.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <string>

#include "core/time/date_time.h"
#include "core/util/queries.h"
#include "design/activities/operation_config.h"
#include "design/activities/operation_feature_configs.h"
#include "design/cards/card_config.h"
#include "design/global_design_config.h"
#include "design/growth/player_road_configs.h"
#include "design/heroes/favor_config.h"
#include "design/heroes/hero_config.h"
#include "design/interface/open_function_config.h"
#include "design/profile/player_level_config.h"
#include "design/tasks/daily_configs.h"
#include "design/tasks/newbie_configs.h"
#include "devserver/holdings.h"
#include "net/records/constants.h"
#include "net/records/profile_records.h"
#include "net/records/task_records.h"

namespace vorda::devserver {

// The brief is a copy of the fields as they stand at the call, so change the player first and
// build it afterwards, as `GivePlayerExp` does with the level.
Game::PlayerBriefData BriefOf(const Game::PlayerWrap& player) {
  return {.Level = player.Level,
          .IconID = player.IconID,
          .IconBorder = player.IconBorder,
          .GuardID = player.GuardID,
          .PvPRefreshTime = player.PvPRefreshTime,
          .MufuStateData = player.MufuStateData,
          .TotalHangTimes = player.TotalHangTimes,
          .TotalGaidens = player.TotalGaidens,
          .FoodChapterTimes = player.FoodChapterTimes,
          .EquipSoulGoldReduce = player.EquipSoulGoldReduce,
          .OllaDailyRefreshCnt = player.OllaDailyRefreshCnt,
          .EnhanceGoldReduce = player.EnhanceGoldReduce,
          .PvPRankReward = player.PvPRankReward,
          .NewbieTaskEndTime = player.NewbieTaskEndTime};
}

namespace {

using Game::GOODS_ID::GOODS_ID_EXP;

// Appends to `changed` and then sends the whole list, so counts that the caller put there go out
// in the same push. An item listed twice in `gained` yields two entries, the later one with the
// higher total.
void AddCounts(Context& context, const std::vector<Game::ItemData>& gained, Game::ItemDataList& changed) {
  Game::PlayerWrap& player = context.Player();
  for (const Game::ItemData& item : gained) {
    const int count = AddItemCount(player, item.ItemID, item.Count);
    // The total after the gain, not the gain: 5 held and 3 given is told as 8.
    changed.ItemDatas.push_back({.ItemID = item.ItemID, .Count = count});
  }
  context.Push<&IClientCmds::ItemChangeNtf>(changed);
}

/// Opens what the levels risen to have earned, and tells the client.
void OpenEarnedFunctions(Context& context) {
  Game::PlayerWrap& player = context.Player();
  Game::OpenFunctionList opened;
  for (const OpenFunctionConfig* function : OpenFunctionConfig::_()->Rows()) {
    const auto id = static_cast<int16_t>(function->id);
    // Functions already open are passed over, so calling this again at the same level finds
    // nothing and pushes nothing.
    if (IsOpenedByLevel(*function, player.Level) &&
        std::ranges::find(player.OpenFunc.FunctionID, id) == player.OpenFunc.FunctionID.end()) {
      opened.FunctionID.push_back(id);
    }
  }
  if (opened.FunctionID.empty()) return;
  // The record takes only the new ones, and the push names only those, not the full list of open
  // functions.
  std::ranges::copy(opened.FunctionID, std::back_inserter(player.OpenFunc.FunctionID));
  context.Push<&IClientCmds::OpenFunctionsNtf>(opened);
}

}  // namespace

bool IsOpenedByLevel(const OpenFunctionConfig& function, int level) {
  // A function tied to a story stays shut here however high the level is.
  return function.NeedLevel <= level && function.storyID == 0;
}

void Give(Context& context, const std::vector<Game::ItemData>& gained, Game::ItemDataList& changed) {
  // The new totals go out before the list of gains, so the client has its counts when it shows
  // them.
  AddCounts(context, gained, changed);
  context.Push<&IClientCmds::GetItemListNtf>(Game::ItemDataList{gained});
}

void GiveQuietly(Context& context, const std::vector<Game::ItemData>& gained) {
  Game::ItemDataList changed;
  AddCounts(context, gained, changed);
}

void Pay(Context& context, int itemID, int64_t price) {
  Game::PlayerWrap& player = context.Player();
  const int plain = CountOf(player, itemID);
  // Star diamonds stand in for plain ones only; for another item this is 0 and the price must be
  // met by that item alone.
  const int stones = itemID == Game::GOODS_ID::GOODS_ID_RMB ? CountOf(player, Game::GOODS_ID::GOODS_ID_PENGLAISHI) : 0;
  // Checked against both purses before either is touched, so a refused request leaves the counts
  // as they were. The sum is made in 64 bits, since two large counts could overflow an int.
  Require(plain + int64_t{stones} >= price, ErrCode::ERR_ITEM_NOT_ENOUGH);
  const auto take = [&](int id, int64_t count) {
    const int left = CountOf(player, id) - static_cast<int>(count);
    SetItemCount(player, id, left);
    context.Push<&IClientCmds::ItemChangeNtf>(Game::ItemDataList{{{.ItemID = id, .Count = left}}});
  };
  // With 30 plain, 50 star diamonds and a price of 70, this is 30; the remaining 40 come from the
  // star diamonds, leaving 0 and 10.
  const int64_t fromPlain = std::min<int64_t>(plain, price);
  take(itemID, fromPlain);
  if (price > fromPlain) take(Game::GOODS_ID::GOODS_ID_PENGLAISHI, price - fromPlain);
}

Game::CardData GiveCard(Context& context, int cardID) {
  Game::PlayerWrap& player = context.Player();
  const CardConfig* row = CardConfig::_()->GetData(cardID);
  Require(row != nullptr, ErrCode::ERR_CARD_INVALID);
  // Must be asked before the card is added: afterwards her record is there whether she is new or
  // not, and her outfit would never be told.
  const bool newHeroine = !FindRecord(player.Heros.HeroDatas, &Game::HeroData::HeroID, row->HeroId);
  const Game::CardData gained = AddCard(player, cardID);
  context.Push<&IClientCmds::CardDataNtf>(gained);
  const Game::HeroData& heroine = HeroOf(player, row->HeroId);
  context.Push<&IClientCmds::HeroDataNtf>(heroine);
  if (newHeroine) {
    context.Push<&IClientCmds::ItemChangeNtf>(
        Game::ItemDataList{{{.ItemID = heroine.ShowCardID, .Count = CountOf(player, heroine.ShowCardID)}}});
  }
  return gained;
}

RegainTimes Regain(Context& context, const Regained& item, int64_t& dueAt) {
  Game::PlayerWrap& player = context.Player();
  const int held = CountOf(player, item.itemID);
  int count = held;
  // The clock starts at the first call that finds a shortage while none is running, not at the
  // moment the item was spent.
  if (count < item.most && dueAt == 0) dueAt = Now() + item.wait;
  // The due time moves on by whole waits from itself, not from now, so time already waited towards
  // the next item is kept. With 1 held, most 5, wait 600, due at 1000 and now 1700, two come back:
  // the count is 3 and the next is due at 2200.
  for (; count < item.most && Now() >= dueAt; ++count) dueAt += item.wait;
  if (count != held) {
    SetItemCount(player, item.itemID, count);
    context.Push<&IClientCmds::ItemChangeNtf>(Game::ItemDataList{{{.ItemID = item.itemID, .Count = count}}});
  }
  // A full count stops the clock, so the next shortage waits its whole time. A count already above
  // `most` is left as it is, not cut down.
  if (count >= item.most) dueAt = 0;
  // The next item is one of those still missing, hence the 1 taken off: with 3 of 5 held, next at
  // 2200 and wait 600, the last comes at 2800.
  return {.next = dueAt, .last = dueAt == 0 ? 0 : dueAt + (item.most - count - 1) * item.wait};
}

int RoadBonus(const Game::PlayerWrap& player, Game::PlayerRoadAwardType award) {
  const Game::HeroData* tree =
      FindRecord(player.Heros.HeroDatas, &Game::HeroData::HeroID, HeroConfig::PlayerTreeHeroID);
  // Without a record of the tree's hero nothing has been studied, so the bonus is 0.
  if (!tree) return 0;
  int bonus = 0;
  for (const int gridId : tree->WarriorRoad) {
    const PlayerRoadConfig* node = PlayerRoadConfig::_()->GetData(gridId);
    // Nodes that the table doesn't know or that give another kind of award add nothing. Two
    // matching nodes, one with first parameter 2 and one with none, make 3.
    if (node && node->awardType == award) bonus += node->awardParam.empty() ? 1 : node->awardParam.front();
  }
  return bonus;
}

void FitLimits(Game::PlayerWrap& player) {
  using enum Game::PlayerRoadAwardType;
  Game::LimitData& limits = player.Limits;
  // Starts afresh each time, so calling this again doesn't add the bonuses twice. Anything else
  // written into the caps is lost here.
  limits = kStartingLimits;
  const PlayerLevelConfig* row = PlayerLevelConfig::_()->GetItemByLevel(player.Level);
  limits.MaxStamina = row ? row->StaminaMax : 0;
  // The dojo's places are hangs as the spa's are, and the table gives both the same count.
  limits.MaxHang = row ? row->HangMax : 0;
  // Copied before the spa's bonus is added below, so that bonus raises the spa's places only.
  // Moving this line down would give it to the dojo too.
  limits.MaxDojo = limits.MaxHang;
  limits.MaxInvite = row ? row->TaskInviteMax : 0;

  // Bonuses add to the start's or the table's value: a start of 1 follower place with a bonus of 2
  // gives 3.
  limits.MaxHonjinFollow += RoadBonus(player, PlayerRoadAwardType_FollowPos);
  limits.MaxHang += RoadBonus(player, PlayerRoadAwardType_SpaPos);
  limits.MaxAssist += RoadBonus(player, PlayerRoadAwardType_AssistPos);
  limits.HumanFavorRatio += RoadBonus(player, PlayerRoadAwardType_FetterHuman);
  limits.DevilFavorRatio += RoadBonus(player, PlayerRoadAwardType_FetterDemon);
  limits.GhostFavorRatio += RoadBonus(player, PlayerRoadAwardType_FetterGhost);
  limits.RareHumanFavorRatio += RoadBonus(player, PlayerRoadAwardType_FetterRareHuman);
  limits.MaxExpPool += RoadBonus(player, PlayerRoadAwardType_ExpContain);
  limits.MaxHangTime += RoadBonus(player, PlayerRoadAwardType_SpanTime);
  limits.MaxServant += RoadBonus(player, PlayerRoadAwardType_ServantNum);
  limits.MaxGaiden += RoadBonus(player, PlayerRoadAwardType_Gaiden);
}

void PushBrief(Context& context) { context.Push<&IClientCmds::PlayerBriefDataNtf>(BriefOf(context.Player())); }

void GivePlayerExp(Context& context, int gain) {
  Game::PlayerWrap& player = context.Player();
  const int before = player.Level;
  const int top = GlobalDesignConfig::PlayerMaxLevel;
  // Experience is kept as an item count and holds only what was gathered within the current level.
  int exp = CountOf(player, GOODS_ID_EXP) + gain;
  const PlayerLevelConfig* row = PlayerLevelConfig::_()->GetData(player.Level);
  // One gain may cross several levels. With bars of 100 and 150 for levels 3 and 4, 80 held at
  // level 3 and 200 gained make 280: 180 at level 4, then 30 at level 5. A row without a bar ends
  // the climb, as it would otherwise let the player rise for nothing.
  while (player.Level < top && row && row->ExpMax > 0 && exp >= row->ExpMax) {
    exp -= row->ExpMax;
    // The level is raised before the lookup, so the next round compares with the new level's bar.
    row = PlayerLevelConfig::_()->GetData(++player.Level);
  }
  // At the top the surplus is dropped; without a row for that level the experience becomes 0.
  if (player.Level >= top) exp = std::min(exp, row ? row->ExpMax : 0);
  SetItemCount(player, GOODS_ID_EXP, exp);
  context.Push<&IClientCmds::ItemChangeNtf>(Game::ItemDataList{{{.ItemID = GOODS_ID_EXP, .Count = exp}}});
  if (player.Level == before) return;
  // The level must be final by now: the caps, the brief and the opened functions that follow are
  // all worked out from it.
  FitLimits(player);
  context.Push<&IClientCmds::LimitDataNtf>(player.Limits);
  PushBrief(context);
  OpenEarnedFunctions(context);
}

namespace {

/// How much faster, in per cent, the innkeeper's growth road makes the bonds of heroines of that race grow.
int FavorRatio(const Game::LimitData& limits, Race race) {
  switch (race) {
    case Race::Human: return limits.HumanFavorRatio;
    case Race::Ghost: return limits.GhostFavorRatio;
    // The names differ between race and cap: this ratio is the one that `FitLimits` raises by the
    // demon nodes, and Xinren's below by the rare human ones.
    case Race::Monster: return limits.DevilFavorRatio;
    case Race::Xinren: return limits.RareHumanFavorRatio;
  }
  // A race without a case above gets no increase.
  return 0;
}

}  // namespace

int RaisedFavor(const Game::PlayerWrap& player, const Game::HeroData& hero, int amount) {
  // Whole-number division drops the fraction: 15 at 10 per cent gives 15 + 150 / 100 = 16. The
  // hero's ID must have a row in the hero table, which is read without a check.
  return amount + amount * FavorRatio(player.Limits, HeroConfig::_()->GetData(hero.HeroID)->Race) / 100;
}

Game::HeroAddFavor GiveFavor(Context& context, Game::HeroData& hero, int amount) {
  const HeroConfig& row = *HeroConfig::_()->GetData(hero.HeroID);
  // From here on `amount` is the raised gain, which the push and the result both tell. Callers
  // pass the plain amount, or the ratio would count twice.
  amount = RaisedFavor(context.Player(), hero, amount);
  const int before = hero.FavorLevel;
  hero.Favorability += amount;
  while (hero.FavorLevel < hero.FavorLevelMax) {
    const FavorConfig* next = FavorConfig::GetData(row.FavorType, hero.FavorLevel + 1);
    // The price of the next level, paid out of the favor gathered: 90 held and 30 gained against a
    // need of 100 gives one level and leaves 20.
    const int need = next ? next->BaseNeedValue + next->ExtraNeedValue : 0;
    if (!next || hero.Favorability < need) break;
    hero.Favorability -= need;
    ++hero.FavorLevel;
  }
  context.Push<&IClientCmds::HeroDataNtf>(hero);
  // Sent even when no level was gained; `OriLevel` and `FavorLevel` are then equal.
  context.Push<&IClientCmds::HeroFavorLevelUpNtf>(Game::HeroFavorLevelUpData{
      .HeroID = hero.HeroID, .FavorLevel = hero.FavorLevel, .OriLevel = before, .AddFavor = amount});
  // Favor goes on gathering at the cap. Of a gain of 30 that reaches the cap with 20 left, 20 is
  // over; when she was already capped with 50, the total is 80 and the whole 30 is over.
  const bool capped = hero.FavorLevel >= hero.FavorLevelMax;
  return {.HeroID = hero.HeroID,
          .AddFavor = amount,
          .OverFavor = capped ? std::min(amount, hero.Favorability) : 0,
          .OldLevel = before,
          .NewLevel = hero.FavorLevel};
}

void AdvanceRoadConditions(Context& context, WarriorRoadConditionConfig::ContitionType type, int amount) {
  std::vector<Game::IntPairWrap>& progress = context.Player().RoadConditionValue;
  for (const WarriorRoadConditionConfig* condition : WarriorRoadConditionConfig::_()->Rows()) {
    if (condition->type != type) continue;
    auto counted = std::ranges::find(progress, condition->ID, &Game::IntPairWrap::Key);
    // A condition is recorded from its first progress on. The insertion may move the vector's
    // elements, so the iterator is taken anew from its result.
    if (counted == progress.end()) counted = progress.insert(progress.end(), {.Key = condition->ID, .Value = 0});
    // Not capped at a goal here, unlike the progress of tasks.
    counted->Value += amount;
    context.Push<&IClientCmds::HeroRoadConditionNtf>(*counted);
  }
}

bool IsRunning(const OperationConfig& activity) {
  const DateTime now = DateTime::LocalEpoch().AddSeconds(static_cast<double>(Now()));
  // The opening moment counts as running, the closing moment no longer does. The time is built
  // from the local epoch, as the game day's start is.
  return now >= activity.DateOpenTime && now < activity.DateCloseTime;
}

std::vector<Game::ItemData> RaisedRewards(const Game::PlayerWrap& player, int dailyTaskID) {
  // The kind of activity that raises the daily tasks' rewards, as the daily tasks show them raised.
  constexpr int kRewardUpActivity = 10;
  std::vector<Game::ItemData> raised;
  for (const OperationConfig* activity : OperationConfig::_()->Rows()) {
    // Stage 0 asks for none; otherwise having a record of the stage is enough, whatever the record
    // says.
    const bool stagePassed =
        activity->StageID == 0 || FindRecord(player.Stages, &Game::StageData::StageID, activity->StageID);
    if (activity->OType != kRewardUpActivity || !IsRunning(*activity) || player.Level < activity->Level ||
        !stagePassed) {
      continue;
    }
    for (const int awardID : activity->Param) {
      for (const OperationDailyAward* award : _Get(OperationDailyAward::_()->AwardDic(), awardID)) {
        if (award->DailyID != dailyTaskID) continue;
        // Items aren't summed: when two activities raise the same one, it appears twice in the
        // result.
        for (const std::shared_ptr<Item>& item : award->items)
          raised.push_back({.ItemID = item->ItemID, .Count = item->Count});
      }
    }
  }
  return raised;
}

namespace {

/// The deed that a daily task of the sample content asks for, known by its name; none for the rest.
std::optional<Deed> DeedOf(const DailyTaskConfig& task) {
  // The names must match the table's exactly; a task with another name isn't moved by any deed.
  static const std::map<std::string, Deed, std::less<>> kDeeds{
      {"daily_stages", Deed::StageCleared}, {"daily_cook", Deed::DishCooked}, {"daily_shop", Deed::ShopPurchase}};
  const auto deed = kDeeds.find(task.name);
  return deed == kDeeds.end() ? std::nullopt : std::optional(deed->second);
}

std::optional<Deed> DeedOf(const NewbieTaskConfig& task) {
  switch (static_cast<NewbieKind>(task.type)) {
    case NewbieKind::CallGuests: return Deed::GuestCalled;
    case NewbieKind::CookDishes: return Deed::DishCooked;
    // The other kinds, such as reaching a level, measure the player's state and so aren't counted
    // by deeds.
    default: return std::nullopt;
  }
}

void AdvanceDailyTasks(Context& context, Deed deed, int amount) {
  constexpr auto kActive = static_cast<int32_t>(Game::DailyTaskState::DailyTaskState_Active);
  for (Game::DailyTaskData& task : context.Player().DailyTasks) {
    const DailyTaskConfig* row = DailyTaskConfig::_()->GetData(task.TaskID);
    // A task without a deed compares unequal to every deed, so it is skipped here as well.
    if (!row || task.Status != kActive || DeedOf(*row) != deed) continue;
    // Progress stops at the goal: 2 of 3 with 5 more gives 3, so the equality test below can't be
    // jumped over.
    task.Process = std::min(task.Process + amount, row->Goal());
    // Once it leaves the active state, later deeds pass the task by and send no more pushes for
    // it.
    if (task.Process == row->Goal()) task.Status = static_cast<int32_t>(Game::DailyTaskState::DailyTaskState_CanFinish);
    context.Push<&IClientCmds::DailyTaskDataNtf>(task);
  }
}

void AdvanceNewbieTasks(Context& context, Deed deed, int amount) {
  constexpr auto kAccepted = static_cast<int32_t>(Game::NewbieTaskState::NewbieTaskState_Accepted);
  for (Game::NewbieTaskData& task : context.Player().NewbieTasks) {
    const NewbieTaskConfig* row = NewbieTaskConfig::_()->GetData(task.NewbieTaskID);
    // Only accepted tasks count, so deeds done before a task was accepted are not made up for.
    if (!row || task.Status != kAccepted || DeedOf(*row) != deed) continue;
    task.Process = std::min(task.Process + amount, row->Goal());
    if (task.Process == row->Goal()) {
      task.Status = static_cast<int32_t>(Game::NewbieTaskState::NewbieTaskState_CanFinish);
    }
    context.Push<&IClientCmds::NewbieTaskDataNtf>(task);
  }
}

}  // namespace

void AdvanceTasks(Context& context, Deed deed, int amount) {
  // One deed may count for both kinds: a cooked dish moves a daily cooking task and a newbie one
  // alike.
  AdvanceDailyTasks(context, deed, amount);
  AdvanceNewbieTasks(context, deed, amount);
}

}  // namespace vorda::devserver
