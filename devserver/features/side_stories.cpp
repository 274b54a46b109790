// The side-story slots: sending a heroine on a job, its end on the server's clock, collecting it, giving it up, buying
// a slot's companion place, the awards at the chibis and locations, the home journal's read marks and the tanuki's
// exchange. A job runs on the server's clock, so a test that moves the clock on moves every job with it.
#include <algorithm>

#include "core/util/queries.h"
#include "design/global_design_config.h"
#include "design/home/gaiden_configs.h"
#include "design/home/hon_jin_config.h"
#include "devserver/gifts.h"
#include "devserver/handler.h"
#include "devserver/holdings.h"
#include "devserver/sample_accounts.h"
#include "net/records/constants.h"

namespace vorda::devserver {
namespace {

using namespace Game::GOODS_ID;

constexpr int16_t kFree = 0;
constexpr int16_t kDoing = 1;
constexpr int16_t kFinished = 2;
constexpr int kOnJob = static_cast<int>(Game::HeroState::HeroState_Gaiden);
/// A job's tier unlocked by the player's level; the other kinds count the job's finishes.
constexpr int kByPlayerLevel = 2;
constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
/// What the companion places are bought with.
constexpr int kEscortPass = 903;
/// What one tanuki point is exchanged for.
constexpr int kGoldPerTanuki = 100;
/// A fatigue band's side-story modifier, in hundredths of a percent, that keeps the whole reward.
constexpr int kWholeModity = 10000;

Game::HonjinGaiden& SlotOf(Game::PlayerWrap& player, int pos) {
  Game::HonjinGaiden* slot = FindRecord(player.HonjinGaiden, &Game::HonjinGaiden::Pos, pos);
  Require(slot != nullptr, ErrCode::ERR_EVENT_INVALID);
  return *slot;
}

std::vector<Game::ItemData> Wire(const ItemList& items) {
  std::vector<Game::ItemData> wire;
  for (const std::shared_ptr<Item>& item : items) wire.push_back({.ItemID = item->ItemID, .Count = item->Count});
  return wire;
}

/// A heroine sent out too tired brings back half of every reward, as the slot's screen shows it.
std::vector<Game::ItemData> Earned(const Game::HonjinGaiden& slot, const HonjinGaidenAwardConfig& award) {
  std::vector<Game::ItemData> earned = Wire(award.rewardList);
  const FatigueModityConfig* band = FatigueModityConfig::_()->GetData(slot.FatigueModity);
  if (band && band->GaidenModity < kWholeModity) {
    for (Game::ItemData& item : earned) item.Count /= 2;
  }
  return earned;
}

Game::HonjinGaiden* CompanionOf(Game::PlayerWrap& player, int pos) {
  if (pos >= Game::GaidenAwaidPos::GaidenAwaidPos_Begin) return nullptr;
  return FindRecord(player.HonjinGaiden, &Game::HonjinGaiden::Pos, pos + Game::GaidenAwaidPos::GaidenAwaidPos_Begin);
}

/// The heroine of a slot is back and may go out again.
void FreeHeroine(Context& context, const Game::HonjinGaiden& slot) {
  const HonJinConfig* place = HonJinConfig::_()->GetData(slot.HonjinID);
  Game::HeroData* heroine =
      place ? FindRecord(context.Player().Heros.HeroDatas, &Game::HeroData::HeroID, place->HID) : nullptr;
  if (!heroine || heroine->HeroState != kOnJob) return;
  heroine->HeroState = 0;
  context.Push<&IClientCmds::HeroDataNtf>(*heroine);
}

/// The slot is free again and its chibi goes home.
void Empty(Context& context, Game::HonjinGaiden& slot) {
  FreeHeroine(context, slot);
  slot = Game::HonjinGaiden{.Pos = slot.Pos};
  context.Push<&IClientCmds::HonjinGaidenNtf>(Game::HonjinGaidenList{{slot}});
}

/// The points of a finished job fill the inn's activity up to the day's cap; the client shows what was gained.
void GiveActivity(Context& context, int activity, int honjinID) {
  if (activity <= 0) return;
  const int before = CountOf(context.Player(), GOODS_ID_ACTIVITY);
  const int total = std::min(before + activity, std::max(before, GlobalDesignConfig::ActivityOnlineMax()));
  GiveQuietly(context, {{.ItemID = GOODS_ID_ACTIVITY, .Count = total - before}});
  context.Push<&IClientCmds::ActivityChangeNtf>(Game::ActivityChange{total, total - before, false, honjinID});
}

/// What one slot's job brings: its items, cut by her fatigue, or for a time option that counts favor instead, the
/// tier's activity.
void Reward(Context& context, const Game::HonjinGaiden& slot, std::vector<Game::ItemData>& earned) {
  const HonjinGaidenConfig* story = HonjinGaidenConfig::_()->GetData({slot.GaidenID, slot.SeriesID});
  const HonjinGaidenAwardConfig* award = HonjinGaidenAwardConfig::_()->GetData(slot.AwardID);
  if (!story || !award) return;
  if (award->FavorAdd != 0) {
    GiveActivity(context, story->ActivityAdd, slot.HonjinID);
    return;
  }
  for (const Game::ItemData& item : Earned(slot, *award)) earned.push_back(item);
}

/// The client sends the slot alone for a finished job; the zeros that pad its body read as no item.
void Collect(Context& context, const Game::GaidenAwardReq& request) {
  Game::PlayerWrap& player = context.Player();
  Game::HonjinGaiden& slot = SlotOf(player, request.Pos);
  const HonjinGaidenConfig* story = HonjinGaidenConfig::_()->GetData({slot.GaidenID, slot.SeriesID});
  const HonjinGaidenAwardConfig* award = HonjinGaidenAwardConfig::_()->GetData(slot.AwardID);
  Require(story && award, ErrCode::ERR_EVENT_INVALID);
  if (request.UseItem) {
    Require(slot.State == kDoing, ErrCode::ERR_EVENT_INVALID);
    const int left = CountOf(player, story->FinishNeedItemID) - story->FinishNeedItemCnt;
    Require(left >= 0, ErrCode::ERR_ITEM_NOT_ENOUGH);
    SetItemCount(player, story->FinishNeedItemID, left);
  } else {
    Require(slot.State == kFinished, ErrCode::ERR_EVENT_INVALID);
  }
  Game::GaidenHistory& history = [&]() -> Game::GaidenHistory& {
    if (auto* known = FindRecord(player.GaidenHistory, &Game::GaidenHistory::GaidenID, slot.GaidenID)) return *known;
    return player.GaidenHistory.emplace_back(Game::GaidenHistory{.GaidenID = slot.GaidenID});
  }();
  ++history.FinishNum;
  context.Push<&IClientCmds::GaidenHistoryNtf>(Game::GaidenHistoryList{{history}});
  if (request.UseItem) {
    context.Push<&IClientCmds::ItemChangeNtf>(
        Game::ItemDataList{{{.ItemID = story->FinishNeedItemID, .Count = CountOf(player, story->FinishNeedItemID)}}});
  }
  std::vector<Game::ItemData> earned;
  Reward(context, slot, earned);
  // A companion on the same job comes back with the slot's heroine, and her place stays bought.
  Game::HonjinGaiden* companion = CompanionOf(player, slot.Pos);
  if (companion && companion->HonjinID > 0 && companion->GaidenID == slot.GaidenID) {
    Reward(context, *companion, earned);
    Empty(context, *companion);
  }
  // The board shows what the slot's job brings itself.
  GiveQuietly(context, earned);
  Empty(context, slot);
}

/// A running job is given up; a companion is recalled from her place whenever she is not on her way.
void GiveUp(Context& context, int32_t pos) {
  Game::HonjinGaiden& slot = SlotOf(context.Player(), pos);
  const bool companion = pos >= Game::GaidenAwaidPos::GaidenAwaidPos_Begin;
  Require(slot.State == kDoing || (companion && slot.HonjinID > 0), ErrCode::ERR_EVENT_INVALID);
  Empty(context, slot);
}

bool IsCandidate(const HonjinGaidenConfig& story, int honjinID) {
  return Contains(story.FinishHonjinID, honjinID) || Contains(story.NpcHonjinID, honjinID);
}

bool IsTierOpen(const Game::PlayerWrap& player, const HonjinGaidenConfig& story) {
  if (player.Level < story.NeedPlayerLevel) return false;
  if (story.UnlockType == kByPlayerLevel) return player.Level >= story.UnlockParam;
  const Game::GaidenHistory* history = FindRecord(player.GaidenHistory, &Game::GaidenHistory::GaidenID, story.ID);
  return (history ? history->FinishNum : 0) >= story.UnlockParam;
}

/// The fatigue band that a heroine's tiredness falls in, before the job; 0 when none does.
int BandOf(const Game::HeroData& heroine) {
  if (heroine.FatigueMax <= 0) return 0;
  const int ratio = static_cast<int>(int64_t{heroine.Fatigue} * 10000 / heroine.FatigueMax);
  for (const FatigueModityConfig* band : FatigueModityConfig::_()->Rows()) {
    if (ratio >= band->FatigueMinRatio && ratio <= band->FatigueMaxRatio) return band->ID;
  }
  return 0;
}

/// A free heroine who is not worn out goes on an open tier of a job, from a free slot or a bought companion place;
/// a companion goes on the job that her slot runs. She comes back the more tired by the time option's cost.
void Start(Context& context, const Game::GaidenStartReq& request) {
  Game::PlayerWrap& player = context.Player();
  Game::HonjinGaiden& slot = SlotOf(player, request.Pos);
  Require(slot.State == kFree && slot.HonjinID <= 0, ErrCode::ERR_EVENT_INVALID);
  const HonjinGaidenConfig* story = HonjinGaidenConfig::_()->GetData({request.GaidenID, request.SeriesID});
  Require(story && Contains(story->AwardID, request.AwardID) && IsTierOpen(player, *story), ErrCode::ERR_EVENT_INVALID);
  if (request.Pos >= Game::GaidenAwaidPos::GaidenAwaidPos_Begin) {
    const Game::HonjinGaiden& host = SlotOf(player, request.Pos - Game::GaidenAwaidPos::GaidenAwaidPos_Begin);
    Require(host.State == kDoing && host.GaidenID == request.GaidenID && host.SeriesID == request.SeriesID,
            ErrCode::ERR_EVENT_INVALID);
  }
  const HonjinGaidenAwardConfig* award = HonjinGaidenAwardConfig::_()->GetData(request.AwardID);
  const HonJinConfig* place = HonJinConfig::_()->GetData(request.HonjinID);
  Require(award && place && IsCandidate(*story, request.HonjinID), ErrCode::ERR_HERO_ACTION_INVALID);
  Game::HeroData& heroine = HeroOf(player, place->HID);
  Require(heroine.HeroState == 0 && heroine.OpenHonjin && heroine.Fatigue < heroine.FatigueMax,
          ErrCode::ERR_HERO_ACTION_INVALID);
  slot = {.Pos = request.Pos,
          .HonjinID = request.HonjinID,
          .GaidenID = request.GaidenID,
          .GaidenStartTime = Now(),
          .GaidenNeedTime = award->NeedTime,
          .State = kDoing,
          .SeriesID = request.SeriesID,
          .FatigueModity = BandOf(heroine),
          .AwardID = request.AwardID};
  heroine.HeroState = kOnJob;
  heroine.Fatigue = std::min(heroine.Fatigue + award->FatigueCost, heroine.FatigueMax);
  context.Push<&IClientCmds::HeroDataNtf>(heroine);
  context.Push<&IClientCmds::HeroFatigueNtf>(
      Game::HeroFatigueDataList{{{.HeroID = heroine.HeroID, .Fatigue = heroine.Fatigue}}});
  context.Push<&IClientCmds::HonjinGaidenNtf>(Game::HonjinGaidenList{{slot}});
}

/// A companion place is bought once, in the order of the slots, beside a slot that is open.
void BuyCompanion(Context& context, int32_t pos) {
  Game::PlayerWrap& player = context.Player();
  const int host = pos - Game::GaidenAwaidPos::GaidenAwaidPos_Begin;
  const HonjinGaidenPosUnlockConfig* price = HonjinGaidenPosUnlockConfig::_()->GetData(pos);
  Require(price && host >= 1, ErrCode::ERR_INPUT_INVALID);
  const Game::HonjinGaiden* slot = FindRecord(player.HonjinGaiden, &Game::HonjinGaiden::Pos, host);
  Require(slot && !CompanionOf(player, host), ErrCode::ERR_EVENT_INVALID);
  Require(host == 1 || CompanionOf(player, host - 1), ErrCode::ERR_EVENT_INVALID);
  const int left = CountOf(player, price->NeedItemID) - price->NeedItemCnt;
  Require(left >= 0, ErrCode::ERR_ITEM_NOT_ENOUGH);
  SetItemCount(player, price->NeedItemID, left);
  context.Push<&IClientCmds::ItemChangeNtf>(Game::ItemDataList{{{.ItemID = price->NeedItemID, .Count = left}}});
  const Game::HonjinGaiden& bought = player.HonjinGaiden.emplace_back(Game::HonjinGaiden{.Pos = pos});
  context.Push<&IClientCmds::HonjinGaidenNtf>(Game::HonjinGaidenList{{bought}});
}

/// A job whose time is up is finished, and waits for its claim.
void FinishDueJobs(Context& context) {
  Game::HonjinGaidenList due;
  for (Game::HonjinGaiden& slot : context.Player().HonjinGaiden) {
    if (slot.State != kDoing || slot.GaidenStartTime + slot.GaidenNeedTime > Now()) continue;
    slot.State = kFinished;
    due.Gaidens.push_back(slot);
  }
  if (!due.Gaidens.empty()) context.Push<&IClientCmds::HonjinGaidenNtf>(due);
}

/// The small award that a side story's chibi holds out while the job runs.
void ChibiAward(Context& context, int32_t pos) {
  Game::HonjinGaiden& slot = SlotOf(context.Player(), pos);
  Require(slot.EventState, ErrCode::ERR_EVENT_INVALID);
  const HonjinGaidenAwardConfig* award = HonjinGaidenAwardConfig::_()->GetData(slot.AwardID);
  Require(award != nullptr, ErrCode::ERR_EVENT_INVALID);
  slot.EventState = false;
  ++slot.TriggerEvnetCnt;
  slot.LastTriggerTime = Now();
  GiveQuietly(context, Wire(award->TriggerRewardList));
  context.Push<&IClientCmds::HonjinGaidenNtf>(Game::HonjinGaidenList{{slot}});
  const HonJinConfig* place = HonJinConfig::_()->GetData(slot.HonjinID);
  Game::HeroData* heroine =
      place ? FindRecord(context.Player().Heros.HeroDatas, &Game::HeroData::HeroID, place->HID) : nullptr;
  // The favor that the award screen announces is hers for real.
  const int favor = heroine && award->FavorAdd > 0 ? GiveFavor(context, *heroine, award->FavorAdd).AddFavor : 0;
  context.Push<&IClientCmds::GaidenTriggerAwardAck>(Game::GaidenTriggerAwardData{
      .HeroID = place ? place->HID : 0, .AddFavor = favor, .ItemDatas = Wire(award->TriggerRewardList)});
}

/// The bubble over a location whose extra event is due gives a handful of coins.
void LocationAward(Context& context, int32_t honjinID) {
  std::vector<Game::HonjinDate>& places = context.Player().Honjin.Honjins;
  Game::HonjinDate* place = FindRecord(places, &Game::HonjinDate::HonjinID, honjinID);
  Require(place && place->HonjinEventTriggerTime != 0 && place->HonjinEventTriggerTime <= Now(),
          ErrCode::ERR_EVENT_INVALID);
  place->HonjinEventTriggerTime = 0;
  const Game::ItemData coins{.ItemID = GOODS_ID_GOLD, .Count = 200};
  GiveQuietly(context, {coins});
  context.Push<&IClientCmds::HonjinChangeNtf>(*place);
  context.Push<&IClientCmds::HonjinTriggerEventAwardNtf>(
      Game::HonjinTriggerAwardResult{.HonjinID = honjinID, .Item = coins});
}

void ReadJournal(Context& context) {
  for (Game::HonjinFinishedDate& entry : context.Player().Honjin.HonjinFinishs) entry.ReadFlag = 1;
}

void ConvertTanuki(Context& context, int32_t count) {
  Game::PlayerWrap& player = context.Player();
  const int held = CountOf(player, GOODS_ID_TANUKI);
  Require(count >= 1 && count <= held, ErrCode::ERR_TANUKI_NOT_ENOUGH);
  // The tanuki's own screen shows what was handed in; the coins only change the count.
  SetItemCount(player, GOODS_ID_TANUKI, held - count);
  context.Push<&IClientCmds::ItemChangeNtf>(Game::ItemDataList{{{.ItemID = GOODS_ID_TANUKI, .Count = held - count}}});
  GiveQuietly(context, {{.ItemID = GOODS_ID_GOLD, .Count = count * kGoldPerTanuki}});
}

// The veteran has one job under way, one finished and a third slot free, no companion place yet, and a journal of what
// the home base did over the last few days.

void SendOnErrands(Account& account) {
  Game::PlayerWrap& player = account.player;
  // Every inn has its first slot from the start; the screen stays closed until the player's level opens it.
  player.HonjinGaiden = {{.Pos = 1}};
  if (!IsVeteran(account)) return;
  const int64_t now = player.CreateTime;
  player.HonjinGaiden = {
      {.Pos = 1,
       .HonjinID = 503,
       .GaidenID = 1,
       .GaidenStartTime = now - 10 * kMinute,
       .GaidenNeedTime = 4 * kHour,
       .State = kDoing,
       .SeriesID = 1,
       .EventState = true,
       .FatigueModity = 1,
       .AwardID = 1},
      {.Pos = 2,
       .HonjinID = 703,
       .GaidenID = 2,
       .GaidenStartTime = now - 2 * kHour,
       .GaidenNeedTime = 3600,
       .State = kFinished,
       .SeriesID = 1,
       .FatigueModity = 2,
       .AwardID = 5},
      {.Pos = 3},
  };
  player.GaidenHistory = {{.GaidenID = 1, .FinishNum = 2}};
  HeroOf(player, 5).HeroState = kOnJob;
  // An escort pass for the first companion place, and hourglasses for one job finished at once.
  SetItemCount(player, kEscortPass, 1);
  SetItemCount(player, GlobalDesignConfig::SandClock, 2);
  SetItemCount(player, GOODS_ID_TANUKI, 12);
  SetItemCount(player, GOODS_ID_ACTIVITY, 4);

  using Game::HonjinFinishedType;
  player.Honjin.HonjinFinishs = {
      {.Type = HonjinFinishedType::HonjinFinishedType_Faker,
       .ID = 1,
       .HonjinFinishTime = now - 3 * 24 * kHour,
       .ReadFlag = 1},
      {.Type = HonjinFinishedType::HonjinFinishedType_Tryst,
       .ID = 101,
       .HonjinFinishTime = now - 26 * kHour,
       .TargetHero = 1,
       .ActivityAdd = 1,
       .ReadFlag = 1},
      {.Type = HonjinFinishedType::HonjinFinishedType_Honjin,
       .ID = 104,
       .HonjinFinishTime = now - 4 * kHour,
       .TargetHero = 1,
       .ActivityAdd = 1,
       .AutoFinishFlag = 1},
      {.Type = HonjinFinishedType::HonjinFinishedType_Honjin,
       .ID = 205,
       .HonjinFinishTime = now - 3 * kHour,
       .TargetHero = 2,
       .ActivityAdd = 1},
      {.Type = HonjinFinishedType::HonjinFinishedType_Tale,
       .ID = 1,
       .HonjinFinishTime = now - 2 * kHour,
       .ActivityAdd = -1},
      {.Type = HonjinFinishedType::HonjinFinishedType_Honjin,
       .ID = 103,
       .HonjinFinishTime = now - kHour,
       .TargetHero = 1,
       .ActivityAdd = 2},
  };
}

const Registration kSideStories({.requests =
                                     {
                                         {ServerCSCmdsCodes::HONJIN_GAIDEN_START, Start},
                                         {ServerCSCmdsCodes::HONJINGAIDEN_POS_UNLOCK, BuyCompanion},
                                         {ServerCSCmdsCodes::HONJIN_GAIDEN_AWARD, Collect},
                                         {ServerCSCmdsCodes::HONJIN_GAIDEN_GIVEUP, GiveUp},
                                         {ServerCSCmdsCodes::HONJIN_GAIDEN_TRIGGER_AWARD, ChibiAward},
                                         {ServerCSCmdsCodes::HONJIN_TRIGGER_EVENTAWARD, LocationAward},
                                         {ServerCSCmdsCodes::READHONJIN_FINISHED, ReadJournal},
                                         {ServerCSCmdsCodes::TANUKI_CONVERT, ConvertTanuki},
                                     },
                                 .onCreate = SendOnErrands,
                                 .onBeat = FinishDueJobs});

}  // namespace
}  // namespace vorda::devserver
