// The outings: a heroine's walk through the areas of a stage, one area a step, with what she meets there.
// `CurActionPonit` counts the steps taken; it is 0 before the first step and again once the outing has ended.
#include <algorithm>

#include "core/util/queries.h"
#include "design/global_design_config.h"
#include "design/home/olla_configs.h"
#include "design/items/reward_config.h"
#include "devserver/game_day.h"
#include "devserver/gifts.h"
#include "devserver/handler.h"
#include "devserver/holdings.h"
#include "net/records/constants.h"
#include "net/records/enums.h"

namespace vorda::devserver {
namespace {

constexpr int kOnOuting = static_cast<int>(Game::HeroState::HeroState_Olla);
/// The outing's stamina, which every sample stage costs, and how many a new player holds.
constexpr int kStamina = Game::GOODS_ID::GOODS_ID_INVITEDAIBI;
constexpr int kStartingStamina = 3;
constexpr int kStartingRefreshes = 2;
/// The mood that fills the star of a stage, and what a step and a mood event add to it.
constexpr int kNeedMood = 6;
constexpr int kStepMood = 1;
constexpr int kEventMood = 2;
/// What an event gives its heroine, and the outing's own heroine at its end.
constexpr int kEventFavor = 5;
constexpr int kOutingFavor = 10;
/// The tokens that the events of kinds 1 to 4 hand out, in the order of their kinds.
constexpr int kFirstToken = 10008;
constexpr int kTokens = 4;
/// What an event of kind 5 finds: honey for the kitchen, which goes into the bag rather than onto a counter.
constexpr int kBagFindEvent = 5;
constexpr int kBagFind = 52005;
constexpr int kMoodEvent = 6;
/// The most areas on offer at once.
constexpr int kOffered = 3;

Game::OllaData* OutingOf(Game::PlayerWrap& player, int stageID) {
  return FindRecord(player.OllaDatas, &Game::OllaData::StageID, stageID);
}

Game::OllaData& RunningOutingOf(Game::PlayerWrap& player, int stageID) {
  Game::OllaData* outing = OutingOf(player, stageID);
  Require(outing != nullptr && outing->HeroID > 0, ErrCode::ERR_INPUT_INVALID);
  return *outing;
}

/// The event that waits at a post: one of its heroine's, another at each offer.
const OllaEventConfig* EventAt(const OllaPostConfig& post, int offer) {
  std::vector<const OllaEventConfig*> hers;
  for (const OllaEventConfig* event : OllaEventConfig::_()->Rows()) {
    if (event->HeroID == post.HeroID) hers.push_back(event);
  }
  return hers.empty() ? nullptr : hers[offer % hers.size()];
}

/// Whether the heroine at the post can be met on the outing: anyone but the heroine who is out.
bool MetOn(const Game::OllaData& outing, int postID) {
  const OllaPostConfig* post = OllaPostConfig::_()->GetData(postID);
  return !post || post->HeroID != outing.HeroID;
}

/// The stage's areas, each with an event at every post that it has, turning through them from offer to offer.
std::vector<Game::OllaAreaData> OfferOf(const Game::OllaData& outing, int& offers) {
  const int stageID = outing.StageID;
  std::vector<int> areas;
  for (const OllaAreaGroupConfig* group : OllaAreaGroupConfig::_()->Rows()) {
    if (group->ID == stageID) areas.push_back(group->AreaID);
  }
  const int offer = offers++;
  std::vector<Game::OllaAreaData> offered;
  for (int i = 0; i < std::min<int>(kOffered, std::ssize(areas)); ++i) {
    Game::OllaAreaData& area = offered.emplace_back(Game::OllaAreaData{.AreaID = areas[(offer + i) % areas.size()]});
    for (const OllaPostConfig* post : OllaPostConfig::_()->Rows()) {
      if (post->Area != area.AreaID || !MetOn(outing, post->ID)) continue;
      if (const OllaEventConfig* event = EventAt(*post, offer)) {
        area.OllaEvent.push_back({.EventID = event->ID, .PostID = post->ID});
      }
    }
  }
  std::ranges::sort(offered, {}, &Game::OllaAreaData::AreaID);
  offered.erase(std::ranges::unique(offered, {}, &Game::OllaAreaData::AreaID).begin(), offered.end());
  return offered;
}

Game::OllaData NewOuting(const OllaStageConfig& stage, Account& account) {
  Game::OllaData outing{.StageID = stage.id, .InitActionPonit = stage.ActionPoint, .NeedMoodPoint = kNeedMood};
  for (const int id : stage.StarCondition) {
    const OllaConditionConfig* condition = OllaConditionConfig::_()->GetData(id);
    if (condition) outing.Cond.push_back({.ConditionID = id, .Total = condition->Goal});
  }
  outing.Area = OfferOf(outing, account.ollaOffers);
  return outing;
}

/// Back to a free stage: a goal once reached stays reached, at its full count; the others start again.
void EndOuting(Account& account, Game::OllaData& outing) {
  outing.HeroID = 0;
  outing.CurActionPonit = 0;
  outing.CurMoodPoint = 0;
  outing.FatigueModity = 0;
  outing.TotalItems = {};
  for (Game::OllaCondStatus& goal : outing.Cond) {
    goal.Process = goal.State ? goal.Total : 0;
    goal.TempProcess = 0;
  }
  outing.Area = OfferOf(outing, account.ollaOffers);
}

void StartAccount(Account& account) {
  SetItemCount(account.player, kStamina, kStartingStamina);
  SetItemCount(account.player, Game::GOODS_ID::GOODS_ID_OLLAREFRESH, kStartingRefreshes);
  // The first stage is open; each further one opens when the one before has gone well.
  for (const OllaStageConfig* stage : OllaStageConfig::_()->Rows()) {
    account.player.OllaDatas.push_back(NewOuting(*stage, account));
    break;
  }
}

/// The stamina's cap, which the outing screen shows beside the count.
void TellStaminaCap(Context& context) {
  const RecoverItemConfig* recovery = RecoverItemConfig::_()->GetData(kStamina);
  context.Push<&IClientCmds::ItemRestoreNtf>(
      Game::ItemRestoreData{.ItemID = kStamina, .ItemLimit = recovery ? recovery->RecoverMax : 0});
}

/// The free refreshes start again with each game day. Whether the count of those used has.
bool TurnTheDay(Account& account) {
  const int64_t today = GameDayOf(Now());
  if (account.ollaRefreshDay >= today) return false;
  account.ollaRefreshDay = today;
  const bool used = account.player.OllaDailyRefreshCnt > 0;
  account.player.OllaDailyRefreshCnt = 0;
  return used;
}

void LogIn(Context& context) {
  TurnTheDay(context.account);
  TellStaminaCap(context);
  if (context.account.ollaRecent.StageID > 0) {
    context.Push<&IClientCmds::OllaRecentDataNtf>(context.account.ollaRecent);
  }
}

void Take(Context& context, int itemID, int count) {
  Require(count >= 0 && CountOf(context.Player(), itemID) >= count, ErrCode::ERR_ITEM_NOT_ENOUGH);
  GiveQuietly(context, {{.ItemID = itemID, .Count = -count}});
}

void Start(Context& context, const Game::OllaStageStartReq& request) {
  Game::PlayerWrap& player = context.Player();
  const OllaStageConfig* stage = OllaStageConfig::_()->GetData(request.StageID);
  Game::OllaData* outing = OutingOf(player, request.StageID);
  Require(stage && outing && outing->HeroID <= 0, ErrCode::ERR_INPUT_INVALID);
  Game::HeroData& hero = HeroOf(player, request.HeroID);
  Require(hero.HeroState == 0 || hero.HeroState == kOnOuting, ErrCode::ERR_HERO_ACTION_INVALID);
  Require(hero.FatigueMax <= 0 || hero.Fatigue < hero.FatigueMax, ErrCode::ERR_HERO_ACTION_INVALID);
  Take(context, stage->NeedItemID, stage->NeedItemCnt);
  hero.HeroState = kOnOuting;
  outing->HeroID = request.HeroID;
  for (Game::OllaAreaData& area : outing->Area) {
    std::erase_if(area.OllaEvent, [&](const Game::OllaEventData& event) { return !MetOn(*outing, event.PostID); });
  }
  context.account.ollaRecent = {.StageID = request.StageID, .HeroID = request.HeroID};
  context.Push<&IClientCmds::HeroDataNtf>(hero);
  context.Push<&IClientCmds::OllaNtf>(*outing);
  context.Push<&IClientCmds::OllaRecentDataNtf>(context.account.ollaRecent);
}

void AddTo(std::vector<Game::ItemData>& items, int itemID, int count) {
  auto known = std::ranges::find(items, itemID, &Game::ItemData::ItemID);
  if (known == items.end()) {
    items.push_back({.ItemID = itemID, .Count = count});
  } else {
    known->Count += count;
  }
}

Game::OllaSelectHeroData& ResultOf(Game::OllaSelectFinishData& step, int heroID) {
  auto known = std::ranges::find(step.Datas, heroID, &Game::OllaSelectHeroData::HeroID);
  return known != step.Datas.end() ? *known : step.Datas.emplace_back(Game::OllaSelectHeroData{.HeroID = heroID});
}

/// The item that an event of kinds 1 to 5 finds.
int FindOf(const OllaEventConfig& event) {
  return event.Type == kBagFindEvent ? kBagFind : kFirstToken + (event.Type - 1) % kTokens;
}

/// What the area's events give, heroine by heroine: favor and a find for an event of kinds 1 to 5, mood for a mood
/// event. Each event met counts towards the goals that are not reached yet, up to their count.
Game::OllaSelectFinishData Walk(Game::OllaData& outing, const Game::OllaAreaData& area) {
  Game::OllaSelectFinishData step{.StageID = outing.StageID, .OldMood = outing.CurMoodPoint, .AddMood = kStepMood};
  for (const Game::OllaEventData& met : area.OllaEvent) {
    const OllaEventConfig* event = OllaEventConfig::_()->GetData(met.EventID);
    const OllaPostConfig* post = OllaPostConfig::_()->GetData(met.PostID);
    if (!event || !post) continue;
    Game::OllaSelectHeroData& result = ResultOf(step, post->HeroID);
    result.OldMood = outing.CurMoodPoint;
    if (event->Type == kMoodEvent) {
      result.AddMood += kEventMood;
    } else {
      result.AddFavor += kEventFavor;
      AddTo(result.TotalItems.ItemDatas, FindOf(*event), 1);
      AddTo(outing.TotalItems.ItemDatas, FindOf(*event), 1);
    }
    for (Game::OllaCondStatus& goal : outing.Cond) {
      if (!goal.State) goal.Process = std::min(goal.Process + 1, goal.Total);
    }
  }
  outing.CurMoodPoint += step.AddMood;
  for (const Game::OllaSelectHeroData& result : step.Datas) outing.CurMoodPoint += result.AddMood;
  for (const Game::ItemData& item : outing.TotalItems.ItemDatas) {
    if (item.ItemID >= kFirstToken && item.ItemID < kFirstToken + kTokens) step.ItemDatas.push_back(item);
  }
  return step;
}

/// What a goal gives once, on the outing that reaches it: the items of its row, each with its count.
void AddGoalReward(std::vector<Game::ItemData>& gained, int conditionID) {
  const OllaConditionConfig* goal = OllaConditionConfig::_()->GetData(conditionID);
  if (!goal) return;
  for (size_t i = 0; i < goal->ItemID.size() && i < goal->ItemCnt.size(); ++i) {
    AddTo(gained, goal->ItemID[i], goal->ItemCnt[i]);
  }
}

/// The end of the outing: success when the mood has filled the star. The heroine is back and tired, the items, the
/// rewards of the goals that it reached and, on success, the box are the player's, and a success opens the next stage.
Game::OllaFinishData Finish(Context& context, Game::OllaData& outing) {
  Game::PlayerWrap& player = context.Player();
  const OllaStageConfig& stage = *OllaStageConfig::_()->GetData(outing.StageID);
  Game::OllaFinishData finish{.StageID = outing.StageID,
                              .HeroID = outing.HeroID,
                              .Success = outing.CurMoodPoint >= outing.NeedMoodPoint,
                              .TotalItems = outing.TotalItems};
  std::vector<Game::ItemData> gained = outing.TotalItems.ItemDatas;
  for (Game::OllaCondStatus& goal : outing.Cond) {
    const bool reached = !goal.State && goal.Process >= goal.Total;
    goal.State = goal.State || reached;
    finish.Conds.push_back({.CondData = goal, .Cond = reached});
    if (reached) AddGoalReward(gained, goal.ConditionID);
  }
  if (finish.Success) finish.BoxItems.ItemDatas = {{.ItemID = Game::GOODS_ID::GOODS_ID_OLLAREFRESH, .Count = 1}};

  Game::HeroData& hero = HeroOf(player, outing.HeroID);
  hero.HeroState = 0;
  hero.Fatigue = std::min(hero.Fatigue + stage.AddFatigue, std::max(hero.FatigueMax, hero.Fatigue));
  finish.Favors.push_back({.HeroID = hero.HeroID, .FavorAdd = GiveFavor(context, hero, kOutingFavor).AddFavor});
  for (const Game::ItemData& item : finish.BoxItems.ItemDatas) AddTo(gained, item.ItemID, item.Count);
  GiveQuietly(context, gained);
  GivePlayerExp(context, stage.AddExp);
  if (finish.Success) {
    bool passed = false;
    for (const OllaStageConfig* next : OllaStageConfig::_()->Rows()) {
      if (passed && !OutingOf(player, next->id)) {
        player.OllaDatas.push_back(NewOuting(*next, context.account));
        context.Push<&IClientCmds::OllaNtf>(player.OllaDatas.back());
      }
      if (passed) break;
      passed = next == &stage;
    }
  }
  return finish;
}

void SelectArea(Context& context, const Game::OllaAreaSelectReq& request) {
  Game::OllaData& outing = RunningOutingOf(context.Player(), request.StageID);
  const Game::OllaAreaData* area = FindRecord(outing.Area, &Game::OllaAreaData::AreaID, request.AreaID);
  Require(area != nullptr, ErrCode::ERR_INPUT_INVALID);
  const Game::OllaAreaData chosen = *area;
  ++outing.CurActionPonit;
  Game::OllaSelectFinishData step = Walk(outing, chosen);
  for (Game::OllaSelectHeroData& result : step.Datas) {
    if (result.AddFavor <= 0) continue;
    if (Game::HeroData* hero = FindRecord(context.Player().Heros.HeroDatas, &Game::HeroData::HeroID, result.HeroID)) {
      result.AddFavor = GiveFavor(context, *hero, result.AddFavor).AddFavor;
    } else {
      // One met at her post who has not come to the inn has no favor to gain, and the report tells her none.
      result.AddFavor = 0;
    }
  }
  if (outing.CurActionPonit < outing.InitActionPonit) {
    outing.Area = OfferOf(outing, context.account.ollaOffers);
    context.Push<&IClientCmds::OllaNtf>(outing);
    context.Push<&IClientCmds::OllaSelectFinishNtf>(step);
    return;
  }
  const Game::OllaFinishData finish = Finish(context, outing);
  // A success may open the next stage, whose new record can move this one.
  Game::OllaData& ended = *OutingOf(context.Player(), request.StageID);
  EndOuting(context.account, ended);
  context.Push<&IClientCmds::OllaNtf>(ended);
  context.Push<&IClientCmds::OllaSelectFinishNtf>(step);
  context.Push<&IClientCmds::OllaFinishNtf>(finish);
}

void GiveUp(Context& context, int32_t stageID) {
  Game::OllaData& outing = RunningOutingOf(context.Player(), stageID);
  Game::HeroData& hero = HeroOf(context.Player(), outing.HeroID);
  hero.HeroState = 0;
  EndOuting(context.account, outing);
  context.Push<&IClientCmds::HeroDataNtf>(hero);
  context.Push<&IClientCmds::OllaNtf>(outing);
}

/// A new offer: free a few times a day, then for one of the refresh item.
void Refresh(Context& context, int32_t stageID) {
  Game::PlayerWrap& player = context.Player();
  Game::OllaData& outing = RunningOutingOf(player, stageID);
  TurnTheDay(context.account);
  if (player.OllaDailyRefreshCnt < player.Limits.MaxOllaRefreshCnt) {
    ++player.OllaDailyRefreshCnt;
    PushBrief(context);
  } else {
    Take(context, GlobalDesignConfig::OllaRefreshItem, 1);
  }
  outing.Area = OfferOf(outing, context.account.ollaOffers);
  context.Push<&IClientCmds::OllaNtf>(outing);
}

void TurnTheDayInGame(Context& context) {
  if (TurnTheDay(context.account)) PushBrief(context);
}

const Registration kOuting({.requests = {{ServerCSCmdsCodes::OLLA_STAGE_START, Start},
                                         {ServerCSCmdsCodes::OLLA_STAGE_GIVEUP, GiveUp},
                                         {ServerCSCmdsCodes::OLLA_STAGE_AREA_SELECT, SelectArea},
                                         {ServerCSCmdsCodes::OLLA_STAGE_REFRESH, Refresh}},
                            .onCreate = StartAccount,
                            .onLogin = LogIn,
                            .onBeat = TurnTheDayInGame});

}  // namespace
}  // namespace vorda::devserver
