// How the stand-in spends and gives back a player's poke chances, and tells the client when the next one comes.
#include <gmock/gmock.h>

#include "core/util/queries.h"
#include "design/global_design_config.h"
#include "devserver/holdings.h"
#include "devserver/stand_in_fixture.h"
#include "engine/object/time.h"
#include "net/records/constants.h"
#include "net/records/hero_records.h"
#include "net/records/item_records.h"

namespace vorda::devserver {
namespace {

using namespace ClientCmdsCodes;
using namespace Game::GOODS_ID;

class StandInPokes : public StandInTest {
 protected:
  void SetUp() override { LogIn("veteran"); }

  // A player with no record of the item has no chances, the same as a record with a count of 0.
  int Chances() {
    const Game::ItemData* held = FindRecord(context.Player().Items, &Game::ItemData::ItemID, GOODS_ID_POKESTAMINA);
    return held ? held->Count : 0;
  }

  int64_t NextTime() const { return std::get<0>(Pushed<Game::PokeData>(POKEDATA_NTF)).PokeNextTime; }

  // Only moves the clock. Chances come back when the server next acts, at a beat, a login or a
  // claim.
  void Wait(int64_t seconds) {
    now += seconds;
    engine::Time::SetWallClock(std::chrono::system_clock::from_time_t(now));
  }

  // Must begin at the time the fixture's clock shows, because the tests work out the expected
  // times from it.
  int64_t now = kWednesdayNoon;
};

TEST_F(StandInPokes, AFullHandHasNoClockAndASpentChanceStartsIt) {
  ASSERT_EQ(Chances(), GlobalDesignConfig::PokeRewardTimesMax);
  EXPECT_EQ(NextTime(), 0);
  RaiseEveryBond(50);
  Handle(ServerCSCmdsCodes::POKE_REWARD, int32_t{1});
  EXPECT_EQ(std::get<0>(Pushed<Game::PokeResultData>(POKEHERO_RESULT_NTF)).AddFavor,
            std::get<0>(Pushed<Game::HeroFavorLevelUpData>(HERO_FAVOR_LEVELUP_NTF)).AddFavor)
      << "the favor told is the favor given, with the growth road's bonus";
  EXPECT_EQ(Chances(), GlobalDesignConfig::PokeRewardTimesMax - 1);
  EXPECT_EQ(NextTime(), now + GlobalDesignConfig::PokeRecoverInterval);
  Wait(10);
  Handle(ServerCSCmdsCodes::POKE_REWARD, int32_t{1});
  // The first chance was spent 10 seconds before now. Spent at T and T + 10, the two still have
  // the next one due at T plus one interval: the second claim does not restart the clock.
  EXPECT_EQ(NextTime(), now - 10 + GlobalDesignConfig::PokeRecoverInterval)
      << "a second chance spent waits behind the first";
}

TEST_F(StandInPokes, ChancesComeBackOneAnIntervalWhileShePlaysAndAtLogin) {
  Handle(ServerCSCmdsCodes::POKE_REWARD, int32_t{1});
  Handle(ServerCSCmdsCodes::POKE_REWARD, int32_t{1});
  const int spent = GlobalDesignConfig::PokeRewardTimesMax - 2;
  // One second short of the interval, so the beat here gives nothing and the one a second later
  // gives exactly one.
  Wait(GlobalDesignConfig::PokeRecoverInterval - 1);
  Beat();
  EXPECT_THAT(PushCodes(), testing::Not(testing::Contains(ITEM_CHANGE_NTF))) << "nothing is due yet";
  Wait(1);
  Beat();
  EXPECT_EQ(Chances(), spent + 1);
  EXPECT_EQ(std::get<0>(Pushed<Game::ItemDataList>(ITEM_CHANGE_NTF)).ItemDatas.at(0).Count, spent + 1);
  EXPECT_EQ(NextTime(), now + GlobalDesignConfig::PokeRecoverInterval);

  // Only one chance is missing by now, so of the five intervals that pass just one can count.
  Wait(5 * GlobalDesignConfig::PokeRecoverInterval);
  ComeBack();
  EXPECT_EQ(Chances(), GlobalDesignConfig::PokeRewardTimesMax);
  EXPECT_EQ(NextTime(), 0) << "the clock stops at the cap";
}

TEST_F(StandInPokes, AClaimWithoutAChanceIsRefusedAfterAnyThatCameBack) {
  SetItemCount(context.Player(), GOODS_ID_POKESTAMINA, 0);
  const auto claim = [&] { return RefusalOf(ServerCSCmdsCodes::POKE_REWARD, int32_t{1}); };
  EXPECT_EQ(claim(), ErrCode::ERR_POKE_NOT_ENOUGH);
  // There is no beat after this wait, so the claim itself must bring back the chance that is due
  // before it looks at the count.
  Wait(GlobalDesignConfig::PokeRecoverInterval);
  EXPECT_EQ(claim(), ErrCode::SUCCESS);
  // The chance that came back was spent by the same claim: 0 + 1 - 1 = 0.
  EXPECT_EQ(Chances(), 0);
}

}  // namespace
}  // namespace vorda::devserver
