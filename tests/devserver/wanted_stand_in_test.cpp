// What the stand-in keeps of the wanted tasks: the sets by difficulty, their refreshes and renewal, and a won task's
// experience.
#include <gmock/gmock.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "core/util/queries.h"
#include "design/stages/reward_task_config.h"
#include "devserver/holdings.h"
#include "devserver/stand_in_fixture.h"
#include "net/records/constants.h"
#include "net/records/profile_records.h"
#include "net/records/wanted_records.h"

namespace vorda::devserver {
namespace {

using namespace ClientCmdsCodes;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::Field;
using testing::Not;
using testing::SizeIs;

// The item that a refresh costs once the free ones are used up.
constexpr int kTicket = 18;
/// From Wednesday noon UTC the game day turns 17 hours later, at 05:00 on Thursday.
constexpr int64_t kToTheTurn = 17 * 60 * 60;

class StandInWanted : public StandInTest {
 protected:
  StandInWanted() { LogIn("veteran"); }

  // A reference into the player's record, so tests both read the state and set it up through this.
  Game::MufuStateData& Wanted() { return context.Player().MufuStateData; }

  static void At(int64_t seconds) {
    engine::Time::SetWallClock(std::chrono::system_clock::from_time_t(kWednesdayNoon + seconds));
  }

  // Returns copies in the order held. They do not follow later changes, so a test that wants a
  // task's new status has to call this again.
  std::vector<Game::MufuData> SetOf(int difficulty) {
    std::vector<Game::MufuData> set;
    for (const Game::MufuData& task : context.Player().Mufus) {
      if (task.MufuDiffLevel == difficulty) set.push_back(task);
    }
    return set;
  }

  // Gives SUCCESS when the request is not refused, so one call serves both outcomes.
  ErrCode Refresh(int difficulty) {
    return RefusalOf(ServerCSCmdsCodes::MUFU_REFRESH, Game::MufuRefreshData{.MufuDiffLevel = difficulty});
  }

  /// Each task as (difficulty, place, task), in the order held.
  static std::vector<std::tuple<int, int, int>> Listing(const std::vector<Game::MufuData>& tasks) {
    // Leaves out the status and the finish time, so two boards compare equal when they offer the
    // same tasks at the same places.
    std::vector<std::tuple<int, int, int>> listed;
    for (const Game::MufuData& task : tasks) listed.emplace_back(task.MufuDiffLevel, task.MufuPos, task.MufuID);
    return listed;
  }

  /// Starts the task's battle, and gives its start.
  Game::StageStartData Start(const Game::MufuData& task) {
    Handle(ServerCSCmdsCodes::MUFU_STAGE_START,
           Game::MufuStartData{.MufuID = task.MufuID, .MufuDiffLevel = task.MufuDiffLevel, .MufuPos = task.MufuPos});
    return std::get<0>(Pushed<Game::StageStartData>(STAGE_START_OK));
  }

  /// Reports the task's battle, as it started, won.
  void ReportWon(const Game::MufuData& task, const Game::StageStartData& start) {
    Game::MufuEndData report{.MufuID = task.MufuID, .MufuDiffLevel = task.MufuDiffLevel, .MufuPos = task.MufuPos};
    // One entry of WaveDrops stands for one wave, so a start with three entries is reported as
    // three waves completed. This assigns the whole StageEndData, so the cards and the record have
    // to be filled in after it.
    report.StageEndData = {.StageID = start.StageID, .CompleteWave = static_cast<int16_t>(start.WaveDrops.size())};
    for (const int uid : context.Player().Lineup.front().CardUID)
      report.StageEndData.CardData.push_back({.CardUID = uid});
    // The battle record sent here is just the four bytes of the seed that the start gave, gzipped.
    engine::Bytes record(sizeof(int32_t));
    std::memcpy(record.data(), &start.BattleSeed, sizeof(int32_t));
    report.StageEndData.Data.Data = engine::Encoding::Gzip(record);
    Handle(ServerCSCmdsCodes::MUFU_STAGE_END, report);
  }

  // The start runs first, as an argument, and the report follows with what it pushed.
  void Win(const Game::MufuData& task) { ReportWon(task, Start(task)); }
};

TEST_F(StandInWanted, EveryDifficultyHasASetOfThreeTasksInTheirPlaces) {
  for (int difficulty = 1; difficulty <= RewardTaskConfig::_()->maxLevel; ++difficulty) {
    const std::vector<Game::MufuData> set = SetOf(difficulty);
    // An assertion, since the next line indexes the set and would read past the end of a shorter
    // one.
    ASSERT_THAT(set, SizeIs(3)) << difficulty;
    // Places count from 1 and the vector from 0, so place 3 is set[2].
    for (int pos = 1; pos <= 3; ++pos) EXPECT_EQ(set[pos - 1].MufuPos, pos);
    EXPECT_THAT(set, Each(Field(&Game::MufuData::MufuStatus, false)));
  }
  EXPECT_EQ(Wanted().MufuLevel, 3);
}

TEST_F(StandInWanted, ARefreshSpendsAFreeOneFirstThenATicketAndPushesTheNewSet) {
  // The veteran's free refreshes at login, also the count that a new day is expected to restore.
  // If it were 3, it would read 2 after the first refresh, be set to 0 by hand, and read 2 again
  // after the first refresh of the next day.
  const int free = Wanted().MufuRefreshNum;
  ASSERT_GT(free, 0);
  EXPECT_EQ(Refresh(2), ErrCode::SUCCESS);
  EXPECT_EQ(Wanted().MufuRefreshNum, free - 1);
  const auto [set] = Pushed<Game::MufuDataList>(MUFU_STAGES_NTF);
  EXPECT_THAT(set.MufuDatas, SizeIs(3));
  EXPECT_THAT(set.MufuDatas, Each(Field(&Game::MufuData::MufuDiffLevel, 2)));
  EXPECT_EQ(std::get<0>(Pushed<Game::PlayerBriefData>(PLAYER_BRIEF_DATA_NTF)).MufuStateData.MufuRefreshNum, free - 1);

  Wanted().MufuRefreshNum = 0;
  // A single ticket pays for one refresh; the one after it has neither a free refresh nor a ticket
  // and is refused.
  SetItemCount(context.Player(), kTicket, 1);
  EXPECT_EQ(Refresh(2), ErrCode::SUCCESS);
  EXPECT_EQ(CountOf(context.Player(), kTicket), 0);
  EXPECT_EQ(Refresh(2), ErrCode::ERR_ITEM_NOT_ENOUGH);
  // The next game day, at 05:00, brings them back, even to a refresh that comes before anything else of that day.
  At(kToTheTurn);
  EXPECT_EQ(Refresh(2), ErrCode::SUCCESS);
  EXPECT_EQ(Wanted().MufuRefreshNum, free - 1);
}

TEST_F(StandInWanted, ADifficultyAboveTheWantedLevelIsNotRefreshed) {
  // Difficulty 2 is refreshed without trouble at the veteran's own level of 3, so the lowered
  // level is what causes the refusal.
  Wanted().MufuLevel = 1;
  EXPECT_EQ(Refresh(2), ErrCode::ERR_INPUT_INVALID);
}

TEST_F(StandInWanted, AWonTaskIsDoneAndItsExperienceRaisesTheWantedLevel) {
  Wanted().MufuLevel = 1;
  // Starts from zero, so that the experience after the win equals the task's RewardExp exactly.
  Wanted().MufuExp = 0;
  const Game::MufuData task = SetOf(1).front();
  const RewardTaskDetailConfig& row = *RewardTaskDetailConfig::_()->GetData(task.MufuID);
  Win(task);
  const auto [done] = Pushed<Game::MufuData>(MUFU_STAGE_NTF);
  EXPECT_TRUE(done.MufuStatus);
  EXPECT_EQ(done.MufuPos, task.MufuPos);
  // Read from the board again, because task is a copy made before the win and still says it is not
  // done.
  EXPECT_TRUE(SetOf(1).front().MufuStatus);
  EXPECT_EQ(Wanted().MufuExp, row.RewardExp);

  // Enough experience passes the level's bar.
  Wanted().MufuExp = RewardTaskConfig::_()->GetData({1, 1})->Exp - 1;
  Win(SetOf(1)[1]);
  EXPECT_EQ(Wanted().MufuLevel, 2);
}

// The bubble's hours are whole ones, rounded down, so that its last hour says the notices come soon.
// Its card shows the gold that the waves drop and an iron ingot.
TEST_F(StandInWanted, AWonTaskBringsWhatItsCardShowsOnce) {
  constexpr int kShowsAnIngot = 1;
  constexpr int kIngot = 10001;
  Game::MufuData& task = context.Player().Mufus.front();
  // Overwrites the drawn task on the board itself, so that the test does not depend on which tasks
  // the draw gave.
  task.MufuID = kShowsAnIngot;
  const int ingots = CountOf(context.Player(), kIngot);
  const Game::MufuData held = task;
  Win(held);
  const auto [result] = Pushed<Game::PvEBattleResult>(PVE_BATTLE_RESULT);
  EXPECT_THAT(result.WaveDrops,
              Contains(AllOf(Field(&Game::ItemData::ItemID, kIngot), Field(&Game::ItemData::Count, 1))));
  EXPECT_EQ(CountOf(context.Player(), kIngot), ingots + 1);
  Win(held);
  EXPECT_EQ(CountOf(context.Player(), kIngot), ingots + 1) << "a task already done";
}

TEST_F(StandInWanted, TellsTheWholeHoursLeftUntilTheBoardIsRenewedAsTheGameDayTurns) {
  // The hours are the seconds left divided by 3600, rounded down. One second before the last hour
  // 3601 seconds are left, which gives 1; one second into it 3599 are left, which gives 0. At the
  // turn itself the next renewal is a full 24 hours off, and a second later 23.
  const struct {
    int64_t at;
    int32_t hours;
  } kCases[] = {{0, 17},
                {kToTheTurn - 60 * 60, 1},
                {kToTheTurn - 60 * 60 - 1, 1},
                {kToTheTurn - 60 * 60 + 1, 0},
                {kToTheTurn - 1, 0},
                {kToTheTurn, 24},
                {kToTheTurn + 1, 23}};
  for (const auto& when : kCases) {
    At(when.at);
    ComeBack();
    EXPECT_EQ(Wanted().MufuRemainNum, when.hours) << when.at;
  }
}

TEST_F(StandInWanted, TellsAPlayerInTheGameOfEachHourGoneAndOfNothingElse) {
  // A minute past noon leaves 16 hours and 59 minutes, so the count drops from the login's 17 to
  // 16 and is told.
  At(60);
  Beat();
  EXPECT_EQ(std::get<0>(Pushed<Game::PlayerBriefData>(PLAYER_BRIEF_DATA_NTF)).MufuStateData.MufuRemainNum, 16);

  // At 13:00 exactly 16 whole hours are left, the number already told; one second more makes it
  // 15.
  At(60 * 60);
  Beat();
  EXPECT_THAT(PushCodes(), Not(Contains(PLAYER_BRIEF_DATA_NTF))) << "the same hour";

  At(60 * 60 + 1);
  Beat();
  EXPECT_EQ(std::get<0>(Pushed<Game::PlayerBriefData>(PLAYER_BRIEF_DATA_NTF)).MufuStateData.MufuRemainNum, 15);
  EXPECT_EQ(Wanted().MufuRemainNum, 15);
}

TEST_F(StandInWanted, ARenewedBoardOffersEveryDifficultyANewSetAndTellsItsHoursFirst) {
  Game::MufuData& done = context.Player().Mufus.front();
  // Marks a task as done, so that the check for open tasks below shows that the renewal replaced
  // it.
  done.MufuStatus = true;
  const std::vector<Game::MufuData> before = context.Player().Mufus;
  At(kToTheTurn);
  Beat();

  const std::vector<int16_t> codes = PushCodes();
  // Another count that the new day starts again, as the pantry's runs, may tell the summary too: the last one counts.
  EXPECT_LE(std::ranges::find(codes | std::views::reverse, PLAYER_BRIEF_DATA_NTF).base(),
            std::ranges::find(codes, MUFU_STAGES_NTF))
      << "the bubble that the new sets re-show reads the new hours";
  const auto briefs = AllPushed<Game::PlayerBriefData>(PLAYER_BRIEF_DATA_NTF);
  ASSERT_FALSE(briefs.empty());
  EXPECT_EQ(std::get<0>(briefs.back()).MufuStateData.MufuRemainNum, 24);
  std::vector<Game::MufuData> told;
  // The sets may arrive in several pushes; joined in the order sent, they must equal the board in
  // the order held.
  for (const auto& [set] : AllPushed<Game::MufuDataList>(MUFU_STAGES_NTF)) {
    told.insert(told.end(), set.MufuDatas.begin(), set.MufuDatas.end());
  }
  EXPECT_EQ(Listing(told), Listing(context.Player().Mufus));
  EXPECT_THAT(Listing(told), SizeIs(before.size()));
  // The listing holds no status, so the done mark set above cannot make this difference; the tasks
  // themselves must differ.
  EXPECT_NE(Listing(told), Listing(before));
  EXPECT_THAT(context.Player().Mufus, Each(Field(&Game::MufuData::MufuStatus, false)));
  // A timed task runs until the board is renewed next.
  for (const Game::MufuData& task : context.Player().Mufus) {
    if (RewardTaskDetailConfig::_()->GetData(task.MufuID)->Type == 1) {
      // The board was renewed at the turn, so a timed task ends at the turn after it, 24 hours
      // later.
      EXPECT_EQ(task.MufuFinishTime, kWednesdayNoon + kToTheTurn + 24 * 60 * 60);
    }
  }
}

TEST_F(StandInWanted, ATaskThatTheBoardsRenewalTookAwayDuringItsBattleCountsNoMore) {
  Wanted().MufuExp = 0;
  const Game::MufuData task = SetOf(1).front();
  // The battle has to start before the clock moves, so that its report arrives for a task that the
  // board no longer holds.
  const Game::StageStartData start = Start(task);
  At(kToTheTurn);
  Beat();
  // Whatever the new set's draw, another task stands at the place.
  for (Game::MufuData& held : context.Player().Mufus) {
    // The new draw may put the same task at the same place, and the late report would then match
    // it. Such a task is swapped for another id, so the outcome does not hang on the draw.
    if (held.MufuDiffLevel == 1 && held.MufuPos == task.MufuPos && held.MufuID == task.MufuID) held.MufuID = 3;
  }
  // The difficulty and place in the report still exist on the new board, but the id there differs,
  // so nothing is marked done and no experience is added.
  ReportWon(task, start);
  EXPECT_THAT(PushCodes(), Not(Contains(MUFU_STAGE_NTF)));
  EXPECT_THAT(context.Player().Mufus, Each(Field(&Game::MufuData::MufuStatus, false)));
  EXPECT_EQ(Wanted().MufuExp, 0);
}

}  // namespace
}  // namespace vorda::devserver
