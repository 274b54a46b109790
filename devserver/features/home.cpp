// The home base: where each heroine is, the tasks she offers there and how far the player's battles take them, the
// requests she entrusts, and the locks the client takes while the player deals with one of them.
#include <algorithm>
#include <vector>

#include "core/util/queries.h"
#include "design/global_design_config.h"
#include "design/home/hon_jin_config.h"
#include "design/home/task_configs.h"
#include "design/stages/stage_config.h"
#include "design/stages/stage_data.h"
#include "devserver/gifts.h"
#include "devserver/handler.h"
#include "devserver/holdings.h"
#include "devserver/sample_accounts.h"
#include "net/records/activity_records.h"
#include "net/records/constants.h"
#include "net/records/home_records.h"
#include "net/records/side_story_records.h"
#include "net/records/stage_records.h"

namespace vorda::devserver {
namespace {

using Game::HonjinTaskState;
using namespace Game::GOODS_ID;

constexpr int16_t kState(HonjinTaskState state) { return static_cast<int16_t>(state); }

/// Where the veteran finds everyone: Akari has a request, Yuna and Shion offer tasks, Mio's is half done, and Kaede and
/// Rin stroll about.
constexpr int kVeteranLocations[] = {104, 203, 303, 501, 603, 701};
constexpr int kTaskUnderWay = 301;

Game::HonjinDate RecordOf(const HonJinConfig& row) {
  return {.HonjinID = row.HonjinID, .HonjinArea = row.HonjinArea, .HonjinPost = row.HonjinPost};
}

const TaskConfig* TaskOf(const HonJinConfig& row) {
  const int id = std::atoi(row.EventID.c_str());
  return id > 0 ? TaskConfig::_()->GetData(id) : nullptr;
}

Game::HonjinTaskData TaskRecordOf(const TaskConfig& task) {
  const TaskFinishConfig* finish = task.FinishID.empty() ? nullptr : TaskFinishConfig::_()->GetData(task.FinishID[0]);
  return {.TaskID = task.TaskID,
          .TaskFinishID = finish ? finish->FinishID : 0,
          .TaskFinishData = {finish ? std::max(1, finish->Param1) : 1}};
}

void PlaceVeteran(Account& account) {
  if (!IsVeteran(account)) return;
  Game::HonjinData& home = account.player.Honjin;
  for (const int id : kVeteranLocations) {
    const HonJinConfig* row = HonJinConfig::_()->GetData(id);
    if (!row) continue;
    home.Honjins.push_back(RecordOf(*row));
    if (const TaskConfig* task = TaskOf(*row)) home.HonjinTask.push_back(TaskRecordOf(*task));
  }
  Game::HonjinTaskData* underway = FindRecord(home.HonjinTask, &Game::HonjinTaskData::TaskID, kTaskUnderWay);
  if (!underway) return;
  underway->TaskState = HonjinTaskState::HonjinTaskState_Received;
  underway->TaskProcessData.Param = underway->TaskFinishData.Param - 1;
  if (auto* place = FindRecord(home.Honjins, &Game::HonjinDate::HonjinID, 303))
    place->HonjinState = kState(HonjinTaskState::HonjinTaskState_Received);
}

Game::HonjinDate& LocationOf(Context& context, int honjinid) {
  Game::HonjinDate* place = FindRecord(context.Player().Honjin.Honjins, &Game::HonjinDate::HonjinID, honjinid);
  Require(place != nullptr, ErrCode::ERR_TASK_ID_INVALID);
  return *place;
}

/// The location whose task this is.
Game::HonjinDate& LocationOfTask(Context& context, int taskid) {
  for (Game::HonjinDate& place : context.Player().Honjin.Honjins) {
    const HonJinConfig* row = HonJinConfig::_()->GetData(place.HonjinID);
    if (row && row->EventID == std::to_string(taskid)) return place;
  }
  throw Refusal{ErrCode::ERR_TASK_ID_INVALID};
}

Game::HonjinTaskData& TaskDataOf(Context& context, int taskid) {
  auto* task = FindRecord(context.Player().Honjin.HonjinTask, &Game::HonjinTaskData::TaskID, taskid);
  Require(task != nullptr, ErrCode::ERR_TASK_ID_INVALID);
  return *task;
}

void SetState(Context& context, Game::HonjinDate& place, HonjinTaskState state) {
  place.HonjinState = kState(state);
  context.Push<&IClientCmds::HonjinChangeNtf>(place);
}

/// Something done at a location goes into the journal, and brings the inn its activity points.
void Log(Context& context, int honjinid, int heroid, int activity) {
  const Game::HonjinFinishedDate entry{.Type = Game::HonjinFinishedType::HonjinFinishedType_Honjin,
                                       .ID = honjinid,
                                       .HonjinFinishTime = Now(),
                                       .TargetHero = heroid,
                                       .ActivityAdd = activity};
  context.Player().Honjin.HonjinFinishs.push_back(entry);
  context.Push<&IClientCmds::HonjinFinishedNtf>(entry);
  if (activity <= 0) return;
  // The points fill up to the day's cap; the client shows what was gained and the new count.
  const auto* held = FindRecord(context.Player().Items, &Game::ItemData::ItemID, GOODS_ID_ACTIVITY);
  const int before = held ? held->Count : 0;
  const int total = std::min(before + activity, std::max(before, GlobalDesignConfig::ActivityOnlineMax()));
  GiveQuietly(context, {{.ItemID = GOODS_ID_ACTIVITY, .Count = total - before}});
  context.Push<&IClientCmds::ActivityChangeNtf>(Game::ActivityChange{total, total - before, false, honjinid});
}

/// Her first stroll, the first of the walks about the home base that the table gives her; none when it gives none.
const HonJinConfig* StrollOf(int heroid) {
  for (const HonJinConfig* row : HonJinConfig::_()->Rows()) {
    if (row->HID == heroid && row->EventType == HonJinConfigType::HonjinEventType_Move) return row;
  }
  return nullptr;
}

bool StandsSomewhere(const Game::HonjinData& home, int heroid) {
  return std::ranges::any_of(home.Honjins, [heroid](const Game::HonjinDate& place) {
    const HonJinConfig* at = HonJinConfig::_()->GetData(place.HonjinID);
    return at && at->HID == heroid;
  });
}

/// Done with a location, the heroine goes for a stroll, if she has one.
void Stroll(Context& context, int heroid) {
  const HonJinConfig* row = StrollOf(heroid);
  if (!row) return;
  Game::HonjinData& home = context.Player().Honjin;
  std::erase_if(home.Honjins, [heroid](const Game::HonjinDate& place) {
    const HonJinConfig* at = HonJinConfig::_()->GetData(place.HonjinID);
    return at && at->HID == heroid;
  });
  home.Honjins.push_back(RecordOf(*row));
  context.Push<&IClientCmds::HonjinChangeNtf>(home.Honjins.back());
}

/// Whether the heroine is out of the home base's walks: on a side story, an outing or another errand, or training in
/// the dojo.
bool IsAway(const Game::PlayerWrap& player, const Game::HeroData& hero) {
  return hero.HeroState != 0 || std::ranges::any_of(player.Dojos, [&](const Game::DojoData& slot) {
           return HeroOfCard(player, slot.CardUID) == hero.HeroID;
         });
}

/// Each heroine who lives in the home base, is at home and stands nowhere in it goes for a stroll: a new player's first
/// heroines, every one who joins later, and every one back from where she was. Gives the places that it took.
std::vector<Game::HonjinDate> PlaceNewcomers(Game::PlayerWrap& player) {
  std::vector<Game::HonjinDate> placed;
  for (const Game::HeroData& hero : player.Heros.HeroDatas) {
    const HonJinConfig* row = hero.OpenHonjin ? StrollOf(hero.HeroID) : nullptr;
    if (!row || IsAway(player, hero) || StandsSomewhere(player.Honjin, hero.HeroID)) continue;
    player.Honjin.Honjins.push_back(RecordOf(*row));
    placed.push_back(player.Honjin.Honjins.back());
  }
  return placed;
}

/// Each heroine who has gone away leaves her stroll. Gives the places that she left.
std::vector<int32_t> TakeAwayStrollers(Game::PlayerWrap& player) {
  std::vector<int32_t> left;
  for (const Game::HeroData& hero : player.Heros.HeroDatas) {
    const HonJinConfig* stroll = StrollOf(hero.HeroID);
    if (!stroll || !IsAway(player, hero)) continue;
    const auto strolling = [&](const Game::HonjinDate& place) { return place.HonjinID == stroll->HonjinID; };
    if (std::erase_if(player.Honjin.Honjins, strolling) > 0) left.push_back(stroll->HonjinID);
  }
  return left;
}

/// After the login the whole list follows, which the client applies at its next load of the home base.
void SendLocations(Context& context) {
  TakeAwayStrollers(context.Player());
  PlaceNewcomers(context.Player());
  context.Push<&IClientCmds::HonjinDataNtf>(Game::HonjinDateList{context.Player().Honjin.Honjins});
}

/// A heroine who has gone away leaves her stroll at once; one gained in the game, or back from where she was, is told
/// where she strolls by push at the next heartbeat.
void SendAwayStrollers(Context& context) {
  for (const int32_t place : TakeAwayStrollers(context.Player())) context.Push<&IClientCmds::HonjinRemoveNtf>(place);
}

void PlaceArrivals(Context& context) {
  SendAwayStrollers(context);
  for (const Game::HonjinDate& place : PlaceNewcomers(context.Player()))
    context.Push<&IClientCmds::HonjinChangeNtf>(place);
}

void Lock(Context& context, int32_t honjinid) { LocationOf(context, honjinid); }

void Unlock(Context&, int32_t) {}

bool IsStoryFinish(const Game::HonjinTaskData& task) {
  const TaskFinishConfig* finish = TaskFinishConfig::_()->GetData(task.TaskFinishID);
  return finish && finish->type == Game::HonjinTaskFinishEvent::HonjinTaskFinishEvent_Story;
}

void TaskOperation(Context& context, const Game::HonjinTaskOpReq& request) {
  Game::HonjinTaskData& task = TaskDataOf(context, request.TaskID);
  Game::HonjinDate& place = LocationOfTask(context, request.TaskID);
  switch (request.OperateType) {
    case Game::HonjinTaskOp::HonjinTask_Take:
      Require(task.TaskState == HonjinTaskState::HonjinTaskState_None, ErrCode::ERR_TASK_ALREADY_RECIVIED);
      task.TaskState = HonjinTaskState::HonjinTaskState_Received;
      task.TaskStartTime = Now();
      // A task that ends with her story is done as soon as she has told it.
      if (IsStoryFinish(task)) task.TaskProcessData.Param = task.TaskFinishData.Param;
      context.Push<&IClientCmds::HonjinTaskDataNtf>(task);
      SetState(context, place, HonjinTaskState::HonjinTaskState_Received);
      return;
    case Game::HonjinTaskOp::HonjinTask_Giveup: {
      Require(task.TaskState == HonjinTaskState::HonjinTaskState_Received, ErrCode::ERR_TASK_NOT_TAKE);
      const int taskid = task.TaskID;
      std::erase_if(context.Player().Honjin.HonjinTask, [taskid](const auto& t) { return t.TaskID == taskid; });
      context.Push<&IClientCmds::HonjinTaskRemoveNtf>(int32_t{taskid});
      const int honjinid = place.HonjinID;
      std::erase_if(context.Player().Honjin.Honjins, [honjinid](const auto& p) { return p.HonjinID == honjinid; });
      context.Push<&IClientCmds::HonjinRemoveNtf>(int32_t{honjinid});
      return;
    }
    default: throw Refusal{ErrCode::ERR_TASK_ID_INVALID};
  }
}

void TaskAward(Context& context, const Game::HonjinTaskAwardData& request) {
  Game::HonjinTaskData& task = TaskDataOf(context, request.TaskID);
  Require(task.TaskState == HonjinTaskState::HonjinTaskState_Received, ErrCode::ERR_TASK_NOT_TAKE);
  // Sakura buys off what is still to do.
  const bool paid = request.AwardType == Game::TaskAwardType::TaskAwardType_Sakura;
  Require(paid || task.TaskProcessData.Param >= task.TaskFinishData.Param, ErrCode::ERR_TASK_NOT_FINISH);
  const TaskConfig* row = TaskConfig::_()->GetData(task.TaskID);
  const TaskAwardConfig* award = row ? TaskAwardConfig::_()->GetData(row->AwardID) : nullptr;
  Require(award && award->AwardID == request.AwardID, ErrCode::ERR_TASK_AWARD_NOT_EXIST);
  std::vector<Game::ItemData> gained;
  for (size_t i = 0; i < award->ItemID.size() && i < award->Num.size(); ++i)
    gained.push_back({.ItemID = award->ItemID[i], .Count = award->Num[i]});
  if (paid) {
    const auto* sakura = FindRecord(context.Player().Items, &Game::ItemData::ItemID, GOODS_ID_TASKSTAMINA);
    Require(sakura && sakura->Count >= row->SakuraCost, ErrCode::ERR_ITEM_NOT_ENOUGH);
    GiveQuietly(context, {{.ItemID = GOODS_ID_TASKSTAMINA, .Count = -row->SakuraCost}});
  }
  const TaskAwardFavorConfig* favor = TaskAwardFavorConfig::_()->GetData({row->AwardFavorKind, context.Player().Level});
  Game::HeroData* heroine = favor ? &HeroOf(context.Player(), row->HeroID) : nullptr;
  Game::ItemDataList shown{gained};
  if (favor) {
    shown.ItemDatas.push_back(
        {.ItemID = GOODS_ID_FAVOR, .Count = RaisedFavor(context.Player(), *heroine, favor->AddFavor)});
  }
  GiveQuietly(context, gained);
  context.Push<&IClientCmds::TaskAwardNtf>(shown);
  if (favor) GiveFavor(context, *heroine, favor->AddFavor);

  Game::HonjinDate& place = LocationOfTask(context, task.TaskID);
  task.TaskState = HonjinTaskState::HonjinTaskState_Finish;
  context.Push<&IClientCmds::HonjinTaskFinishNtf>(int32_t{task.TaskID});
  context.Push<&IClientCmds::HonjinTaskDataNtf>(task);
  SetState(context, place, HonjinTaskState::HonjinTaskState_Finish);
  Log(context, place.HonjinID, row->HeroID, row->ActivityAdd);
  Stroll(context, row->HeroID);
}

void DelegationOperation(Context& context, const Game::HonjinDelegationOpReq& request) {
  Game::HonjinDate& giver = LocationOf(context, request.HonjinID);
  const HonjinDelegationConfig* delegation = HonjinDelegationConfig::_()->GetData(request.HonjinID);
  Require(delegation != nullptr, ErrCode::ERR_TASK_ID_INVALID);
  const auto state = static_cast<HonjinTaskState>(giver.HonjinState);
  if (request.OperateType == Game::HonjinOp::Honjin_Take) {
    Require(state == HonjinTaskState::HonjinTaskState_None, ErrCode::ERR_TASK_ALREADY_RECIVIED);
    SetState(context, giver, HonjinTaskState::HonjinTaskState_Received);
    return;
  }
  Require(request.OperateType == Game::HonjinOp::Honjin_Award, ErrCode::ERR_TASK_ID_INVALID);
  Require(state == HonjinTaskState::HonjinTaskState_Received, ErrCode::ERR_TASK_NOT_TAKE);
  SetState(context, giver, HonjinTaskState::HonjinTaskState_Finish);
  const HonJinConfig* row = HonJinConfig::_()->GetData(giver.HonjinID);
  const int heroid = row ? row->HID : 0;
  Log(context, giver.HonjinID, heroid, delegation->ActivityAdd);
  Stroll(context, heroid);
}

/// A side-story guest has reached the place the player chose: her location is done with.
void GaidenAward(Context& context, const Game::HonjinGaidenAwardReq& request) {
  const Game::HonjinDate& place = LocationOf(context, request.HonjinID);
  const int honjinid = place.HonjinID;
  std::erase_if(context.Player().Honjin.Honjins, [honjinid](const auto& p) { return p.HonjinID == honjinid; });
  context.Push<&IClientCmds::HonjinRemoveNtf>(int32_t{honjinid});
}

/// How many of the monster the stage's waves hold; a won stage has fought them all.
int EnemiesOf(int stageID, int monster) {
  const StageConfig* stage = StageConfig::_()->GetData(stageID);
  const std::shared_ptr<CombatData> cd = stage ? stage->CombatData() : nullptr;
  if (!cd) return 0;
  int count = 0;
  for (const auto& [index, wave] : cd->waves) {
    for (const WaveData& entry : wave) {
      if (entry.mon == monster) count += std::max(entry.num, 0);
    }
  }
  return count;
}

int DroppedOf(const Game::PvEBattleResult& won, int item) {
  int count = 0;
  for (const auto* drops : {&won.WaveDrops, &won.FPassDrops}) {
    for (const Game::ItemData& drop : *drops) {
      if (drop.ItemID == item) count += drop.Count;
    }
  }
  return count;
}

/// How far a won stage takes a task that counts enemies of one kind, that stage, or items of one kind.
int WonTowards(const TaskFinishConfig& finish, const Game::PvEBattleResult& won) {
  using enum Game::HonjinTaskFinishEvent;
  const int counted = std::atoi(finish.Param0.c_str());
  switch (finish.type) {
    case HonjinTaskFinishEvent_Item: return DroppedOf(won, counted);
    case HonjinTaskFinishEvent_Monster: return EnemiesOf(won.StageID, counted);
    case HonjinTaskFinishEvent_Stage: return won.StageID == counted ? 1 : 0;
    default: return 0;
  }
}

/// Every task under way that the win counts for moves on, up to its goal, and the client is told its new count.
void CountWin(Context& context, Game::PvEBattleResult& won) {
  for (Game::HonjinTaskData& task : context.Player().Honjin.HonjinTask) {
    const TaskFinishConfig* finish = TaskFinishConfig::_()->GetData(task.TaskFinishID);
    if (task.TaskState != HonjinTaskState::HonjinTaskState_Received || !finish) continue;
    const int done = std::min(task.TaskProcessData.Param + WonTowards(*finish, won), task.TaskFinishData.Param);
    if (done <= task.TaskProcessData.Param) continue;
    task.TaskProcessData.Param = done;
    context.Push<&IClientCmds::HonjinTaskDataNtf>(task);
  }
}

const Registration kHome({.requests = {{ServerCSCmdsCodes::HONJINID_LOCK, Lock},
                                       {ServerCSCmdsCodes::HONJINID_UNLOCK, Unlock},
                                       {ServerCSCmdsCodes::HUNJIN_TASK_OP, TaskOperation},
                                       {ServerCSCmdsCodes::HUNJIN_TASK_AWARD, TaskAward},
                                       {ServerCSCmdsCodes::HONJINDELEGATION_OP, DelegationOperation},
                                       {ServerCSCmdsCodes::HONJINGAIDEN_AWARDREQ, GaidenAward}},
                          .onCreate = PlaceVeteran,
                          .onLogin = SendLocations,
                          .onBeat = PlaceArrivals,
                          .onStageWon = CountWin,
                          .afterRequest = SendAwayStrollers});

}  // namespace
}  // namespace vorda::devserver
