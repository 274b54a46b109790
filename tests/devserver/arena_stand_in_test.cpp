// How the stand-in answers the arena: its offer, a fight with its score and marks, the refresh, the rankings and the
// rank rewards.
#include <gmock/gmock.h>

#include "devserver/holdings.h"
#include "devserver/stand_in_fixture.h"
#include "engine/object/time.h"
#include "net/records/arena_records.h"
#include "net/records/constants.h"
#include "net/records/profile_records.h"
#include "net/records/snapshot_records.h"

namespace vorda::devserver {
namespace {

using namespace Game::GOODS_ID;
using testing::ElementsAre;
using testing::SizeIs;

/// 2024-03-18 05:00 UTC, when the game day of the Monday after the fixture's Wednesday begins, here in UTC.
constexpr int64_t kNextSeason = 1'710'738'000;

// Logging in from the constructor means that a player exists before a test body runs. The helpers
// send a command and then read the push that answers it, so they change the same player that
// context.Player() shows.
class StandInArena : public StandInTest {
 protected:
  StandInArena() { LogIn("veteran"); }

  std::vector<Game::PlayerWrap> Offer() {
    Handle(ServerCSCmdsCodes::GET_PVP_TARGET);
    return std::get<0>(Pushed<Game::PvPPlayerDataList>(ClientCmdsCodes::PVP_TARGET_NTF)).Data;
  }

  /// Starts a fight against the first opponent on offer and reports it.
  Game::PvPBattleResult Fight(bool win) {
    // Asking for the offer again does not change it, so a second fight meets the same opponent
    // unless a refresh came between.
    const int64_t target = Offer().front().UID;
    Handle(ServerCSCmdsCodes::PVP_START, target);
    const auto [start] = Pushed<Game::PvPStartData>(ClientCmdsCodes::PVP_START);
    // The record consists of nothing but the seed from the start push, copied as raw bytes and
    // then zipped. The start must therefore be read before the report can be built.
    engine::Bytes record(sizeof(int32_t));
    std::memcpy(record.data(), &start.BattleSeed, sizeof(int32_t));
    Game::PvPEndReq report{.TargetID = target, .Result = win};
    report.Data.Data = engine::Encoding::Gzip(record);
    Handle(ServerCSCmdsCodes::PVP_RESULT, report);
    return std::get<0>(Pushed<Game::PvPBattleResult>(ClientCmdsCodes::PVP_BATTLE_RESULT_NTF));
  }

  // The score is held as an item count, which is why tests can set it with SetItemCount.
  int Score() { return CountOf(context.Player(), GOODS_ID_SCORE); }
};

TEST_F(StandInArena, OffersThreeOpponentsEachWithAFullArmedTeamAndAScore) {
  const std::vector<Game::PlayerWrap> offer = Offer();
  ASSERT_THAT(offer, SizeIs(3));
  for (const Game::PlayerWrap& opponent : offer) {
    // These size checks assert, so the test stops before it indexes a team that is not there.
    ASSERT_THAT(opponent.Lineup, SizeIs(1));
    EXPECT_THAT(opponent.Lineup[0].CardUID, SizeIs(3));
    EXPECT_THAT(opponent.Cards, SizeIs(3));
    EXPECT_THAT(opponent.Equips, SizeIs(3));
    EXPECT_GT(CountOf(opponent, GOODS_ID_SCORE), 0);
  }
  EXPECT_EQ(Offer().front().UID, offer.front().UID) << "the offer stands until it is refreshed";
}

TEST_F(StandInArena, AWinAddsScoreAndAMarkAndALossTakesSomeAway) {
  EXPECT_EQ(Score(), 985);
  const Game::PvPBattleResult won = Fight(true);
  // A win is worth 30 here, 985 + 30 = 1015, and the loss below costs 10, which leaves 1005.
  EXPECT_EQ(won.NowScore, 1015);
  EXPECT_EQ(won.AddScore, 30);
  // In the marks 1 is a win, 2 a loss and 0 a fight still to come. The veteran arrives with three
  // marks, so this win fills the fourth place and the next fight ends the series.
  EXPECT_THAT(won.Wins, ElementsAre(1, 2, 1, 1, 0));
  // One of the five tickets went when the fight started.
  EXPECT_EQ(CountOf(context.Player(), GOODS_ID_PVPTICKET), 4);

  const Game::PvPBattleResult lost = Fight(false);
  EXPECT_EQ(lost.AddScore, -10);
  EXPECT_EQ(lost.NowScore, 1005);
  EXPECT_THAT(lost.Wins, ElementsAre(1, 2, 1, 1, 2)) << "the fifth mark is told";
  EXPECT_THAT(context.Player().PvPWins, ElementsAre(0, 0, 0, 0, 0)) << "and the next series starts unfought";

  // Her profile counts the fights and keeps the best score that she reached.
  const auto [counts] = Pushed<Game::PlayerStatisticsData>(ClientCmdsCodes::STATISTICS_DATA_NTF);
  // Three earlier fights and the two above make five. The best score stays at 1015 although the
  // loss has since lowered the current one.
  EXPECT_EQ(counts.TotalPvp, 5);
  EXPECT_EQ(counts.HighestScore, 1015);
}

// Each refusal is set up so that one thing is wrong at a time, and the order matters because the
// changes to the player add up.
TEST_F(StandInArena, RefusesAFightThatTheClientShouldNotHaveAskedFor) {
  const int64_t target = Offer().front().UID;
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::PVP_START, int64_t{42}), ErrCode::ERR_PLAYER_NOT_EXIST);
  SetItemCount(context.Player(), GOODS_ID_PVPTICKET, 0);
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::PVP_START, target), ErrCode::ERR_ITEM_NOT_ENOUGH);
  // With a ticket in hand again, the missing team is the one reason left to refuse.
  SetItemCount(context.Player(), GOODS_ID_PVPTICKET, 1);
  std::erase_if(context.Player().Lineup, [](const Game::LineupData& team) { return team.LineupID == 2; });
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::PVP_START, target), ErrCode::ERR_INPUT_INVALID);
  // None of the starts above went through, so there is no fight that this result could belong to.
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::PVP_RESULT, Game::PvPEndReq{.TargetID = target}),
            ErrCode::ERR_STAGE_ID_INVALID);
}

TEST_F(StandInArena, ARefreshWaitsForItsTimeAndItsOfferFollowsTheAnswer) {
  const int64_t first = Offer().front().UID;
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::PVP_REFRESH), ErrCode::ERR_PVP_REFRESHCD);
  // Eleven minutes after login the wait is over. The next one is counted from this refresh and not
  // from login: 11 + 10 gives the 21 minutes expected below.
  engine::Time::SetWallClock(std::chrono::system_clock::from_time_t(kWednesdayNoon + 11 * 60));
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::PVP_REFRESH), ErrCode::SUCCESS);
  const auto [brief] = Pushed<Game::PlayerBriefData>(ClientCmdsCodes::PLAYER_BRIEF_DATA_NTF);
  EXPECT_EQ(brief.PvPRefreshTime, kWednesdayNoon + 21 * 60);
  // The answer itself carries no offer. It comes with the next heartbeat, and once: the second
  // beat pushes nothing.
  EXPECT_THAT(PushCodes(), testing::Not(testing::Contains(ClientCmdsCodes::PVP_TARGET_NTF)));
  Beat();
  const auto [offer] = Pushed<Game::PvPPlayerDataList>(ClientCmdsCodes::PVP_TARGET_NTF);
  ASSERT_THAT(offer.Data, SizeIs(3));
  EXPECT_NE(offer.Data.front().UID, first);
  Beat();
  EXPECT_THAT(PushCodes(), testing::IsEmpty());
}

TEST_F(StandInArena, ASpentTicketComesBackAfterItsWaitAndTheClientIsToldWhen) {
  using Times = std::tuple<int64_t, int64_t>;
  // The push holds two times: when the next ticket returns and when the last one does. Both are 0
  // while nothing is missing.
  EXPECT_EQ((Pushed<int64_t, int64_t>(ClientCmdsCodes::PVP_TICKET_RESTORE)), Times(0, 0)) << "all five are held";
  const int64_t target = Offer().front().UID;
  Handle(ServerCSCmdsCodes::PVP_START, target);
  constexpr int64_t kWait = 30 * 60;
  EXPECT_EQ((Pushed<int64_t, int64_t>(ClientCmdsCodes::PVP_TICKET_RESTORE)),
            Times(kWednesdayNoon + kWait, kWednesdayNoon + kWait));
  // A start takes a ticket even though the fight before it was never reported.
  Handle(ServerCSCmdsCodes::PVP_START, target);
  EXPECT_EQ((Pushed<int64_t, int64_t>(ClientCmdsCodes::PVP_TICKET_RESTORE)),
            Times(kWednesdayNoon + kWait, kWednesdayNoon + 2 * kWait))
      << "the second waits behind the first";
  Beat();
  EXPECT_THAT(PushCodes(), testing::Not(testing::Contains(ClientCmdsCodes::PVP_TICKET_RESTORE))) << "none is due";

  engine::Time::SetWallClock(std::chrono::system_clock::from_time_t(kWednesdayNoon + kWait));
  Beat();
  const auto [items] = Pushed<Game::ItemDataList>(ClientCmdsCodes::ITEM_CHANGE_NTF);
  ASSERT_THAT(items.ItemDatas, SizeIs(1));
  // Two of five were spent and one has returned, which makes four. The remaining one is both the
  // next and the last, so the two times agree again.
  EXPECT_EQ(items.ItemDatas[0].Count, 4);
  EXPECT_EQ((Pushed<int64_t, int64_t>(ClientCmdsCodes::PVP_TICKET_RESTORE)),
            Times(kWednesdayNoon + 2 * kWait, kWednesdayNoon + 2 * kWait));

  // Away for hours, she comes back to all her tickets, and no more.
  engine::Time::SetWallClock(std::chrono::system_clock::from_time_t(kWednesdayNoon + 5 * kWait));
  // Five waits have passed since noon but a single ticket was missing, so the count stops at the
  // limit of five.
  ComeBack();
  EXPECT_EQ(CountOf(context.Player(), GOODS_ID_PVPTICKET), 5);
  EXPECT_EQ((Pushed<int64_t, int64_t>(ClientCmdsCodes::PVP_TICKET_RESTORE)), Times(0, 0));
}

TEST_F(StandInArena, ANewPlayerHasEveryTicketToFightWith) {
  // This second login replaces the veteran whom the fixture logged in.
  LogIn("newcomer");
  EXPECT_EQ(CountOf(context.Player(), GOODS_ID_PVPTICKET), context.Player().Limits.MaxPvP);
  EXPECT_EQ((Pushed<int64_t, int64_t>(ClientCmdsCodes::PVP_TICKET_RESTORE)), (std::tuple<int64_t, int64_t>(0, 0)));
}

TEST_F(StandInArena, RankRewardsAreClaimedOnceEachLowestFirstOnceReached) {
  // At 985 the second rank is out of reach, and the win to 1015 reaches it.
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::GET_PVPRANK_REWARD, int32_t{2}), ErrCode::ERR_TASK_NOT_FINISH);
  Fight(true);
  // An award that is already behind her is refused with a different code from one that her score
  // has not reached yet, as award 3 shows below.
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::GET_PVPRANK_REWARD, int32_t{1}), ErrCode::ERR_TASK_AWARD_ID_INVALID);
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::GET_PVPRANK_REWARD, int32_t{2}), ErrCode::SUCCESS);
  const auto [brief] = Pushed<Game::PlayerBriefData>(ClientCmdsCodes::PLAYER_BRIEF_DATA_NTF);
  // The profile stores the number of the last award taken, not a list of them.
  EXPECT_EQ(brief.PvPRankReward, 2);
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::GET_PVPRANK_REWARD, int32_t{2}), ErrCode::ERR_TASK_AWARD_ID_INVALID);
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::GET_PVPRANK_REWARD, int32_t{3}), ErrCode::ERR_TASK_NOT_FINISH);
}

TEST_F(StandInArena, RanksThePlayerAmongTheOthersByScoreAndToldTheSeasonAtLogin) {
  Handle(ServerCSCmdsCodes::GET_TOPRANK);
  const auto [list] = Pushed<Game::TopListWrap>(ClientCmdsCodes::TOPRANK_LIST_NTF);
  ASSERT_GE(list.List.size(), 2u);
  // Ranks count from 1, and 0 stands for no place. The check keeps the index below from wrapping
  // round.
  ASSERT_GE(list.SelfRank, 1);
  const Game::PvPPlayerDataWrap& self = list.List.at(list.SelfRank - 1);
  EXPECT_EQ(self.UserName, "Innkeeper");
  EXPECT_EQ(self.Score, 985);
  EXPECT_THAT(self.Cards, SizeIs(3));
  // Equal scores may stand side by side, so the order is checked as not rising. At least two
  // entries were asserted above, which means that something is compared.
  for (std::size_t i = 1; i < list.List.size(); ++i) EXPECT_GE(list.List[i - 1].Score, list.List[i].Score);

  ComeBack();
  const auto [season, end] = Pushed<int32_t, int64_t>(ClientCmdsCodes::PVP_SEASON_NTF);
  // The Wednesday's week ends as the game day of Monday 2024-03-18 begins, at 05:00.
  EXPECT_EQ(end, kNextSeason);
  EXPECT_GT(season, 0);
}

// Her profile shows the place that the rankings give her, as told at login and after each fight, and the best she had.
TEST_F(StandInArena, ThePlayerIsToldHerPlaceFromHerFirstFightOnAndItsBestIsKept) {
  // The place reaches the client in two ways, by this push and inside the rankings. Both are
  // checked so that they cannot drift apart.
  const auto told = [&] { return std::get<0>(Pushed<int32_t>(ClientCmdsCodes::TOP_RANK_NTF)); };
  const auto listed = [&] {
    Handle(ServerCSCmdsCodes::GET_TOPRANK);
    return std::get<0>(Pushed<Game::TopListWrap>(ClientCmdsCodes::TOPRANK_LIST_NTF)).SelfRank;
  };
  EXPECT_EQ(told(), 6) << "the veteran's 985 comes after five of the others";
  EXPECT_EQ(listed(), 6);

  // A player who has never fought has no place; a first win of 30 gives her the last.
  Game::PlayerWrap& player = context.Player();
  player.Statistics = {};
  SetItemCount(player, GOODS_ID_SCORE, 0);
  ComeBack();
  EXPECT_EQ(told(), 0);
  EXPECT_EQ(listed(), 0);
  Fight(true);
  EXPECT_EQ(told(), 8);
  EXPECT_EQ(std::get<0>(Pushed<Game::PlayerStatisticsData>(ClientCmdsCodes::STATISTICS_DATA_NTF)).HighestTop, 8);
  EXPECT_EQ(listed(), 8);

  // A loss that drops her keeps the best place that she had.
  SetItemCount(player, GOODS_ID_SCORE, 1215);
  Fight(true);
  EXPECT_EQ(told(), 4) << "1245 passes 1240";
  Fight(false);
  EXPECT_EQ(told(), 5);
  // A smaller number is a better place, so the best goes from 8 to 4 and stays there when the
  // loss, 1245 - 10 = 1235, falls behind 1240 and drops her to 5.
  EXPECT_EQ(player.Statistics.HighestTop, 4);
}

TEST_F(StandInArena, ANewSeasonStartsTheSeriesAfreshAtTheNextHeartbeatAndKeepsTheScore) {
  // The fight leaves a fresh mark and a score of 1015, so the checks after the change of season
  // can tell what was cleared from what was kept.
  Fight(true);
  Beat();
  EXPECT_THAT(PushCodes(), testing::Not(testing::Contains(ClientCmdsCodes::PVP_SEASON_NTF))) << "the same season";

  // The game day of Monday 2024-03-18 begins the next, and not a minute before.
  engine::Time::SetWallClock(std::chrono::system_clock::from_time_t(kNextSeason - 60));
  Beat();
  EXPECT_THAT(PushCodes(), testing::Not(testing::Contains(ClientCmdsCodes::PVP_SEASON_NTF))) << "a minute before";
  engine::Time::SetWallClock(std::chrono::system_clock::from_time_t(kNextSeason));
  Beat();
  EXPECT_THAT(PushCodes(), testing::IsSupersetOf({ClientCmdsCodes::PVP_WINS_NTF, ClientCmdsCodes::PVP_SEASON_NTF}));
  const auto [wins] = Pushed<Game::PlayerPvPWins>(ClientCmdsCodes::PVP_WINS_NTF);
  EXPECT_THAT(wins.PvPWins, ElementsAre(0, 0, 0, 0, 0));
  const auto [season, end] = Pushed<int32_t, int64_t>(ClientCmdsCodes::PVP_SEASON_NTF);
  // A season lasts one week, so the new end lies seven days after the old one.
  EXPECT_EQ(end, kNextSeason + 7 * 24 * 3600);
  EXPECT_EQ(Score(), 1015);

  ComeBack();
  EXPECT_THAT(PushCodes(), testing::Not(testing::Contains(ClientCmdsCodes::PVP_WINS_NTF))) << "told once";
}

}  // namespace
}  // namespace vorda::devserver
