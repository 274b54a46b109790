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

class StandInSideStories : public StandInTest {
 protected:
  void SetUp() override { LogIn("veteran"); }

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
  Handle(ServerCSCmdsCodes::HONJIN_GAIDEN_AWARD, Game::GaidenAwardReq{.Pos = 2});
  EXPECT_EQ(Held(52005), potions + 1);
  EXPECT_EQ(Slot(2).State, 0);
  EXPECT_EQ(Slot(2).GaidenID, 0);
  const auto [slots] = Pushed<Game::HonjinGaidenList>(HONJIN_GAIDEN_NTF);
  ASSERT_EQ(slots.Gaidens.size(), 1u);
  EXPECT_EQ(slots.Gaidens[0].Pos, 2);
  const auto [history] = Pushed<Game::GaidenHistoryList>(GAIDEN_HISTORY_NTF);
  EXPECT_EQ(history.Gaidens.at(0).FinishNum, 1);
  EXPECT_GE(Held(GOODS_ID_GOLD), coins);

  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::HONJIN_GAIDEN_AWARD, Game::GaidenAwardReq{.Pos = 2}),
            ErrCode::ERR_EVENT_INVALID);
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::HONJIN_GAIDEN_AWARD, Game::GaidenAwardReq{.Pos = 1}),
            ErrCode::ERR_EVENT_INVALID)
      << "still running";
}

TEST_F(StandInSideStories, ARunningJobCanBeGivenUpAndItsChibiAwardTakenOnce) {
  Handle(ServerCSCmdsCodes::HONJIN_GAIDEN_TRIGGER_AWARD, int32_t{1});
  EXPECT_FALSE(Slot(1).EventState);
  const auto [award] = Pushed<Game::GaidenTriggerAwardData>(GAIDEN_TRIGGER_AWARD_ACK);
  EXPECT_FALSE(award.ItemDatas.empty());
  // Kaede, whose job it is, gains the favor that the award announces.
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

TEST_F(StandInSideStories, TheJournalIsMarkedReadAndTheTanukiTakesNoMoreThanIsHeld) {
  Handle(ServerCSCmdsCodes::READHONJIN_FINISHED);
  for (const Game::HonjinFinishedDate& entry : context.Player().Honjin.HonjinFinishs) EXPECT_EQ(entry.ReadFlag, 1);

  const int held = Held(GOODS_ID_TANUKI);
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::TANUKI_CONVERT, int32_t{held + 1}), ErrCode::ERR_TANUKI_NOT_ENOUGH);
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::TANUKI_CONVERT, int32_t{0}), ErrCode::ERR_TANUKI_NOT_ENOUGH);
  const int coins = Held(GOODS_ID_GOLD);
  Handle(ServerCSCmdsCodes::TANUKI_CONVERT, int32_t{3});
  EXPECT_EQ(Held(GOODS_ID_TANUKI), held - 3);
  EXPECT_EQ(Held(GOODS_ID_GOLD), coins + 300);
}

}  // namespace
}  // namespace vorda::devserver
