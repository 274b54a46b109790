// The spa: heroines' stays in its slots, what leaving brings, its milk, its shower gels and the heroines' bathrobes.
// A stay runs on the server's clock, so a test that moves the clock on moves every stay with it.
#include <algorithm>

#include "core/util/queries.h"
#include "design/global_design_config.h"
#include "design/heroes/hero_config.h"
#include "design/home/hang_configs.h"
#include "design/items/item_config.h"
#include "design/profile/player_level_config.h"
#include "devserver/gifts.h"
#include "devserver/handler.h"
#include "devserver/holdings.h"
#include "devserver/sample_accounts.h"
#include "net/records/constants.h"

namespace vorda::devserver {
namespace {

using enum Game::CardHangOP;

constexpr int kSpaZone = 12;
// Start writes this into the heroine's HeroState and Finish sets it back to 0; while it stands,
// Start refuses her.
constexpr int kInBath = static_cast<int>(Game::HeroState::HeroState_Hang);
/// A shower gel in use fills a bucket of its own item this often.
constexpr int kGelYield = 20 * 60;

// Finds the record of a post, or null when the post has never been used. A record found here may
// be vacant, with HeroID 0.
Game::HangData* SlotOf(Game::PlayerWrap& player, int pos) {
  return FindRecord(player.Hangs.HangDatas, &Game::HangData::Pos, pos);
}

// Finds the slot that a heroine occupies, or null when she is in none. The pointer leads into the
// player's own list, so writes through it change the stay itself.
Game::HangData* StayOf(Game::PlayerWrap& player, int heroID) {
  return FindRecord(player.Hangs.HangDatas, &Game::HangData::HeroID, heroID);
}

/// The spa's posts that the player's limit opens, in the order in which they fill.
std::vector<int> OpenPosts(const Game::PlayerWrap& player) {
  std::vector<int> posts;
  for (const HangConfig* row : HangConfig::_()->GetItems(kSpaZone)) {
    // The limit counts posts in row order: with MaxHang 2 and rows for posts 1, 2 and 3, just 1
    // and 2 are open. A limit of 0 opens none.
    if (std::ssize(posts) >= player.Limits.MaxHang) break;
    posts.push_back(row->HonjinPost);
  }
  return posts;
}

// Carries the result of GainOf to both Finish, which applies it, and Preview, which just reports
// it.
struct Gain {
  /// Before the growth road raises it for her race, as giving it and telling of it do.
  int favor = 0;
  /// In hundredths.
  int fatigue = 0;
  int seconds = 0;
};

/// What her stay has brought so far: for each whole interval, the favor of the player's level and a share of her
/// fatigue, raised by the spa's ratio.
Gain GainOf(const Game::PlayerWrap& player, const Game::HangData& stay) {
  // Time past the stay's own limit earns nothing, and a clock set back before the start counts as
  // 0. With a limit of 3600, a stay begun at 1000 and seen at 10000 counts 3600 seconds, not 9000.
  const int64_t stayed = std::clamp<int64_t>(Now() - stay.HangStartTime, 0, stay.MaxHangTime);
  // Part of an interval earns nothing: 1500 seconds at an interval of 600 make 2. The check keeps
  // an interval of 0 from dividing by zero.
  const int intervals = GlobalDesignConfig::HangRefreshInterval() > 0
                            ? static_cast<int>(stayed / GlobalDesignConfig::HangRefreshInterval())
                            : 0;
  const PlayerLevelConfig* level = PlayerLevelConfig::_()->GetData(player.Level);
  // The ratio is in ten-thousandths on top of the whole. 50 per interval over 4 intervals at a
  // ratio of 2000 gives 50 * 4 * 12000 / 10000 = 240. Dividing last rounds down just once, and the
  // 64-bit start keeps the product from overflowing an int.
  const int64_t fatigue = int64_t{GlobalDesignConfig::HangIntervalAddFatigue()} * intervals *
                          (10000 + GlobalDesignConfig::HangAddFatigueRatio) / 10000;
  return {.favor = intervals * (level ? level->HangIntervalAddFavor : 0),
          .fatigue = static_cast<int>(fatigue),
          .seconds = static_cast<int>(stayed)};
}

void PushSlot(Context& context, const Game::HangData& slot) {
  context.Push<&IClientCmds::HangDataNtf>(Game::HangDataList{{slot}});
}

void Start(Context& context, Game::PlayerWrap& player, const Game::HangOPReq& request) {
  Game::HeroData& hero = HeroOf(player, request.HeroID);
  // She needs her bathrobe, no other activity (state 0) and no stay under way, so one heroine
  // can't hold two slots.
  Require(hero.UnlockBathrobe && hero.HeroState == 0 && !StayOf(player, request.HeroID),
          ErrCode::ERR_HERO_ACTION_INVALID);
  // Checked before the slot is looked up, so a closed post never gets a record.
  Require(Contains(OpenPosts(player), request.Pos), ErrCode::ERR_EVENT_INVALID);
  Game::HangData* slot = SlotOf(player, request.Pos);
  // A finished stay leaves its record behind with HeroID 0, so such a record counts as free and is
  // used again.
  Require(!slot || slot->HeroID == 0, ErrCode::ERR_EVENT_INVALID);
  // Adding may move the list's elements, so the pointer is taken from the new record. The time
  // limit is copied into the stay, and a later change of the player's limit leaves a running stay
  // as it was.
  if (!slot) slot = &player.Hangs.HangDatas.emplace_back(Game::HangData{.Pos = request.Pos});
  *slot = {
      .HeroID = request.HeroID, .Pos = request.Pos, .HangStartTime = Now(), .MaxHangTime = player.Limits.MaxHangTime};
  hero.HeroState = kInBath;
  context.Push<&IClientCmds::HeroDataNtf>(hero);
  PushSlot(context, *slot);
}

void Finish(Context& context, Game::PlayerWrap& player, const Game::HangOPReq& request) {
  Game::HangData* slot = StayOf(player, request.HeroID);
  Require(slot != nullptr, ErrCode::ERR_EVENT_INVALID);
  // Must come before the slot is reset below, which wipes the start time and limit that the gain
  // is worked out from.
  const Gain gain = GainOf(player, *slot);
  Game::HeroData& hero = HeroOf(player, request.HeroID);
  // The gain is relief, so it is taken off her fatigue and stops at 0: 3000 less a gain of 4000
  // leaves 0. The finish message still reports the full 4000.
  hero.Fatigue = std::max(hero.Fatigue - gain.fatigue, 0);
  hero.HeroState = 0;
  ++player.TotalHangTimes;
  *slot = {.Pos = slot->Pos};
  int favor = 0;
  if (gain.favor > 0) {
    favor = GiveFavor(context, hero, gain.favor).AddFavor;
  } else {
    // A stay shorter than one interval brings no favor and skips GiveFavor, so her changed state
    // is sent from here.
    context.Push<&IClientCmds::HeroDataNtf>(hero);
  }
  context.Push<&IClientCmds::HangFinishNtf>(Game::HangFinishData{
      .HeroID = request.HeroID, .AddFavor = favor, .AddFatigue = gain.fatigue, .HangTime = gain.seconds});
  context.Push<&IClientCmds::HangRemoveNtf>(request.HeroID);
}

void Operate(Context& context, const Game::HangOPReq& request) {
  Game::PlayerWrap& player = context.Player();
  switch (request.CardHangOP) {
    case HangOP_Start: return Start(context, player, request);
    case HangOP_Finish: return Finish(context, player, request);
    default: Require(false, ErrCode::ERR_EVENT_INVALID);
  }
}

// Works out the same gain as Finish but leaves the stay and the heroine as they are, so she goes
// on bathing. RaisedFavor stands in for GiveFavor to give the figure without granting it.
void Preview(Context& context, int32_t heroID) {
  Game::HangData* slot = StayOf(context.Player(), heroID);
  Require(slot != nullptr, ErrCode::ERR_EVENT_INVALID);
  const Gain gain = GainOf(context.Player(), *slot);
  const int favor = RaisedFavor(context.Player(), HeroOf(context.Player(), heroID), gain.favor);
  context.Push<&IClientCmds::HangTryFinishNtf>(
      Game::HangTryData{.HeroID = heroID, .FavorAdd = favor, .FatigueAdd = gain.fatigue});
}

void LuckyEvent(Context& context, int32_t heroID) {
  Game::HangData* slot = StayOf(context.Player(), heroID);
  Require(slot && slot->LuckyState, ErrCode::ERR_EVENT_INVALID);
  // Cleared before the favor is given, so a second request for the same event is refused by the
  // check above.
  slot->LuckyState = false;
  PushSlot(context, *slot);
  constexpr int kLuckyFavor = 10;
  const int favor = GiveFavor(context, HeroOf(context.Player(), heroID), kLuckyFavor).AddFavor;
  context.Push<&IClientCmds::HangLuckyEventAwardAck>(Game::HangLuckyAwardData{.HeroID = heroID, .AddFavor = favor});
}

void Milk(Context& context, const Game::HangMilk& request) {
  Game::PlayerWrap& player = context.Player();
  Require(request.ItemID == GlobalDesignConfig::SpaMilk, ErrCode::ERR_ITEM_NOT_ENOUGH);
  const int held = CountOf(player, request.ItemID);
  Require(held >= 1, ErrCode::ERR_ITEM_NOT_ENOUGH);
  Game::HeroData& hero = HeroOf(player, request.HeroID);
  // All checks come before the milk is taken, so a rested heroine costs the player none.
  Require(hero.Fatigue > 0, ErrCode::ERR_HERO_ACTION_INVALID);
  const ItemConfig* milk = ItemConfig::_()->GetData(request.ItemID);
  // The first parameter is the relief in hundredths, the unit of Fatigue: 1000 brings 3500 down to
  // 2500. An item without a row or parameters relieves 0.
  const int recovery = milk && !milk->Params.empty() ? milk->Params[0] : 0;
  SetItemCount(player, request.ItemID, held - 1);
  context.Push<&IClientCmds::ItemChangeNtf>(Game::ItemDataList{{{.ItemID = request.ItemID, .Count = held - 1}}});
  hero.Fatigue = std::max(hero.Fatigue - recovery, 0);
  context.Push<&IClientCmds::HeroDataNtf>(hero);
}

void PushGel(Context& context) { context.Push<&IClientCmds::HangDoveDataNtf>(context.Player().HangDove); }

/// The gels that the player holds, as the gel screen lists them.
void ListGels(Game::PlayerWrap& player) {
  // Rebuilt from nothing each time, with gels the player has none of listed at 0. An entry carries
  // the gel row's id, while the count is looked up by the row's separate itemid.
  player.HangDove.DoveList.clear();
  for (const ShowerGelConfig* gel : ShowerGelConfig::_()->Rows()) {
    player.HangDove.DoveList.push_back({.ItemId = gel->id, .ItemCnt = CountOf(player, gel->itemid)});
  }
}

void UseGel(Context& context, const Game::HangDoveItem& request) {
  Game::PlayerWrap& player = context.Player();
  // The request names the gel row, not the item that is spent for it.
  const ShowerGelConfig* gel = ShowerGelConfig::_()->GetData(request.ItemId);
  Require(gel && gel->status != 0, ErrCode::ERR_ITEM_NOT_ENOUGH);
  const int held = CountOf(player, gel->itemid);
  Require(held >= 1, ErrCode::ERR_ITEM_NOT_ENOUGH);
  SetItemCount(player, gel->itemid, held - 1);
  context.Push<&IClientCmds::ItemChangeNtf>(Game::ItemDataList{{{.ItemID = gel->itemid, .Count = held - 1}}});
  Game::HangDoveData& state = player.HangDove;
  state.CurDoveId = gel->id;
  // Both times start equal, so the first yield falls due one full span after the gel goes in.
  state.StartTime = state.LastRefreshTime = Now();
  state.ActiveTime = gel->time;
  // Listed after the item is spent, so the pushed list shows the lowered count.
  ListGels(player);
  PushGel(context);
}

void CollectGel(Context& context) {
  Game::HangDoveData& state = context.Player().HangDove;
  std::vector<Game::ItemData> gained;
  for (const Game::HangDoveOPItem& item : state.OutputList)
    gained.push_back({.ItemID = item.ItemId, .Count = item.ItemCnt});
  // The output is copied and emptied before it is given, so a bucket is collected once.
  state.OutputList.clear();
  GiveQuietly(context, gained);
  PushGel(context);
}

/// While a gel is in use the water yields, once for each whole span since it last did.
void RunGel(Context& context) {
  Game::HangDoveData& state = context.Player().HangDove;
  const ShowerGelConfig* gel = ShowerGelConfig::_()->GetData(state.CurDoveId);
  if (!gel) return;
  // Yield stops at the gel's end, however late the beat comes: with a start at 0, 3600 seconds of
  // activity and the clock at 5000, this is 3600 and gives 3 spans.
  const int64_t until = std::min(Now(), state.StartTime + state.ActiveTime);
  const int64_t spans = (until - state.LastRefreshTime) / kGelYield;
  if (spans <= 0) return;
  // Moves on by whole spans rather than to the present, so the rest isn't lost: after 1500 seconds
  // one span is paid and 300 seconds count towards the next.
  state.LastRefreshTime += spans * kGelYield;
  Game::HangDoveOPItem* bucket =
      FindRecord(state.OutputList, &Game::HangDoveOPItem::ItemId, GlobalDesignConfig::SpaMilk);
  // The yield is SpaMilk whichever gel is in use, so uncollected output adds up in a single
  // bucket.
  if (!bucket) bucket = &state.OutputList.emplace_back(Game::HangDoveOPItem{.ItemId = GlobalDesignConfig::SpaMilk});
  bucket->ItemCnt += static_cast<int>(spans);
  // With the id at -1 later beats stop at the lookup above; the bucket keeps its content until
  // CollectGel.
  if (Now() >= state.StartTime + state.ActiveTime) state.CurDoveId = -1;
  PushGel(context);
}

void BuyBathrobe(Context& context, int32_t heroID) {
  Game::PlayerWrap& player = context.Player();
  const HeroConfig* row = HeroConfig::_()->GetData(heroID);
  Require(row && !row->bathrobeRes.empty(), ErrCode::ERR_HERO_INVALID);
  Game::HeroData& hero = HeroOf(player, heroID);
  // The robe is sold once per heroine, and just for one whose OpenHonjin is set. Start relies on
  // the flag set below.
  Require(!hero.UnlockBathrobe && hero.OpenHonjin, ErrCode::ERR_HERO_ACTION_INVALID);
  const int held = CountOf(player, row->costItemID);
  Require(held >= row->costItemCount, ErrCode::ERR_ITEM_NOT_ENOUGH);
  SetItemCount(player, row->costItemID, held - row->costItemCount);
  context.Push<&IClientCmds::ItemChangeNtf>(
      Game::ItemDataList{{{.ItemID = row->costItemID, .Count = held - row->costItemCount}}});
  hero.UnlockBathrobe = true;
  context.Push<&IClientCmds::HeroDataNtf>(hero);
}

/// Every account starts with no gel in the water; the veteran has bathed before, has milk and gels to hand, and two
/// of her heroines come tired from the road.
void OpenTheSpa(Account& account) {
  Game::PlayerWrap& player = account.player;
  player.HangDove.CurDoveId = -1;
  if (IsVeteran(account)) {
    SetItemCount(player, GlobalDesignConfig::SpaMilk, 3);
    for (const ShowerGelConfig* gel : ShowerGelConfig::_()->Rows()) SetItemCount(player, gel->itemid, 2);
    // Fatigue is in hundredths, so 35'00 is 35 and 60'00 is 60.
    for (const auto [heroID, fatigue] : {std::pair{2, 35'00}, std::pair{3, 60'00}})
      HeroOf(player, heroID).Fatigue = fatigue;
  }
  // Comes last so that the list counts the veteran's gels given above.
  ListGels(player);
}

// Constructing this object at program start enters the handlers; gels advance through onBeat,
// while a stay's gain is worked out on request.
const Registration kSpaFeature({.requests = {{ServerCSCmdsCodes::Hang_OP, Operate},
                                             {ServerCSCmdsCodes::HANGTRYFINISH, Preview},
                                             {ServerCSCmdsCodes::HANG_LUCKYEVENT_AWARD, LuckyEvent},
                                             {ServerCSCmdsCodes::HANG_MILK_USE, Milk},
                                             {ServerCSCmdsCodes::HANG_DOVE_USE, UseGel},
                                             {ServerCSCmdsCodes::HANG_DOVE_OUTPUT_GET, CollectGel},
                                             {ServerCSCmdsCodes::HERO_BATHROBE_UNLOCK, BuyBathrobe}},
                                .onCreate = OpenTheSpa,
                                .onBeat = RunGel});

}  // namespace
}  // namespace vorda::devserver
