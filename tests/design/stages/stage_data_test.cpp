// The stage's combat content from the tables, the server's wave record, and the sorting layers of a side.
#include "design/stages/stage_data.h"

#include <gmock/gmock.h>

#include "battle/stage/stage_cfg.h"
#include "battle/stage/stage_loading_panel.h"
#include "battle/stage/stage_status.h"
#include "battle/stage/wave_monster_record_data.h"
#include "design/game_design.h"
#include "design/stages/stage_config.h"
#include "net/transport/packet.h"
#include "player/player_resources.h"
#include "support/bundles.h"
#include "support/tables.h"
#include "support/warnings.h"

namespace vorda {
namespace {

using Entry = WaveMonsterRecordData::ServerMonsterData;

MATCHER_P2(IsEntry, id, hp, "") { return arg.ID == id && arg.HP == hp; }

// Encodes a record the way the server's would arrive. Flip follows the last write, so the packet
// is returned ready for Decode to read from its start.
Packet Encoded(int wave, const std::vector<int>& ids, const std::vector<int>& hps) {
  WaveMonsterRecordData record;
  record.WaveIndex = wave;
  record.MonsterIDs = ids;
  record.MonsterHPs = hps;
  Packet packet;
  record.Encode(packet);
  packet.Flip();
  return packet;
}

TEST(StageDataTest, ReadsTheWavesOfAStageInTheirOrder) {
  test::StartBundles();
  // Three wave ids for the first stage and nil for the second. Waves are keyed by their position
  // from 1, so 1099, which has no rows, becomes wave 2.
  test::ProvideTable("Combat", "KS,S,N[]\nid,map,waves\nthree,lantern_road,1011|1099|1012\nnone,lantern_road,nil");
  GameDesign::Init();
  const std::shared_ptr<CombatData> cd = StageData::LoadStage("three");
  ASSERT_TRUE(cd);
  EXPECT_EQ(cd->map, "lantern_road");
  // A wave id without rows is an empty wave, and still a wave.
  EXPECT_EQ(cd->realWaves, 3);
  EXPECT_THAT(cd->waves.at(2), testing::IsEmpty());
  std::vector<int> monsters;
  // The list receives one id per monster and not one per kind, so three of 1001 appear three
  // times.
  EXPECT_EQ(StageData::GetWaveEnemyCount(*cd, 3, &monsters), 3);
  EXPECT_THAT(monsters, testing::ElementsAre(1001, 1001, 1001));
  // A wave number past the end counts 0 and also empties the list, which still held the ids of
  // wave 3.
  EXPECT_EQ(StageData::GetWaveEnemyCount(*cd, 4, &monsters), 0);
  EXPECT_THAT(monsters, testing::IsEmpty());
  // A stage without waves and a stage without a row both give a null pointer, so callers need only
  // one check.
  EXPECT_FALSE(StageData::LoadStage("none"));
  EXPECT_FALSE(StageData::LoadStage("absent"));

  const std::shared_ptr<SpecialCombatData> lesson = StageData::LoadSpecialStage("lesson");
  ASSERT_TRUE(lesson);
  EXPECT_THAT(lesson->heros, testing::ElementsAre(20012, 20022, 20032));
  EXPECT_EQ(lesson->captain, 0);
}

TEST(StageDataTest, AWaveThatCannotBeReadLeavesTheOthersConsecutive) {
  test::StartBundles();
  // Waves 11 and 13 have no rows and count as empty waves. Wave 12 has a row that cannot be read
  // and is left out, so 13 moves up from key 3 to key 2.
  test::ProvideTable("Combat", "KS,S,N[]\nid,map,waves\nthree,lantern_road,11|12|13");
  // The wave table lacks a column, so the one wave that has rows cannot be read.
  test::ProvideTable("Wave",
                     "KN,N,N,N,N,F,F,F\nid,wave,mon,num,level,delay,interval,dis_factor\n121,12,1001,1,1,0,0,0");
  GameDesign::Init();
  const std::shared_ptr<CombatData> cd = StageData::LoadStage("three");
  ASSERT_TRUE(cd);
  EXPECT_EQ(cd->realWaves, 2);
  // Under keys 1 and 3 the stage would be won on the missing second, before the third was fought.
  EXPECT_TRUE(cd->waves.contains(1));
  EXPECT_TRUE(cd->waves.contains(2));
  EXPECT_FALSE(cd->waves.contains(3));
}

TEST(StageDataTest, AWaveRecordGroupsItsMonstersAndHandsThemOutInOrder) {
  // Monster 5 comes twice with 7 between them, and its second entry has negative hit points, which
  // must survive the trip unchanged.
  Packet packet = Encoded(3, {5, 7, 5}, {100, 30, -100});
  WaveMonsterRecordData record;
  record.Decode(packet);
  ASSERT_TRUE(record.IsValid);
  EXPECT_EQ(record.WaveIndex, 3);
  EXPECT_THAT(record.MonsterDatas.at(5), testing::ElementsAre(IsEntry(5, 100), IsEntry(5, -100)));
  std::vector<int> ids;
  EXPECT_EQ(record.GetTotalMonsterCount(&ids), 3);
  // Ids come out group by group, as 5, 5, 7, and not in the order they were sent.
  EXPECT_THAT(ids, testing::ElementsAre(5, 5, 7));

  Entry entry;
  // Each successful call uses up one entry of the group, oldest first. The third call finds none,
  // answers false and resets the caller's entry to zeros instead of leaving the last monster in
  // it.
  ASSERT_TRUE(record.GetMonsterData(5, entry));
  EXPECT_EQ(entry.HP, 100);
  ASSERT_TRUE(record.GetMonsterData(5, entry));
  EXPECT_EQ(entry.HP, -100);
  EXPECT_FALSE(record.GetMonsterData(5, entry));
  EXPECT_THAT(entry, IsEntry(0, 0));
  EXPECT_FALSE(record.ContaineMonster(5));
  EXPECT_TRUE(record.ContaineMonster(7));
}

TEST(StageDataTest, HitPointsPastTheLastIdAreReadAndLeftUnused) {
  Packet packet = Encoded(2, {5}, {100, 30});
  WaveMonsterRecordData record;
  record.Decode(packet);
  ASSERT_TRUE(record.IsValid);
  EXPECT_THAT(record.MonsterDatas.at(5), testing::ElementsAre(IsEntry(5, 100)));
  EXPECT_EQ(record.GetTotalMonsterCount(nullptr), 1);
}

TEST(StageDataTest, ARecordWhoseCountsDoNotAddUpIsDropped) {
  struct Case {
    const char* what;
    std::vector<int32_t> words;
  };
  // The words run: wave, number of ids, the ids, number of hit points, the hit points. The third
  // case announces two ids, 5 and 7, but only one value, 100.
  const Case cases[] = {
      {"more ids than bytes", {3, 1000, 5}},
      {"a negative count", {3, -1}},
      {"fewer hit points than ids", {3, 2, 5, 7, 1, 100}},
      {"cut short", {3}},
  };
  // Has to exist before the first Decode, so that a warning from any of the cases would be caught.
  const test::WarningLog log;
  for (const Case& c : cases) {
    Packet packet;
    for (const int32_t word : c.words) packet.PutInt(word);
    packet.Flip();
    WaveMonsterRecordData record;
    record.Decode(packet);
    EXPECT_FALSE(record.IsValid) << c.what;
    EXPECT_EQ(record.GetTotalMonsterCount(nullptr), 0) << c.what;
  }
  EXPECT_THAT(log.messages, testing::IsEmpty());  // dropped without a word
}

TEST(StageDataTest, TheServersExtraWaveComesJustBeforeTheLastRealWave) {
  test::StartBundles();
  GameDesign::Init();
  const StageConfig& stage = *StageConfig::_()->GetData(101);
  // The stage keeps its combat data once built, so it is cleared to start from the waves of the
  // tables.
  stage.ClearCombatData();
  ASSERT_EQ(stage.CombatData()->realWaves, 3);
  // Taken as a copy, because the call below changes the stage's waves and moves this one to
  // another key.
  const std::vector<WaveData> last = stage.CombatData()->waves.at(3);
  PlayerResources::Instance()->_StageStartData = Game::StageStartData{.TriggerWave = 1021};
  // Returns the position the extra wave was given. It takes key 3, and the former third wave moves
  // to key 4 and stays last.
  EXPECT_EQ(StageLoadingPanel::TriggerCombatData(stage), 3);
  const std::shared_ptr<CombatData> cd = stage.CombatData();
  EXPECT_EQ(cd->realWaves, 4);
  EXPECT_EQ(cd->waves.at(3).front().id, 10211);
  EXPECT_EQ(cd->waves.at(4).front().id, last.front().id);

  // Without an extra wave nothing changes.
  stage.ClearCombatData();
  // The stage would still hold four waves had its data not been cleared just above. An empty start
  // record names no extra wave, so the call returns 0.
  PlayerResources::Instance()->_StageStartData = Game::StageStartData{};
  EXPECT_EQ(StageLoadingPanel::TriggerCombatData(stage), 0);
  EXPECT_EQ(stage.CombatData()->realWaves, 3);
}

// A status as constructed already stands at wave 1, so the count shown starts from 1 and not from
// 0.
TEST(StageDataTest, ProgressShowsTheWaveOfAll) { EXPECT_EQ(StageStatus().Progress(), "1/4"); }

TEST(StageDataTest, SmallerActorsLieInFrontOfBiggerOnes) {
  StageCamp camp(0, 9000, 5);
  // The range is split evenly, 9000 / 5 = 1800. Height 1 starts at (5 - 1) * 1800 = 7200 and
  // height 5 at 0, so a smaller height gets the higher layers and is drawn in front.
  EXPECT_EQ(camp.NUMBER_PER_LAYER, 1800);
  EXPECT_EQ(camp.dicHeightLayer.at(1).baseLayer, 7200);
  EXPECT_EQ(camp.dicHeightLayer.at(5).baseLayer, 0);
  EXPECT_EQ(camp.dicHeightLayer.at(5).endLayer, 1800);
}

}  // namespace
}  // namespace vorda
