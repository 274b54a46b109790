// What the stand-in keeps of the wanted tasks: the sets by difficulty, their refreshes, and a won task's experience.
#include <gmock/gmock.h>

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
using testing::Each;
using testing::Field;
using testing::SizeIs;

constexpr int kTicket = 18;

class StandInWanted : public StandInTest {
 protected:
  StandInWanted() { LogIn("veteran"); }

  Game::MufuStateData& Wanted() { return context.Player().MufuStateData; }

  std::vector<Game::MufuData> SetOf(int difficulty) {
    std::vector<Game::MufuData> set;
    for (const Game::MufuData& task : context.Player().Mufus) {
      if (task.MufuDiffLevel == difficulty) set.push_back(task);
    }
    return set;
  }

  ErrCode Refresh(int difficulty) {
    return RefusalOf(ServerCSCmdsCodes::MUFU_REFRESH, Game::MufuRefreshData{.MufuDiffLevel = difficulty});
  }

  /// Starts the task and reports its battle won.
  void Win(const Game::MufuData& task) {
    Handle(ServerCSCmdsCodes::MUFU_STAGE_START,
           Game::MufuStartData{.MufuID = task.MufuID, .MufuDiffLevel = task.MufuDiffLevel, .MufuPos = task.MufuPos});
    const auto [start] = Pushed<Game::StageStartData>(STAGE_START_OK);
    Game::MufuEndData report{.MufuID = task.MufuID, .MufuDiffLevel = task.MufuDiffLevel, .MufuPos = task.MufuPos};
    report.StageEndData = {.StageID = start.StageID, .CompleteWave = static_cast<int16_t>(start.WaveDrops.size())};
    for (const int uid : context.Player().Lineup.front().CardUID)
      report.StageEndData.CardData.push_back({.CardUID = uid});
    engine::Bytes record(sizeof(int32_t));
    std::memcpy(record.data(), &start.BattleSeed, sizeof(int32_t));
    report.StageEndData.Data.Data = engine::Encoding::Gzip(record);
    Handle(ServerCSCmdsCodes::MUFU_STAGE_END, report);
  }
};

TEST_F(StandInWanted, EveryDifficultyHasASetOfThreeTasksInTheirPlaces) {
  for (int difficulty = 1; difficulty <= RewardTaskConfig::_()->maxLevel; ++difficulty) {
    const std::vector<Game::MufuData> set = SetOf(difficulty);
    ASSERT_THAT(set, SizeIs(3)) << difficulty;
    for (int pos = 1; pos <= 3; ++pos) EXPECT_EQ(set[pos - 1].MufuPos, pos);
    EXPECT_THAT(set, Each(Field(&Game::MufuData::MufuStatus, false)));
  }
  EXPECT_EQ(Wanted().MufuLevel, 3);
}

TEST_F(StandInWanted, ARefreshSpendsAFreeOneFirstThenATicketAndPushesTheNewSet) {
  const int free = Wanted().MufuRefreshNum;
  ASSERT_GT(free, 0);
  EXPECT_EQ(Refresh(2), ErrCode::SUCCESS);
  EXPECT_EQ(Wanted().MufuRefreshNum, free - 1);
  const auto [set] = Pushed<Game::MufuDataList>(MUFU_STAGES_NTF);
  EXPECT_THAT(set.MufuDatas, SizeIs(3));
  EXPECT_THAT(set.MufuDatas, Each(Field(&Game::MufuData::MufuDiffLevel, 2)));
  EXPECT_EQ(std::get<0>(Pushed<Game::PlayerBriefData>(PLAYER_BRIEF_DATA_NTF)).MufuStateData.MufuRefreshNum, free - 1);

  Wanted().MufuRefreshNum = 0;
  SetItemCount(context.Player(), kTicket, 1);
  EXPECT_EQ(Refresh(2), ErrCode::SUCCESS);
  EXPECT_EQ(CountOf(context.Player(), kTicket), 0);
  EXPECT_EQ(Refresh(2), ErrCode::ERR_ITEM_NOT_ENOUGH);
  // The next game day, at 05:00, brings them back, even to a refresh that comes before anything else of that day.
  engine::Time::SetWallClock(std::chrono::system_clock::from_time_t(kWednesdayNoon + 17 * 60 * 60));
  EXPECT_EQ(Refresh(2), ErrCode::SUCCESS);
  EXPECT_EQ(Wanted().MufuRefreshNum, free - 1);
}

TEST_F(StandInWanted, ADifficultyAboveTheWantedLevelIsNotRefreshed) {
  Wanted().MufuLevel = 1;
  EXPECT_EQ(Refresh(2), ErrCode::ERR_INPUT_INVALID);
}

TEST_F(StandInWanted, AWonTaskIsDoneAndItsExperienceRaisesTheWantedLevel) {
  Wanted().MufuLevel = 1;
  Wanted().MufuExp = 0;
  const Game::MufuData task = SetOf(1).front();
  const RewardTaskDetailConfig& row = *RewardTaskDetailConfig::_()->GetData(task.MufuID);
  Win(task);
  const auto [done] = Pushed<Game::MufuData>(MUFU_STAGE_NTF);
  EXPECT_TRUE(done.MufuStatus);
  EXPECT_EQ(done.MufuPos, task.MufuPos);
  EXPECT_TRUE(SetOf(1).front().MufuStatus);
  EXPECT_EQ(Wanted().MufuExp, row.RewardExp);

  // Enough experience passes the level's bar.
  Wanted().MufuExp = RewardTaskConfig::_()->GetData({1, 1})->Exp - 1;
  Win(SetOf(1)[1]);
  EXPECT_EQ(Wanted().MufuLevel, 2);
}

}  // namespace
}  // namespace vorda::devserver
