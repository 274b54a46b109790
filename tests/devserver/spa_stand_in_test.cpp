// How the stand-in runs the spa: stays on its clock, what leaving brings, the milk, the shower gels and the bathrobes.
#include <gmock/gmock.h>

#include "core/util/queries.h"
#include "design/global_design_config.h"
#include "design/heroes/hero_config.h"
#include "design/profile/player_level_config.h"
#include "devserver/gifts.h"
#include "devserver/holdings.h"
#include "devserver/stand_in_fixture.h"
#include "net/records/constants.h"
#include "net/records/hero_records.h"
#include "net/records/item_records.h"
#include "net/records/profile_records.h"
#include "net/records/spa_records.h"

namespace vorda::devserver {
namespace {

using namespace ClientCmdsCodes;
using enum Game::CardHangOP;
using testing::ElementsAre;

constexpr int kAkari = 1;
constexpr int kYuna = 2;
constexpr int kMio = 3;

// Each test gets a fresh veteran account, with the wall clock at noon from the base constructor.
// Requests and heartbeats run in the same process, so time passes for the spa only when a test
// calls Wait.
class StandInSpa : public StandInTest {
 protected:
  void SetUp() override { LogIn("veteran"); }

  // Moves `now` and the wall clock together. It runs no handler, so what the time brings shows
  // only at the next request or Beat.
  void Wait(int64_t seconds) {
    now += seconds;
    engine::Time::SetWallClock(std::chrono::system_clock::from_time_t(now));
  }

  // The request clears the earlier pushes first, so a Pushed call after it reads this operation's
  // answer alone. The finishing calls leave `pos` at 0, since a stay is ended by its heroine.
  ErrCode Operate(int heroID, Game::CardHangOP op, int pos = 0) {
    return RefusalOf(ServerCSCmdsCodes::Hang_OP, Game::HangOPReq{.Pos = pos, .HeroID = heroID, .CardHangOP = op});
  }

  // A reference into the account itself, so tests write a heroine's state through it as well as
  // read it.
  Game::HeroData& Hero(int heroID) { return HeroOf(context.Player(), heroID); }

  /// The innkeeper has studied the node of her tree by which human heroines' bonds grow faster.
  void StudyKindredHearts() {
    // The node alone changes nothing the test can see; FitLimits turns it into the ratio in
    // Limits. A failed ASSERT here leaves only this helper, and the calling test runs on.
    constexpr int kKindredHearts = 4;
    Hero(HeroConfig::PlayerTreeHeroID).WarriorRoad.push_back(kKindredHearts);
    FitLimits(context.Player());
    ASSERT_GT(context.Player().Limits.HumanFavorRatio, 0);
  }

  int Held(int itemID) { return CountOf(context.Player(), itemID); }

  // Must begin at the instant the base constructor sets, or the start times compared with it would
  // not match.
  int64_t now = kWednesdayNoon;
};

TEST_F(StandInSpa, AStayRunsOnTheClockAndLeavingGivesFavorAndRestForEachWholeInterval) {
  ASSERT_EQ(Operate(kMio, HangOP_Start, 1201), ErrCode::SUCCESS);
  EXPECT_THAT(PushCodes(), ElementsAre(HERO_DATA_NTF, HANG_DATA_NTF));
  const auto [slots] = Pushed<Game::HangDataList>(HANG_DATA_NTF);
  ASSERT_THAT(slots.HangDatas, testing::SizeIs(1));
  EXPECT_EQ(slots.HangDatas[0].HangStartTime, now);
  EXPECT_EQ(slots.HangDatas[0].MaxHangTime, context.Player().Limits.MaxHangTime);
  EXPECT_EQ(Hero(kMio).HeroState, static_cast<int>(Game::HeroState::HeroState_Hang));

  // The odd 30 seconds are no whole interval: they earn nothing in the preview, yet count in the
  // HangTime of the finish.
  Wait(3 * GlobalDesignConfig::HangRefreshInterval() + 30);
  Handle(ServerCSCmdsCodes::HANGTRYFINISH, int32_t{kMio});
  const auto [preview] = Pushed<Game::HangTryData>(HANGTRYFINISH_NTF);
  // Three intervals of 1.00 fatigue, raised by a fifth, and the favor of the player's level for each.
  EXPECT_EQ(preview.FatigueAdd, 3 * GlobalDesignConfig::HangIntervalAddFatigue() * 12 / 10);
  EXPECT_EQ(preview.FavorAdd, 3 * PlayerLevelConfig::_()->GetData(context.Player().Level)->HangIntervalAddFavor);

  // Read before the finish, which takes AddFatigue away from her fatigue despite its name. The
  // exact difference below holds because she is tired enough not to stop at zero.
  const int tired = Hero(kMio).Fatigue;
  ASSERT_EQ(Operate(kMio, HangOP_Finish), ErrCode::SUCCESS);
  const auto [finish] = Pushed<Game::HangFinishData>(HANG_FINISH_NTF);
  EXPECT_EQ(finish.AddFavor, preview.FavorAdd);
  EXPECT_EQ(finish.AddFatigue, preview.FatigueAdd);
  EXPECT_EQ(finish.HangTime, 3 * GlobalDesignConfig::HangRefreshInterval() + 30);
  EXPECT_EQ(std::get<0>(Pushed<int32_t>(HANG_REMOVE_NTF)), kMio);
  EXPECT_EQ(Hero(kMio).Fatigue, tired - finish.AddFatigue);
  EXPECT_EQ(Hero(kMio).HeroState, 0);
  EXPECT_EQ(FindRecord(context.Player().Hangs.HangDatas, &Game::HangData::HeroID, kMio), nullptr);
}

// A bonus could be applied to her but left out of what the client is told, so every announced
// figure is held against the change in GatheredFavor. The lucky event and the finish are measured
// apart.
TEST_F(StandInSpa, TheFavorThatThePreviewTheFinishAndTheLuckyEventTellIsWhatSheGetsWithTheRoadsBonus) {
  StudyKindredHearts();
  ASSERT_EQ(Operate(kAkari, HangOP_Start, 1201), ErrCode::SUCCESS);
  // Her lucky event, under a bonus large enough for its ten points to grow.
  RaiseEveryBond(50);
  // No lucky event is awaited; the flag is set by hand on the stay that the start above has
  // recorded.
  FindRecord(context.Player().Hangs.HangDatas, &Game::HangData::HeroID, kAkari)->LuckyState = true;
  // Favorability alone would mislead if she rose a level in between. GatheredFavor adds back what
  // the levels she has risen through needed.
  int before = GatheredFavor(Hero(kAkari));
  ASSERT_EQ(RefusalOf(ServerCSCmdsCodes::HANG_LUCKYEVENT_AWARD, int32_t{kAkari}), ErrCode::SUCCESS);
  const auto [lucky] = Pushed<Game::HangLuckyAwardData>(HANG_LUCKYEVENT_AWARD_ACK);
  EXPECT_EQ(lucky.AddFavor, GatheredFavor(Hero(kAkari)) - before);

  // Back to what the node gives: five per cent more of forty intervals' favor.
  FitLimits(context.Player());
  // Five per cent needs a long stay to show in whole numbers: at 1 favor an interval, forty give
  // 40 and a bonus of 2, where a single one would add just 0.05.
  Wait(40 * GlobalDesignConfig::HangRefreshInterval());
  Handle(ServerCSCmdsCodes::HANGTRYFINISH, int32_t{kAkari});
  const auto [preview] = Pushed<Game::HangTryData>(HANGTRYFINISH_NTF);
  // Taken afresh, as the lucky event has already added to her favor since the first reading.
  before = GatheredFavor(Hero(kAkari));
  ASSERT_EQ(Operate(kAkari, HangOP_Finish), ErrCode::SUCCESS);
  const auto [finish] = Pushed<Game::HangFinishData>(HANG_FINISH_NTF);
  const auto [announced] = Pushed<Game::HeroFavorLevelUpData>(HERO_FAVOR_LEVELUP_NTF);
  const int gained = GatheredFavor(Hero(kAkari)) - before;
  EXPECT_GT(gained, 40 * PlayerLevelConfig::_()->GetData(context.Player().Level)->HangIntervalAddFavor)
      << "the node's bonus is given";
  EXPECT_EQ(preview.FavorAdd, gained);
  EXPECT_EQ(finish.AddFavor, gained);
  EXPECT_EQ(announced.AddFavor, gained);
}

TEST_F(StandInSpa, ALongStayCountsOnlyUpToItsLimit) {
  ASSERT_EQ(Operate(kMio, HangOP_Start, 1201), ErrCode::SUCCESS);
  // Twice the limit, so that a HangTime equal to the limit can come only from the cap and not from
  // the time that passed.
  Wait(context.Player().Limits.MaxHangTime * 2);
  ASSERT_EQ(Operate(kMio, HangOP_Finish), ErrCode::SUCCESS);
  EXPECT_EQ(std::get<0>(Pushed<Game::HangFinishData>(HANG_FINISH_NTF)).HangTime, context.Player().Limits.MaxHangTime);
}

TEST_F(StandInSpa, AStartIsRefusedForATakenOrClosedPostAndForAHeroineWhoBathesOrIsBusy) {
  // Set by hand, so that posts 1201 and 1202 are open and 1203 is closed whatever the veteran's
  // level allows.
  context.Player().Limits.MaxHang = 2;
  ASSERT_EQ(Operate(kMio, HangOP_Start, 1201), ErrCode::SUCCESS);
  EXPECT_EQ(Operate(kYuna, HangOP_Start, 1201), ErrCode::ERR_EVENT_INVALID) << "taken";
  EXPECT_EQ(Operate(kYuna, HangOP_Start, 1203), ErrCode::ERR_EVENT_INVALID) << "beyond the limit of two";
  // Post 1202 is open and free, so the refusal is about the heroine and not the post, and the code
  // differs accordingly.
  EXPECT_EQ(Operate(kMio, HangOP_Start, 1202), ErrCode::ERR_HERO_ACTION_INVALID) << "already bathing";
  Hero(kYuna).HeroState = static_cast<int>(Game::HeroState::HeroState_Gaiden);
  EXPECT_EQ(Operate(kYuna, HangOP_Start, 1202), ErrCode::ERR_HERO_ACTION_INVALID) << "away on a side story";
  // Each of her starts above was refused, so no record of a stay exists for her.
  EXPECT_EQ(Operate(kYuna, HangOP_Finish), ErrCode::ERR_EVENT_INVALID) << "no stay to end";
}

TEST_F(StandInSpa, TheLevelThatRaisesTheSpasPlacesOpensTheNextPostAndTellsTheClient) {
  const PlayerLevelConfig* levels = PlayerLevelConfig::_();
  context.Player().Level = 1;
  FitLimits(context.Player());
  // With no experience in hand, the sum gathered below lands exactly on the level sought.
  SetItemCount(context.Player(), Game::GOODS_ID::GOODS_ID_EXP, 0);
  const int places = levels->GetItemByLevel(1)->HangMax;
  ASSERT_EQ(places, 2);
  ASSERT_EQ(Operate(kMio, HangOP_Start, 1201), ErrCode::SUCCESS);
  ASSERT_EQ(Operate(kYuna, HangOP_Start, 1202), ErrCode::SUCCESS);
  EXPECT_EQ(Operate(kAkari, HangOP_Start, 1203), ErrCode::ERR_EVENT_INVALID) << "both places are taken";

  // Adds up the ExpMax of each level that still has the same places and stops at the first that
  // differs. If levels 1 to 4 had 2 places and level 5 had 3, `rise` would end at 5 and `exp` at
  // the sum of the first four. The table must hold such a level, since nothing else ends the loop.
  int rise = 1, exp = 0;
  for (; levels->GetItemByLevel(rise)->HangMax == places; ++rise) exp += levels->GetItemByLevel(rise)->ExpMax;
  // GivePlayerExp is called directly and not through a request, so the old pushes have to be
  // cleared here for Pushed to find one LIMIT_DATA_NTF.
  context.pushes.clear();
  GivePlayerExp(context, exp);
  ASSERT_EQ(context.Player().Level, rise);
  const auto [limits] = Pushed<Game::LimitData>(LIMIT_DATA_NTF);
  EXPECT_EQ(limits.MaxHang, levels->GetItemByLevel(rise)->HangMax) << "the client learns of the new place";
  EXPECT_EQ(Operate(kAkari, HangOP_Start, 1203), ErrCode::SUCCESS) << "which opens the third post";
}

TEST_F(StandInSpa, MilkTakesItsShareOfFatigueAndIsRefusedToAHeroineWhoIsNotTired) {
  const int milk = GlobalDesignConfig::SpaMilk;
  const int held = Held(milk);
  const int tired = Hero(kYuna).Fatigue;
  ASSERT_GT(tired, 0);
  ASSERT_EQ(RefusalOf(ServerCSCmdsCodes::HANG_MILK_USE, Game::HangMilk{.HeroID = kYuna, .ItemID = milk}),
            ErrCode::SUCCESS);
  EXPECT_EQ(Held(milk), held - 1);
  // Fatigue is kept in hundredths, so a bottle takes 20.00: 5000 becomes 3000, and 1500 becomes 0
  // instead of going negative.
  EXPECT_EQ(Hero(kYuna).Fatigue, std::max(tired - 20'00, 0));
  Hero(kYuna).Fatigue = 0;
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::HANG_MILK_USE, Game::HangMilk{.HeroID = kYuna, .ItemID = milk}),
            ErrCode::ERR_HERO_ACTION_INVALID);
}

TEST_F(StandInSpa, AGelInUseFillsTheWaterUntilItRunsOutAndTheHarvestIsCollectedOnce) {
  const int milk = GlobalDesignConfig::SpaMilk;
  ASSERT_EQ(RefusalOf(ServerCSCmdsCodes::HANG_DOVE_USE, Game::HangDoveItem{.ItemId = 1, .ItemCnt = 1}),
            ErrCode::SUCCESS);
  const auto [gel] = Pushed<Game::HangDoveData>(HANG_DOVE_DATA_NTF);
  EXPECT_EQ(gel.CurDoveId, 1);
  EXPECT_EQ(gel.StartTime, now);
  EXPECT_EQ(gel.ActiveTime, 3600);
  // Twice the gel's hour. Output stops with the gel: 3600 / 1200 gives 3 bottles, where the whole
  // wait would give 6.
  Wait(2 * 3600);
  Beat();
  const auto [filled] = Pushed<Game::HangDoveData>(HANG_DOVE_DATA_NTF);
  EXPECT_EQ(filled.CurDoveId, -1) << "its hour is over";
  ASSERT_THAT(filled.OutputList, testing::SizeIs(1));
  EXPECT_EQ(filled.OutputList[0].ItemCnt, 3) << "one bottle for each twenty minutes of its hour";
  // Counted after the heartbeat, because the bottles lie in OutputList until they are collected
  // and only then join her items.
  const int held = Held(milk);
  Handle(ServerCSCmdsCodes::HANG_DOVE_OUTPUT_GET);
  EXPECT_EQ(Held(milk), held + 3);
  EXPECT_THAT(context.Player().HangDove.OutputList, testing::IsEmpty());
}

TEST_F(StandInSpa, ABathrobeCostsItsPriceAndOpensTheSpaToHer) {
  Hero(kYuna).UnlockBathrobe = false;
  SetItemCount(context.Player(), 1, 50);
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::HERO_BATHROBE_UNLOCK, int32_t{kYuna}), ErrCode::ERR_ITEM_NOT_ENOUGH);
  // The robe costs 100 of item 1: 50 was too little, and 150 leaves 50.
  SetItemCount(context.Player(), 1, 150);
  ASSERT_EQ(RefusalOf(ServerCSCmdsCodes::HERO_BATHROBE_UNLOCK, int32_t{kYuna}), ErrCode::SUCCESS);
  EXPECT_TRUE(Hero(kYuna).UnlockBathrobe);
  EXPECT_EQ(Held(1), 50);
  // The 50 left would not pay for another either, so this code shows that an open robe is noticed
  // before the price is.
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::HERO_BATHROBE_UNLOCK, int32_t{kYuna}), ErrCode::ERR_HERO_ACTION_INVALID);
}

}  // namespace
}  // namespace vorda::devserver
