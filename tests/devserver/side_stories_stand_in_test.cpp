// How the stand-in answers the side-story slots, the journal's read marks and the tanuki's exchange.
#include <gmock/gmock.h>

#include "core/util/queries.h"
#include "devserver/stand_in_fixture.h"
#include "net/records/constants.h"
#include "net/records/hero_records.h"
#include "net/records/home_records.h"
#include "net/records/item_records.h"
#include "net/records/side_story_records.h"

namespace vorda::devserver {
namespace {

using namespace ClientCmdsCodes;
using namespace Game::GOODS_ID;

// Plays the side-story slots through their whole round: a heroine is sent on a job, the clock or
// an hourglass finishes it, and the claim pays out and frees both slot and heroine. The tests
// start from the veteran's login, which leaves slot 1 running with Kaede, slot 2 finished and slot
// 3 free. A slot's State is 0 when free, 1 while running and 2 when finished, and the requests are
// accepted or refused by it. Companion places such as 10001 are further slots that have to be
// bought and are tied to the job of an ordinary slot. The last test covers the journal and the
// tanuki's exchange.
class StandInSideStories : public StandInTest {
 protected:
  void SetUp() override { LogIn("veteran"); }

  // Looks the slot up in the player's live record at each call, so a check after a request sees
  // the new state. The result of the search is not tested for null: ask just for positions that
  // exist, which for a companion place means after it is bought.
  const Game::HonjinGaiden& Slot(int pos) {
    return *FindRecord(context.Player().HonjinGaiden, &Game::HonjinGaiden::Pos, pos);
  }

  int Held(int itemID) {
    const Game::ItemData* held = FindRecord(context.Player().Items, &Game::ItemData::ItemID, itemID);
    return held ? held->Count : 0;
  }
};

TEST_F(StandInSideStories, AFinishedJobIsCollectedOnceAndItsSlotFreed) {
  const int coins = Held(GOODS_ID_GOLD);
  // Her fatigue band halves the three of each item that the job brings.
  const int potions = Held(52005);
  // Half of three is rounded down, so one potion is added, not two.
  Handle(ServerCSCmdsCodes::HONJIN_GAIDEN_AWARD, Game::GaidenAwardReq{.Pos = 2});
  EXPECT_EQ(Held(52005), potions + 1);
  EXPECT_EQ(Slot(2).State, 0);
  EXPECT_EQ(Slot(2).GaidenID, 0);
  const auto [slots] = Pushed<Game::HonjinGaidenList>(HONJIN_GAIDEN_NTF);
  // The push carries the one slot that changed, not the whole set.
  ASSERT_EQ(slots.Gaidens.size(), 1u);
  EXPECT_EQ(slots.Gaidens[0].Pos, 2);
  const auto [history] = Pushed<Game::GaidenHistoryList>(GAIDEN_HISTORY_NTF);
  EXPECT_EQ(history.Gaidens.at(0).FinishNum, 1);
  EXPECT_GE(Held(GOODS_ID_GOLD), coins);

  // The claim set the slot's state back to 0, so a second claim finds no finished job and can't
  // pay twice.
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::HONJIN_GAIDEN_AWARD, Game::GaidenAwardReq{.Pos = 2}),
            ErrCode::ERR_EVENT_INVALID);
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::HONJIN_GAIDEN_AWARD, Game::GaidenAwardReq{.Pos = 1}),
            ErrCode::ERR_EVENT_INVALID)
      << "still running";
}

TEST_F(StandInSideStories, ARunningJobCanBeGivenUpAndItsChibiAwardTakenOnce) {
  // Bonds are raised before the award is asked for, as the favor it brings is checked below.
  RaiseEveryBond(50);
  Handle(ServerCSCmdsCodes::HONJIN_GAIDEN_TRIGGER_AWARD, int32_t{1});
  // Taking the award clears EventState, and that is what has the repeated request refused further
  // down. The job itself runs on, so it can still be given up afterwards.
  EXPECT_FALSE(Slot(1).EventState);
  const auto [award] = Pushed<Game::GaidenTriggerAwardData>(GAIDEN_TRIGGER_AWARD_ACK);
  EXPECT_FALSE(award.ItemDatas.empty());
  // Kaede, whose job it is, gains the favor that the award announces, with the growth road's bonus.
  EXPECT_EQ(award.HeroID, 5);
  const auto [favor] = Pushed<Game::HeroFavorLevelUpData>(HERO_FAVOR_LEVELUP_NTF);
  EXPECT_EQ(favor.HeroID, 5);
  EXPECT_EQ(favor.AddFavor, award.AddFavor);
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::HONJIN_GAIDEN_TRIGGER_AWARD, int32_t{1}), ErrCode::ERR_EVENT_INVALID);

  Handle(ServerCSCmdsCodes::HONJIN_GAIDEN_GIVEUP, int32_t{1});
  EXPECT_EQ(Slot(1).State, 0);
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::HONJIN_GAIDEN_GIVEUP, int32_t{3}), ErrCode::ERR_EVENT_INVALID)
      << "a free slot";
}

TEST_F(StandInSideStories, AHeroineSentOnAJobIsBusyAndTiredAndTheSlotRunsBeforeTheAnswer) {
  const Game::HeroData& akari = *FindRecord(context.Player().Heros.HeroDatas, &Game::HeroData::HeroID, 1);
  // Copied as a number, because akari refers to the live record and will show the new fatigue
  // after the request.
  const int fatigue = akari.Fatigue;
  Handle(ServerCSCmdsCodes::HONJIN_GAIDEN_START,
         Game::GaidenStartReq{.Pos = 3, .HonjinID = 103, .GaidenID = 1, .SeriesID = 1, .AwardID = 3});
  // The order matters as well as the set: the heroine's state and fatigue go out before the slot,
  // and no other push may come between or after them.
  EXPECT_THAT(PushCodes(), testing::ElementsAre(HERO_DATA_NTF, HERO_FATIGUE_NTF, HONJIN_GAIDEN_NTF));
  const auto [slots] = Pushed<Game::HonjinGaidenList>(HONJIN_GAIDEN_NTF);
  ASSERT_EQ(slots.Gaidens.size(), 1u);
  EXPECT_EQ(slots.Gaidens[0].State, 1);
  EXPECT_EQ(slots.Gaidens[0].GaidenNeedTime, 3600);
  EXPECT_EQ(slots.Gaidens[0].FatigueModity, 1);
  EXPECT_EQ(akari.HeroState, static_cast<int>(Game::HeroState::HeroState_Gaiden));
  EXPECT_EQ(akari.Fatigue, fatigue + 1500);

  struct Case {
    Game::GaidenStartReq request;
    ErrCode refusal;
    const char* why;
  };
  // These rely on the start above. The last case repeats the very request that was accepted, so
  // the slot's new state is the one thing that can refuse it.
  const Case cases[] = {
      {{.Pos = 2, .HonjinID = 203, .GaidenID = 1, .SeriesID = 1, .AwardID = 3},
       ErrCode::ERR_EVENT_INVALID,
       "the slot holds a finished job"},
      {{.Pos = 10001, .HonjinID = 203, .GaidenID = 1, .SeriesID = 1, .AwardID = 1},
       ErrCode::ERR_EVENT_INVALID,
       "no companion place bought"},
      {{.Pos = 3, .HonjinID = 103, .GaidenID = 1, .SeriesID = 1, .AwardID = 3},
       ErrCode::ERR_EVENT_INVALID,
       "the slot runs already"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::HONJIN_GAIDEN_START, c.request), c.refusal) << c.why;
}

TEST_F(StandInSideStories, AStartIsRefusedForABusyOrWornOutHeroineOrAClosedTier) {
  Handle(ServerCSCmdsCodes::HONJIN_GAIDEN_AWARD, Game::GaidenAwardReq{.Pos = 2});
  // Written straight into her record, as no job in this test would tire her so far.
  FindRecord(context.Player().Heros.HeroDatas, &Game::HeroData::HeroID, 6)->Fatigue = 100'00;
  struct Case {
    Game::GaidenStartReq request;
    ErrCode refusal;
    const char* why;
  };
  // All four aim at slot 3, which is free, so the refusal has to come from the heroine or the
  // tier. The last two share time option 7, which belongs to the second tier: first the option
  // fits but the tier is still closed, then the tier is open but the option doesn't fit.
  const Case cases[] = {
      {{.Pos = 3, .HonjinID = 503, .GaidenID = 1, .SeriesID = 1, .AwardID = 1},
       ErrCode::ERR_HERO_ACTION_INVALID,
       "Kaede is on a job"},
      {{.Pos = 3, .HonjinID = 603, .GaidenID = 1, .SeriesID = 1, .AwardID = 1},
       ErrCode::ERR_HERO_ACTION_INVALID,
       "Shion is worn out"},
      {{.Pos = 3, .HonjinID = 103, .GaidenID = 1, .SeriesID = 2, .AwardID = 7},
       ErrCode::ERR_EVENT_INVALID,
       "two finishes of the three that the tier needs"},
      {{.Pos = 3, .HonjinID = 103, .GaidenID = 1, .SeriesID = 1, .AwardID = 7},
       ErrCode::ERR_EVENT_INVALID,
       "a time option of another tier"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::HONJIN_GAIDEN_START, c.request), c.refusal) << c.why;
}

TEST_F(StandInSideStories, TheServersClockFinishesAJobByItselfAtItsEnd) {
  Handle(ServerCSCmdsCodes::HONJIN_GAIDEN_START,
         Game::GaidenStartReq{.Pos = 3, .HonjinID = 103, .GaidenID = 1, .SeriesID = 1, .AwardID = 3});
  // The job takes 3600 seconds. The clock goes to 3599 and then one further, since Now() follows
  // the clock that was set, so the two beats fall just before the end and exactly on it.
  engine::Time::SetWallClock(std::chrono::system_clock::from_time_t(Now() + 3599));
  Beat();
  // The start pushed this code too, so the check counts on the list holding just the beat's own
  // pushes.
  EXPECT_THAT(PushCodes(), testing::Not(testing::Contains(HONJIN_GAIDEN_NTF))) << "a second to go";
  engine::Time::SetWallClock(std::chrono::system_clock::from_time_t(Now() + 1));
  Beat();
  const auto [second] = Pushed<Game::HonjinGaidenList>(HONJIN_GAIDEN_NTF);
  ASSERT_EQ(second.Gaidens.size(), 1u);
  EXPECT_EQ(second.Gaidens[0].Pos, 3);
  EXPECT_EQ(Slot(3).State, 2);
  Beat();
  EXPECT_THAT(PushCodes(), testing::Not(testing::Contains(HONJIN_GAIDEN_NTF))) << "a finished job is told once";

  // The client claims with the slot alone, in a body padded with zeros.
  Handle(ServerCSCmdsCodes::HONJIN_GAIDEN_AWARD, int32_t{3}, int32_t{0});
  EXPECT_EQ(Slot(3).State, 0);
  EXPECT_EQ(FindRecord(context.Player().Heros.HeroDatas, &Game::HeroData::HeroID, 1)->HeroState, 0);
}

TEST_F(StandInSideStories, CompanionPlacesAreBoughtInOrderAndTheirHeroineComesBackWithTheSlots) {
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::HONJINGAIDEN_POS_UNLOCK, int32_t{10002}), ErrCode::ERR_EVENT_INVALID)
      << "the first slot's place comes first";
  // Position 3 is an ordinary slot, not a companion place, so it is invalid input rather than a
  // purchase out of order.
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::HONJINGAIDEN_POS_UNLOCK, int32_t{3}), ErrCode::ERR_INPUT_INVALID);
  Handle(ServerCSCmdsCodes::HONJINGAIDEN_POS_UNLOCK, int32_t{10001});
  EXPECT_EQ(Held(903), 0);
  EXPECT_EQ(Slot(10001).HonjinID, 0);
  // The price, item 903, is used up, yet the answer is about the place: whether it can be bought
  // is checked before the cost.
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::HONJINGAIDEN_POS_UNLOCK, int32_t{10001}), ErrCode::ERR_EVENT_INVALID);
  // The same request as at the start, now refused for the price alone, because the place before it
  // is bought.
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::HONJINGAIDEN_POS_UNLOCK, int32_t{10002}), ErrCode::ERR_ITEM_NOT_ENOUGH);

  // Akari goes with Kaede on the first slot's job, and both come back when it is finished with hourglasses.
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::HONJIN_GAIDEN_START,
                      Game::GaidenStartReq{.Pos = 10001, .HonjinID = 103, .GaidenID = 2, .SeriesID = 1, .AwardID = 5}),
            ErrCode::ERR_EVENT_INVALID)
      << "a companion goes on her slot's job only";
  Handle(ServerCSCmdsCodes::HONJIN_GAIDEN_START,
         Game::GaidenStartReq{.Pos = 10001, .HonjinID = 103, .GaidenID = 1, .SeriesID = 1, .AwardID = 3});
  EXPECT_EQ(Slot(10001).State, 1);
  const int hourglasses = Held(28);
  const int coins = Held(GOODS_ID_GOLD);
  // Claiming slot 1 while it runs spends one hourglass for both jobs, Kaede's and her companion's,
  // and pays both out together.
  Handle(ServerCSCmdsCodes::HONJIN_GAIDEN_AWARD, Game::GaidenAwardReq{.Pos = 1, .UseItem = true});
  EXPECT_EQ(Held(28), hourglasses - 1);
  EXPECT_EQ(Held(GOODS_ID_GOLD), coins + 4000) << "her items; Kaede's time option counts activity instead";
  const auto [activity] = Pushed<Game::ActivityChange>(ACTIVITYCHANGENTF);
  EXPECT_GT(activity.ChangeValue, 0) << "the tier's activity, up to the day's cap";
  EXPECT_EQ(activity.Activity, Held(GOODS_ID_ACTIVITY));
  // The place's record remains with its heroine taken out, so the lookup still finds it.
  EXPECT_EQ(Slot(10001).HonjinID, 0) << "the place stays bought";
  EXPECT_EQ(Slot(1).State, 0);
  for (const int hero : {1, 5}) {
    EXPECT_EQ(FindRecord(context.Player().Heros.HeroDatas, &Game::HeroData::HeroID, hero)->HeroState, 0) << hero;
  }
}

TEST_F(StandInSideStories, TheJournalIsMarkedReadAndTheTanukiTakesNoMoreThanIsHeld) {
  Handle(ServerCSCmdsCodes::READHONJIN_FINISHED);
  for (const Game::HonjinFinishedDate& entry : context.Player().Honjin.HonjinFinishs) EXPECT_EQ(entry.ReadFlag, 1);

  const int held = Held(GOODS_ID_TANUKI);
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::TANUKI_CONVERT, int32_t{held + 1}), ErrCode::ERR_TANUKI_NOT_ENOUGH);
  // Zero gets the same refusal as too many, not the invalid-input code that the shop gives for a
  // count of zero.
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::TANUKI_CONVERT, int32_t{0}), ErrCode::ERR_TANUKI_NOT_ENOUGH);
  const int coins = Held(GOODS_ID_GOLD);
  Handle(ServerCSCmdsCodes::TANUKI_CONVERT, int32_t{3});
  EXPECT_EQ(Held(GOODS_ID_TANUKI), held - 3);
  // A hundred coins for each: three bring 300.
  EXPECT_EQ(Held(GOODS_ID_GOLD), coins + 300);
}

}  // namespace
}  // namespace vorda::devserver
