// The side-story slots: collecting a finished job, giving one up, the awards at the chibis and locations, the home
// journal's read marks and the tanuki's exchange.
#include <algorithm>

#include "core/util/queries.h"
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

constexpr int16_t kDoing = 1;
constexpr int16_t kFinished = 2;
constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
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

/// The slot is free again and its chibi goes home.
void Empty(Context& context, Game::HonjinGaiden& slot) {
  slot = Game::HonjinGaiden{.Pos = slot.Pos};
  context.Push<&IClientCmds::HonjinGaidenNtf>(Game::HonjinGaidenList{{slot}});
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
  Game::ItemDataList changed;
  if (request.UseItem)
    changed.ItemDatas.push_back({.ItemID = story->FinishNeedItemID, .Count = CountOf(player, story->FinishNeedItemID)});
  Give(context, Earned(slot, *award), changed);
  Empty(context, slot);
}

void GiveUp(Context& context, int32_t pos) {
  Game::HonjinGaiden& slot = SlotOf(context.Player(), pos);
  Require(slot.State == kDoing, ErrCode::ERR_EVENT_INVALID);
  Empty(context, slot);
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
  if (heroine && award->FavorAdd > 0) GiveFavor(context, *heroine, award->FavorAdd);
  context.Push<&IClientCmds::GaidenTriggerAwardAck>(Game::GaidenTriggerAwardData{
      .HeroID = place ? place->HID : 0, .AddFavor = award->FavorAdd, .ItemDatas = Wire(award->TriggerRewardList)});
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

// The veteran has one job under way, one finished and a third slot free, and a journal of what the home base did over
// the last few days.

void SendOnErrands(Account& account) {
  if (!IsVeteran(account)) return;
  Game::PlayerWrap& player = account.player;
  const int64_t now = player.CreateTime;
  player.HonjinGaiden = {
      {.Pos = 1,
       .HonjinID = 503,
       .GaidenID = 1,
       .GaidenStartTime = now - 10 * kMinute,
       .GaidenNeedTime = 1800,
       .State = kDoing,
       .SeriesID = 1,
       .EventState = true,
       .FatigueModity = 1,
       .AwardID = 1},
      {.Pos = 2,
       .GaidenID = 2,
       .GaidenStartTime = now - 2 * kHour,
       .GaidenNeedTime = 3600,
       .State = kFinished,
       .SeriesID = 1,
       .FatigueModity = 2,
       .AwardID = 2},
      {.Pos = 3},
  };
  player.GaidenHistory = {{.GaidenID = 1, .FinishNum = 2}};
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
                                         {ServerCSCmdsCodes::HONJIN_GAIDEN_AWARD, Collect},
                                         {ServerCSCmdsCodes::HONJIN_GAIDEN_GIVEUP, GiveUp},
                                         {ServerCSCmdsCodes::HONJIN_GAIDEN_TRIGGER_AWARD, ChibiAward},
                                         {ServerCSCmdsCodes::HONJIN_TRIGGER_EVENTAWARD, LocationAward},
                                         {ServerCSCmdsCodes::READHONJIN_FINISHED, ReadJournal},
                                         {ServerCSCmdsCodes::TANUKI_CONVERT, ConvertTanuki},
                                     },
                                 .onCreate = SendOnErrands});

}  // namespace
}  // namespace vorda::devserver
