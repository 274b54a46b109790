// What the stand-in gives for a stage battle.
#include <gmock/gmock.h>

#include "core/util/queries.h"
#include "design/global_design_config.h"
#include "design/profile/player_level_config.h"
#include "devserver/holdings.h"
#include "devserver/stand_in_fixture.h"
#include "net/records/constants.h"
#include "net/records/equip_records.h"
#include "net/records/profile_records.h"
#include "net/records/stage_records.h"

namespace vorda::devserver {
namespace {

using namespace ClientCmdsCodes;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::Not;

constexpr int kAStage = 201;
constexpr int kAStagesChapter = 10002;
/// It lends the team a card of its own.
constexpr int kLendingStage = 7001;

// The login happens in the constructor, after the base has set the clock, so its pushes are still
// there to read when a test body begins.
class StandInStages : public StandInTest {
 protected:
  StandInStages() { LogIn("veteran"); }

  // Fight ends with END_STAGE, whose request clears the pushes of the start, so this is the result
  // of the latest battle. It expects exactly one.
  Game::PvEBattleResult Result() const { return std::get<0>(Pushed<Game::PvEBattleResult>(PVE_BATTLE_RESULT)); }

  // The player's experience is held as an item, and a missing record counts as 0.
  int Exp() const {
    for (const Game::ItemData& item : context.account.player.Items) {
      if (item.ItemID == Game::GOODS_ID::GOODS_ID_EXP) return item.Count;
    }
    return 0;
  }
};

// Matches one heroine's entry in the result: 20 favor, with her level before and after the battle.
// Equal levels mean that she gained favor without rising.
auto Favor(int oldLevel, int newLevel) {
  return testing::AllOf(Field(&Game::HeroAddFavor::AddFavor, 20), Field(&Game::HeroAddFavor::OldLevel, oldLevel),
                        Field(&Game::HeroAddFavor::NewLevel, newLevel));
}

// The veteran is at level 20 with 120 of its 620; stage 201 costs 6 stamina.
TEST_F(StandInStages, AWonFirstClearLiftsThePlayerAndEveryHeroineOfTheTeam) {
  Fight(kAStage);
  const Game::PvEBattleResult result = Result();
  EXPECT_EQ(result.PlayerExp, 60);
  EXPECT_EQ(result.FirstPlayerExp, 600);
  EXPECT_EQ(context.Player().Level, 21);
  // The first clear gives 60 + 600 = 660. With the 120 in hand that is 780; level 20 takes 620,
  // and 160 carries over into level 21.
  EXPECT_EQ(Exp(), 120 + 660 - 620);
  EXPECT_EQ(std::get<0>(Pushed<Game::PlayerBriefData>(PLAYER_BRIEF_DATA_NTF)).Level, 21);
  // The third is a battle short of her next favor level.
  EXPECT_THAT(result.Favors, ElementsAre(Favor(5, 5), Favor(4, 4), Favor(4, 5)));
  EXPECT_THAT(PushCodes(), Not(Contains(LINEUP_CHANGE_NTF)));

  Fight(kAStage);
  EXPECT_EQ(Result().FirstPlayerExp, 0);
  // The repeat adds only the usual 60 to the 160 carried over, which is 220 and no new level, so
  // no brief is pushed.
  EXPECT_EQ(Exp(), 160 + 60);
  EXPECT_THAT(PushCodes(), Not(Contains(PLAYER_BRIEF_DATA_NTF)));
}

TEST_F(StandInStages, TheLevelsRisenToOpenWhatTheyEarnOnce) {
  constexpr int16_t kHall = 24;
  constexpr int16_t kGarden = 25;  // from level 2
  std::vector<int16_t>& open = context.Player().OpenFunc.FunctionID;
  // Drops what the earlier levels had opened. The rise from 20 to 21 then has to find the garden
  // too, though it belongs to level 2, while the hall is already open and must not be told again.
  open = {kHall};
  Fight(kAStage);
  const auto [opened] = Pushed<Game::OpenFunctionList>(OPEN_FUNCTIONS_NTF);
  EXPECT_THAT(opened.FunctionID, testing::AllOf(Contains(kGarden), Not(Contains(kHall))));
  EXPECT_THAT(open, Contains(kGarden));

  // The second run raises no level, so there is nothing to open.
  Fight(kAStage);
  EXPECT_THAT(PushCodes(), Not(Contains(OPEN_FUNCTIONS_NTF)));
}

TEST_F(StandInStages, AFirstClearsStarsAreNewOnceAndCountTowardsItsChapter) {
  const int diamonds = CountOf(context.Player(), Game::GOODS_ID::GOODS_ID_RMB);
  Fight(kAStage);
  EXPECT_EQ(CountOf(context.Player(), Game::GOODS_ID::GOODS_ID_RMB), diamonds + 3 * 5) << "each new star's reward";
  // The size is checked before the flags because Each also matches an empty list.
  EXPECT_THAT(Result().StarAward, testing::SizeIs(3));
  EXPECT_THAT(Result().StarAward, testing::Each(Field(&Game::StageStarWrap::IsNew, true)));
  const auto [chapter] = Pushed<Game::ChapterWrap>(CHAPTER_DATA_NTF);
  EXPECT_EQ(chapter.ChapID, kAStagesChapter);
  EXPECT_EQ(chapter.Star, 3);

  Fight(kAStage);
  // A repeat still lists its stars in the result, but none is new, so neither diamonds nor chapter
  // progress follow.
  EXPECT_THAT(Result().StarAward, testing::Each(Field(&Game::StageStarWrap::IsNew, false)));
  EXPECT_EQ(CountOf(context.Player(), Game::GOODS_ID::GOODS_ID_RMB), diamonds + 3 * 5);
  EXPECT_THAT(PushCodes(), Not(Contains(CHAPTER_DATA_NTF)));
}

TEST_F(StandInStages, AStageWithoutConditionsEarnsNoStars) {
  Fight(kLendingStage);
  EXPECT_THAT(Result().StarAward, testing::IsEmpty());
}

TEST_F(StandInStages, TheRunningExperiencePotionRaisesWhatTheCardsLearnUntilItEnds) {
  // Read before the first Fight, whose requests clear the pushes of the login.
  const auto [held] = Pushed<Game::PotionDataList>(POTION_DATA_NTF);
  ASSERT_THAT(held.Potions, testing::SizeIs(1)) << "the veteran's potion, at login";
  Fight(kAStage);
  ASSERT_THAT(Result().CardExps, testing::SizeIs(3));
  // The potion adds a fifth to the plain 300: 300 + 60 = 360.
  EXPECT_THAT(Result().CardExps, testing::Each(Field(&Game::CardAddExp::AddExp, 360)));

  // An end at the present moment already counts as over. The potion stops working at once, though
  // its record stays in the list until the next login.
  context.account.potions.front().PotionEndTime = Now();
  Fight(kAStage);
  EXPECT_THAT(Result().CardExps, testing::Each(Field(&Game::CardAddExp::AddExp, 300)));
  ComeBack();
  EXPECT_THAT(std::get<0>(Pushed<Game::PotionDataList>(POTION_DATA_NTF)).Potions, testing::IsEmpty())
      << "an ended potion goes at the next login";
}

TEST_F(StandInStages, AWonRunCostsTheStagesWholeStaminaAndALostOneItsEntry) {
  // Looks the item up at each call, so it follows every change; no record reads as 0.
  const auto stamina = [&] {
    const Game::ItemData* held =
        FindRecord(context.Player().Items, &Game::ItemData::ItemID, Game::GOODS_ID::GOODS_ID_STAMINA);
    return held ? held->Count : 0;
  };
  SetItemCount(context.Player(), Game::GOODS_ID::GOODS_ID_STAMINA, 100);
  Fight(kAStage);
  EXPECT_EQ(stamina(), 100 - 6);
  Fight(kAStage, false);
  // The lost run takes 1 where the won one took 6.
  EXPECT_EQ(stamina(), 100 - 6 - 1);
  // Enough for the entry of 1 but not for the full 6, so the charge at the win has to stop at
  // zero.
  SetItemCount(context.Player(), Game::GOODS_ID::GOODS_ID_STAMINA, 3);
  Fight(kAStage);
  EXPECT_EQ(stamina(), 0) << "never below nothing";
}

TEST_F(StandInStages, ALostBattleTeachesNothing) {
  Fight(kAStage, false);
  const Game::PvEBattleResult result = Result();
  EXPECT_EQ(result.PlayerExp + result.FirstPlayerExp, 0);
  EXPECT_THAT(result.Favors, testing::IsEmpty());
  EXPECT_EQ(Exp(), 120);
}

TEST_F(StandInStages, AtTheTopLevelTheBarStopsFull) {
  const int top = GlobalDesignConfig::PlayerMaxLevel;
  // Only the level is changed; the 120 experience stays, and the first clear's 660 is added to it.
  context.Player().Level = top;
  Fight(kAStage);
  EXPECT_EQ(context.Player().Level, top);
  EXPECT_EQ(Exp(), PlayerLevelConfig::_()->GetData(top)->ExpMax);
}

TEST_F(StandInStages, AfterAStageThatLendsCardsTheKeptTeamsFollowTheResult) {
  Fight(kLendingStage);
  // Kept in a variable because the search below returns an iterator into it, which must stay valid
  // until the range is copied.
  const std::vector<int16_t> codes = PushCodes();
  const auto result = std::ranges::find(codes, PVE_BATTLE_RESULT);
  // An ASSERT, since stepping past end() on the next line would be undefined.
  ASSERT_NE(result, codes.end());
  // Only the codes behind the result are searched, so a lineup pushed ahead of it would not pass.
  EXPECT_THAT(std::vector<int16_t>(result + 1, codes.end()), Contains(LINEUP_CHANGE_NTF));
  const auto [teams] = Pushed<Game::LineupDataList>(LINEUP_CHANGE_NTF);
  ASSERT_THAT(teams.Lineups, testing::SizeIs(context.Player().Lineup.size()));
  EXPECT_EQ(teams.Lineups.front().CardUID, context.Player().Lineup.front().CardUID);
}

// The pantry's first stage, which costs one stamina to enter.
constexpr int kAFoodStage = 3001;
constexpr int kPantryTicket = 30;

TEST_F(StandInStages, AFoodStageTakesAFreeRunOfTheDayAndThenATicket) {
  // Replaces the veteran whom the constructor logged in.
  LogIn("newcomer");
  const int free = GlobalDesignConfig::FoodStageDailyAwardCnt();
  ASSERT_GT(free, 0);
  EXPECT_EQ(context.Player().FoodChapterTimes, free) << "a new player has the day's free runs";
  // Counts down what should be left after each fight: with 3 free runs it expects 2, 1 and 0.
  for (int left = free - 1; left >= 0; --left) {
    Fight(kAFoodStage);
    EXPECT_EQ(context.Player().FoodChapterTimes, left);
  }
  // Only started and never reported, which is enough to show that entering another stage leaves
  // the count alone.
  Handle(ServerCSCmdsCodes::START_STAGE, int32_t{kAStage});
  EXPECT_EQ(context.Player().FoodChapterTimes, 0) << "another stage takes no run";
  // With neither a free run nor a ticket, the stage is refused at its start.
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::START_STAGE, int32_t{kAFoodStage}), ErrCode::ERR_ITEM_NOT_ENOUGH);
  SetItemCount(context.Player(), kPantryTicket, 1);
  Fight(kAFoodStage);
  EXPECT_EQ(CountOf(context.Player(), kPantryTicket), 0);

  // The next game day brings the free runs back, with a heartbeat as at the next login.
  engine::Time::SetWallClock(std::chrono::system_clock::from_time_t(kWednesdayNoon + 24 * 60 * 60));
  Beat();
  // More than one brief may be pushed in this heartbeat, so the last one, which the client ends up
  // with, is checked.
  const auto told = AllPushed<Game::PlayerBriefData>(PLAYER_BRIEF_DATA_NTF);
  ASSERT_FALSE(told.empty());
  EXPECT_EQ(std::get<0>(told.back()).FoodChapterTimes, free);
  Beat();
  EXPECT_THAT(PushCodes(), Not(Contains(PLAYER_BRIEF_DATA_NTF))) << "once a day";
}

}  // namespace
}  // namespace vorda::devserver
