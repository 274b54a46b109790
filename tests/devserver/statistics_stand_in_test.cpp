// How the stand-in keeps the counts of the player's profile.
#include <gmock/gmock.h>

#include "devserver/holdings.h"
#include "devserver/stand_in_fixture.h"
#include "net/records/profile_records.h"
#include "net/records/snapshot_records.h"

namespace vorda::devserver {
namespace {

using testing::Contains;
using testing::Not;

constexpr int kAStage = 201;

// Logs nobody in by itself, since the tests need different accounts.
class StandInStatistics : public StandInTest {
 protected:
  // Expects the last request or heartbeat to have pushed the counts exactly once.
  Game::PlayerStatisticsData Told() const {
    return std::get<0>(Pushed<Game::PlayerStatisticsData>(ClientCmdsCodes::STATISTICS_DATA_NTF));
  }
};

TEST_F(StandInStatistics, TheVeteranStartsWithTheBattlesAndTheCardsBehindHer) {
  LogIn("veteran");
  const Game::PlayerWrap& player = context.Player();
  const Game::PlayerStatisticsData& counts = player.Statistics;
  EXPECT_EQ(counts.TotalCard, std::ssize(player.Cards));
  EXPECT_GT(counts.DistinctCard, 3) << "more than a new player's three";
  EXPECT_LE(counts.DistinctCard, counts.TotalCard);
  // The account begins with one battle counted for each stage it has a record of.
  EXPECT_EQ(counts.TotalPve, std::ssize(player.Stages));
  EXPECT_GT(counts.TotalPve, 0);
  EXPECT_EQ(counts.TotalPvp, 3) << "the fights of her marks";
  EXPECT_EQ(counts.HighestScore, 985);
  EXPECT_GT(counts.HighestRank, 0);

  LogIn("newcomer");
  // Read through the context again, as the login has put another account in it.
  EXPECT_EQ(context.Player().Statistics.TotalPve, 0);
  EXPECT_EQ(context.Player().Statistics.DistinctCard, 3);
}

TEST_F(StandInStatistics, EveryStageBattleIsCountedWonOrLostAndTold) {
  LogIn("veteran");
  const int before = context.Player().Statistics.TotalPve;
  Fight(kAStage);
  EXPECT_EQ(Told().TotalPve, before + 1);
  // A loss gives no rewards but is still a battle fought, so the count goes up as for a win.
  Fight(kAStage, /*win=*/false);
  EXPECT_EQ(Told().TotalPve, before + 2);
  EXPECT_EQ(context.Player().Statistics.TotalPve, before + 2);
}

TEST_F(StandInStatistics, ACardGainedIsToldAtTheNextHeartbeatAndAQuietOneTellsNothing) {
  LogIn("veteran");
  // Nothing has changed since the login, so the heartbeat stays silent.
  Beat();
  EXPECT_THAT(PushCodes(), Not(Contains(ClientCmdsCodes::STATISTICS_DATA_NTF)));
  // A copy, not a reference, which would change along with the account and hide the difference.
  const Game::PlayerStatisticsData before = context.Player().Statistics;
  // Adds the card straight to the account without a request, so it is the heartbeat that has to
  // notice the new total and tell it. Repeating a CardID she owns raises TotalCard but not
  // DistinctCard.
  AddCard(context.Player(), context.Player().Cards.front().CardID);
  Beat();
  const Game::PlayerStatisticsData told = Told();
  EXPECT_EQ(told.TotalCard, before.TotalCard + 1);
  EXPECT_EQ(told.DistinctCard, before.DistinctCard) << "a second of a card she has";
}

}  // namespace
}  // namespace vorda::devserver
