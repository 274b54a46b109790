// The stage on the test scene's battle: its waves, its clock, when it ends and what it reports.
#include "battle/stage/stage_manager.h"

#include <gmock/gmock.h>

#include "battle/actors/zaku.h"
#include "battle/engine/festra_engine.h"
#include "battle/herald/herald.h"
#include "battle/numeric/unit.h"
#include "battle/numeric/zion.h"
#include "battle/numeric/zion_context.h"
#include "battle/result/finish_panel.h"
#include "battle/stage/over_action.h"
#include "battle/stage/stage_status.h"
#include "battle/stage/team_prefs.h"
#include "battle/stage/wave_monster_record_data.h"
#include "battle/tutorial/chiron.h"
#include "core/math/mersenne_twister.h"
#include "core/scene/util_scene.h"
#include "design/stages/stage_data.h"
#include "engine/camera/camera_controller_2d.h"
#include "engine/object/reflection.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "features/portrait/skeleton/spine_animation_mono.h"
#include "net/transport/packet.h"
#include "player/card.h"
#include "support/bundles.h"
#include "support/fix64_printer.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/test_battle.h"

namespace vorda {

// Loads the test battle, removes its own enemies and adds a StageManager, which the tests then
// drive by hand through Tick or by letting frames pass.
class StageManagerTest : public testing::Test {
 protected:
  void SetUp() override {
    test::StartBundles();
    engine = test::LoadTestBattle();
    ASSERT_TRUE(engine);
    // The harness's own monsters stay out of the way; the stage brings its own.
    for (const Handle<Zaku>& enemy : FestraEngine::aiList) engine::Destroy(enemy->GetGameObject());
    // Cleared as well as destroyed, because the tests count spawned enemies from an empty list,
    // such as a size of 1 after the first spawn.
    FestraEngine::aiList.clear();
    engine::GameObject::Create("StageManager")->AddComponent<StageManager>();
    stage = StageManager::Instance();
    // The width of 10 is the unit behind the positions expected below: an entry with dis 1 stands
    // 10 from the origin, one with dis 2 stands 20.
    stage->SetScreenSizeInWorldCoordinates({10, 6});
  }
  void TearDown() override { UtilScene::LoadScene("Empty", SceneMode::Single, false); }

  // Builds the stage's waves in place of a table's. The index is raised before it serves as the
  // key, so waves count from 1: two waves get the keys 1 and 2, and both realWaves and totalwave
  // end at 2. The stage is also subscribed to OnDie, through which the deaths that a test
  // broadcasts reach it.
  void GiveWaves(std::vector<std::vector<WaveData>> waves) {
    auto cd = std::make_shared<CombatData>();
    for (auto& wave : waves) cd->waves.insert_or_assign(++cd->realWaves, std::move(wave));
    stage->combatData = cd;
    stage->_StageStatus->totalwave = cd->realWaves;
    Herald::AddListener(Herald::LorkeEventType::OnDie, Bind(&*stage, &StageManager::OnSomeoneDie));
  }

  // Calls the stage's own update directly, 0.1 s a time, without a frame of the engine. Tests that
  // look for spawned enemies step frames afterwards.
  void Tick(int times = 1) {
    for (int i = 0; i < times; ++i) stage->DoSomeUpdate(0.1f);
  }

  // These return references, so a test can put the stage in the middle of a battle, say at wave 1
  // with one enemy left, without playing up to it.
  int& waveIndex() { return stage->currentWaveIndex; }
  int& waveCount() { return stage->_CurrentWaveCount; }
  Game::StageProgress TowerProgress(int wave) { return stage->TowerProgress(wave); }
  StageStatus& status() { return *stage->_StageStatus; }

  Handle<FestraEngine> engine;
  Handle<StageManager> stage;
};

namespace {

TEST_F(StageManagerTest, AWaveStartsOnceRelativeToTheCameraAndEndsWhenItsEnemiesDie) {
  GiveWaves({{{.id = 1, .mon = 1001, .num = 1, .delay = 0, .dis = 1, .level = 1},
              {.id = 2, .mon = 1001, .num = 1, .delay = 1, .dis = 2, .level = 1}},
             {{.id = 1, .mon = 1002, .num = 1, .level = 1}}});
  std::vector<int> starts;
  Herald::AddListener(Herald::LorkeEventType::OnStageWaveStart,
                      Bind(&*stage, [&](StageContext ctx) { starts.push_back(ctx.StageStatus->waveindex); }));
  const float origin = FestraEngine::CameraLookAt()->GetTransform()->Position().x;
  Tick();
  EXPECT_EQ(waveIndex(), 1);
  // Both entries count from the start, also the one that has yet to spawn: 1 + 1 = 2.
  EXPECT_EQ(stage->CurrentWaveCount(), 2);
  ASSERT_TRUE(test::StepUntil([] { return FestraEngine::aiList.size() == 1; }, 1));
  EXPECT_NEAR(FestraEngine::aiList[0]->GetTransform()->Position().x, origin + 10, 0.1);
  // The camera may travel one screen width to either side of the wave's middle.
  EXPECT_FLOAT_EQ(FestraEngine::ZoneLeft, origin + 5 - 15);
  // With an origin of 0 the zone reaches from -10 to 20, a span of three screen widths.
  EXPECT_FLOAT_EQ(FestraEngine::ZoneRight, origin + 5 + 15);
  // The later entry spawns from the same origin, however the camera has moved.
  FestraEngine::CameraLookAt()->GetTransform()->SetPosition({origin + 3, 0, 0});
  ASSERT_TRUE(test::StepUntil([] { return FestraEngine::aiList.size() == 2; }, 2));
  // That is 2 times 10 from the origin taken at the wave's start; measured from the moved camera
  // it would be origin + 23.
  EXPECT_NEAR(FestraEngine::aiList[1]->GetTransform()->Position().x, origin + 20, 0.1);
  EXPECT_THAT(starts, testing::ElementsAre(1));

  // A hero's death is no enemy's.
  Herald::Broadcast(Herald::LorkeEventType::OnDie, {.owner = FestraEngine::heroList[0]});
  EXPECT_EQ(stage->CurrentWaveCount(), 2);
  // Runs over a copy of the list, so the loop stays valid if the handling of a death takes the
  // enemy out of aiList.
  for (const Handle<Zaku>& enemy : std::vector<Handle<Zaku>>(FestraEngine::aiList)) {
    Herald::Broadcast(Herald::LorkeEventType::OnDie, {.owner = enemy});
  }
  Tick(2);
  EXPECT_EQ(waveIndex(), 2);
}

TEST_F(StageManagerTest, TheLastWaveClearedWinsAndAllHeroesDeadLoses) {
  GiveWaves({{}});
  bool success = false;
  waveIndex() = 1;
  EXPECT_TRUE(stage->IsStageDone(success));
  EXPECT_TRUE(success);

  GiveWaves({{}, {}});
  // The index is still 1, but two waves are now planned, so an empty wave 1 no longer ends the
  // stage.
  EXPECT_FALSE(stage->IsStageDone(success));
  // Comes after the winning case, because the heroes stay dead for the rest of the test. With a
  // wave still to come, the end can only be due to them.
  for (const Handle<Zaku>& hero : FestraEngine::heroList) hero->isDead = true;
  EXPECT_TRUE(stage->IsStageDone(success));
  EXPECT_FALSE(success);
}

TEST_F(StageManagerTest, AStageOverLeavesTheTutorialDriverToItsScene) {
  // The first battle's heroes can win it before their player plays the pair that the spirit points at.
  const Handle<engine::GameObject> spirit = engine::GameObject::Create("Chiron");
  const Handle<Chiron> driver = spirit->AddComponent<Chiron>();
  stage->IsSpecialBattle = true;  // no end report to send
  stage->Finish(true, 1);
  // A frame goes by before the check, because a destroyed object may be gone only at the frame's
  // end; without it, a driver destroyed by Finish could still look alive.
  test::StepFrames();
  EXPECT_EQ(Chiron::Instance, driver) << "the driver goes with the battle's scene";
  UtilScene::LoadScene("Empty", SceneMode::Single, false);
  test::StepFrames();
  EXPECT_FALSE(Chiron::Instance);
}

TEST_F(StageManagerTest, ADevelopersEndComesAfterFiveSeconds) {
  stage->IsSpecialBattle = true;  // no end report to send
  stage->StartRoutine(stage->DebugFinish(false));
  // The two steps land 0.1 s either side of the five seconds, at 4.9 and 5.1, so the rounding to
  // frames does not decide the result.
  test::StepSeconds(4.9);
  EXPECT_FALSE(stage->Finished());
  test::StepSeconds(0.2);
  EXPECT_TRUE(stage->Finished());
}

TEST_F(StageManagerTest, QuittingRunsTheStorysBreakAndThenEmptiesIt) {
  // The break runs once the way home has begun, and nothing of it is left for a later quit.
  int breaks = 0;
  StageManager::storyBreakCallback = [&breaks] {
    ++breaks;
    // The break puts a new callback in its own place while it runs. Emptying the static before the
    // call would leave this one behind, so the last expectation shows that it is emptied
    // afterwards; a run of it would bring breaks to 11.
    StageManager::storyBreakCallback = [&breaks] { breaks += 10; };
  };
  stage->ForceEnd();
  ASSERT_TRUE(test::StepUntil([&] { return breaks > 0; }, 3));
  EXPECT_EQ(breaks, 1);
  EXPECT_FALSE(StageManager::storyBreakCallback);
}

TEST_F(StageManagerTest, TimeOverStrikesTheHeroesDownAndIsALoss) {
  GiveWaves({{}, {}});
  stage->timeLimit = StageTimeLimit::LevelLimit;
  stage->limitOpen = true;
  // The limit lies between one step of 0.1 s and two: 0.1 is within it, 0.2 is over it.
  stage->limitTimes = 0.15f;
  waveIndex() = 1;
  // An enemy is left and the heroes live, so neither a cleared wave nor a fallen team can end the
  // stage, and the clock alone decides.
  waveCount() = 1;
  stage->UpdateLimitTime(0.1f);
  EXPECT_FALSE(stage->LimitTimeOver());
  // The server's extra wave has no clock.
  status().triggerWaveIndex = 1;
  // The trigger wave is now the current one, so this whole second is not counted and the elapsed
  // time stays at 0.1.
  stage->UpdateLimitTime(1);
  EXPECT_FLOAT_EQ(stage->BattleElapsedTime(), 0.1f);
  status().triggerWaveIndex = -1;
  stage->UpdateLimitTime(0.1f);
  bool success = true;
  ASSERT_TRUE(stage->IsStageDone(success));
  EXPECT_FALSE(success);
  EXPECT_TRUE(status().timeOver);
  test::StepFrames(2);
  for (const Handle<Zaku>& hero : FestraEngine::heroList) EXPECT_TRUE(hero->isDead);
}

TEST_F(StageManagerTest, TheReportedWavesLeaveOutALostWaveAndTheTriggerWave) {
  struct Case {
    int wave;
    bool success;
    int trigger;
    int reported;
  };
  // One is taken off the wave's number for a lost wave and one for a trigger wave: 3 lost gives 2,
  // 3 lost with trigger 2 gives 1, and 5 won with trigger 3 gives 4. A trigger of -1 means there
  // was none, so a lost first wave reports 0.
  for (const Case c : {Case{3, false, -1, 2}, Case{3, false, 2, 1}, Case{5, true, 3, 4}, Case{1, false, -1, 0}}) {
    waveIndex() = c.wave;
    status().success = c.success;
    status().triggerWaveIndex = c.trigger;
    EXPECT_EQ(stage->FinishWaveCount(), c.reported) << c.wave << " " << c.success << " " << c.trigger;
  }
}

// The cards before the battle, as the result screen reads them back: the members with a card of their own, then the
// assists by slot from the first, as many slots as the lineup holds.
TEST_F(StageManagerTest, TheCardsBeforeTheBattleAreTheMembersAndTheAssistsOfTheLineupsSlots) {
  const std::shared_ptr<TeamPrefs> team = TeamPrefs::_()->curTeam();
  // Copied whole, since the test overwrites the lists of the shared team itself; it is put back at
  // the end for later readers.
  const TeamPrefs kept = *team;
  const auto card = [](int id) {
    auto made = std::make_shared<Card>();
    made->instanceID = id;
    return made;
  };
  team->heroList = {card(11), card(-1), card(12)};
  // Slot 1 alone yields a record: 0 and 2 hold no card, and slot 5 lies beyond the slots that are
  // read, although the map has an entry for it.
  team->assistHeroList = {{0, nullptr}, {1, card(21)}, {2, nullptr}, {5, card(22)}};
  stage->_ExpCardBefore.clear();
  stage->RecordBeforeInfo();
  std::vector<int> ids;
  for (const StageManager::Card4Result& before : stage->_ExpCardBefore) ids.push_back(before._Uuid);
  *team = kept;
  EXPECT_THAT(ids, testing::ElementsAre(11, 12, 21));
}

TEST_F(StageManagerTest, ALostTowerBattleRecordsTheLivingAndTheUnspawned) {
  // Two of 1001 come at once, while 1002 is 99 s late and stays unspawned throughout the test.
  GiveWaves({{{.id = 1, .mon = 1001, .num = 2, .level = 1}, {.id = 2, .mon = 1002, .num = 1, .delay = 99}}});
  Tick();
  test::StepFrames(2);
  ASSERT_THAT(FestraEngine::aiList, testing::SizeIs(2));
  Unit& hurt = *FestraEngine::aiList[0]->unit();
  Zion::SetZionValue(ZionContext::Empty, hurt, "hp", ExpressionValue(Fix64::FromDouble(120.7)));
  Unit& slain = *FestraEngine::aiList[1]->unit();
  // A monster at 0 is left out of the record altogether, so of the wave's three monsters two
  // entries remain. The other one's 120.7 is cut to 120.
  Zion::SetZionValue(ZionContext::Empty, slain, "hp", ExpressionValue(Fix64(0)));
  status().totalEnemyHP = 1000;

  Packet packet(TowerProgress(1).Data);
  WaveMonsterRecordData record;
  record.Decode(packet);
  ASSERT_TRUE(record.IsValid);
  EXPECT_EQ(record.WaveIndex, 1);
  EXPECT_THAT(record.MonsterIDs, testing::ElementsAre(1001, 1002));
  EXPECT_THAT(record.MonsterHPs, testing::ElementsAre(120, WaveMonsterRecordData::NOT_SPAWNED));
  // A stage that counted no enemy hit points reports none left, not a division by zero.
  status().totalEnemyHP = 0;
  EXPECT_EQ(TowerProgress(1).StageHP, 0);
}

TEST_F(StageManagerTest, ATowerStageResumesTheRecordedWaveWithItsHitPoints) {
  WaveMonsterRecordData record;
  record.WaveIndex = 2;
  record.MonsterIDs = {1001, 1001};
  // The slain are left out of a record, so a 0 does not stand for a dead monster: both entries
  // come back, the first with 30 hit points and the second with more than that.
  record.MonsterHPs = {30, 0};
  Packet packet;
  record.Encode(packet);
  stage->SetTowerBattleData(packet.GetData());
  GiveWaves({{{.id = 1, .mon = 1002, .num = 1}}, {{.id = 1, .mon = 1001, .num = 3, .level = 1}}});
  stage->IsTowerBattle = true;
  // One before the recorded wave, so that the next one to start is wave 2, which the record
  // describes.
  waveIndex() = 1;
  Tick();
  EXPECT_EQ(waveIndex(), 2);
  EXPECT_EQ(stage->CurrentWaveCount(), 2) << "the record's count, not the table's";
  test::StepFrames(2);
  ASSERT_THAT(FestraEngine::aiList, testing::SizeIs(2));
  EXPECT_EQ(FestraEngine::aiList[0]->unit()->hp.CurrentHP(), Fix64(30));
  EXPECT_GT(FestraEngine::aiList[1]->unit()->hp.CurrentHP(), Fix64(30)) << "a monster recorded at 0 comes back fresh";
}

TEST_F(StageManagerTest, TheResultScreenCentresOnOneOfTheTeamsThreeHeroines) {
  // An escorted heroine stands fourth in the list.
  ASSERT_THAT(FestraEngine::heroList, testing::SizeIs(3));
  FestraEngine::heroList.push_back(FestraEngine::heroList[0]);
  ASSERT_TRUE(test::StartUi());
  // Looks for a seed whose first draw out of four is 3, the escort's index. A choice among the
  // whole list would then land on her and fail the test, while the expected draw out of three
  // gives 2 at most.
  int seed = 0;
  while (MersenneTwister(seed).NextUInt32(4) != 3) ++seed;
  FestraEngine::SeedGlobalRandom(seed);
  stage->performanceDone = true;
  stage->StartRoutine(stage->Finish());
  Handle<FinishPanel> panel;
  ASSERT_TRUE(test::StepUntil([&] { return bool(panel = CBGameUIManager::Instance()->GetPanel<FinishPanel>()); }, 3));
  // A fresh generator with the same seed repeats the first draw, so the choice of the centre has
  // to be the first use of the global random after the seeding.
  EXPECT_EQ(panel->Center(), static_cast<int>(MersenneTwister(seed).NextUInt32(3)));
}

TEST_F(StageManagerTest, AWonStageRanksTheHeroesAndTheCameraFollowsTheSecond) {
  ASSERT_GE(FestraEngine::heroList.size(), 2u);
  status().success = true;
  const engine::Owned<OverActionBase> action = engine::MakeOwned<OverActionBase>();
  bool ended = false;
  action->Start(Bind(&*stage, [&ended] { ended = true; }), stage);
  ASSERT_TRUE(test::StepUntil([&] { return ended; }, 5));
  const Handle<engine::CameraController2D> camera = engine::CameraController2D::Instance();
  ASSERT_TRUE(camera);
  ASSERT_THAT(camera->targets, testing::SizeIs(1));
  EXPECT_EQ(camera->targets[0].transform, FestraEngine::heroList[1]->GetTransform());
}

TEST(OverActionMembers, ABossIsLookedUpOnTheSequenceAndAStageTypeOnTheClass) {
  // Scripts call these by name: the boss on a sequence, the stage's type without one.
  const auto boss = engine::ClassOf<OverActionBase>().FindMethods("GetBossID").methods;
  // Exactly one method by the name, so a script's call has no overloads to pick between. Whether
  // it is static decides if the script has to hand over a sequence.
  ASSERT_EQ(boss.size(), 1u);
  EXPECT_FALSE(boss[0]->Is(engine::Method::kStatic));
  const auto type = engine::ClassOf<OverActionBase>().FindMethods("GetStageType").methods;
  ASSERT_EQ(type.size(), 1u);
  EXPECT_TRUE(type[0]->Is(engine::Method::kStatic));
}

TEST_F(StageManagerTest, AnEndPerformanceWithoutItsFigureStillEnds) {
  // No stage names a boss here, so neither performance has a figure to show.
  status().success = true;
  // Both kinds are held to the same two bounds: not over after 1 s, yet over within 20 s more. A
  // missing figure neither cuts the performance short nor leaves it waiting.
  for (const bool dojo : {true, false}) {
    engine::Owned<OverActionBase> action;
    if (dojo) {
      action = engine::MakeOwned<DojoFightAction>();
    } else {
      action = engine::MakeOwned<ChaseGhostAction>();
    }
    bool ended = false;
    action->Start(Bind(&*stage, [&ended] { ended = true; }), stage);
    test::StepSeconds(1);
    EXPECT_FALSE(ended) << "a performance takes its time";
    EXPECT_TRUE(test::StepUntil([&] { return ended; }, 20)) << (dojo ? "the dojo" : "the chase");
  }
}

TEST_F(StageManagerTest, AnEmergencyStagesBossWalksUpToFightAndRunsOffToFlee) {
  StageManager::actionStageID = 104;  // its second wave has a boss
  status().success = true;
  for (const bool dojo : {true, false}) {
    engine::Owned<OverActionBase> action;
    if (dojo) {
      action = engine::MakeOwned<DojoFightAction>();
    } else {
      action = engine::MakeOwned<ChaseGhostAction>();
    }
    bool ended = false;
    action->Start(Bind(&*stage, [&ended] { ended = true; }), stage);
    Handle<SpineAnimationMono> figure;
    // The handle is assigned inside the condition, so the wait ends as soon as the figure is
    // found, and its position is read before it has walked far.
    ASSERT_TRUE(
        test::StepUntil([&] { return bool(figure = engine::Scenes::FindComponent<SpineAnimationMono>()); }, 10));
    const float lookAt = FestraEngine::CameraLookAt()->GetTransform()->Position().x;
    EXPECT_NEAR(figure->GetTransform()->Position().x, lookAt + (dojo ? 6 : 2.5), 0.1);
    EXPECT_LT(figure->GetTransform()->LocalScale().x, 0) << "it faces the heroines from its first frame";
    if (dojo) {
      // The look-at follows the regrouped heroines, so the boss stops two units before where it then stands.
      const float start = figure->GetTransform()->Position().x;
      test::StepSeconds(3);
      const float stop = figure->GetTransform()->Position().x;
      EXPECT_LT(stop, start - 2) << "the boss walks up to the heroines";
      test::StepSeconds(1);
      EXPECT_FLOAT_EQ(figure->GetTransform()->Position().x, stop) << "and stands before them";
    } else {
      // The handle turns false once its object is destroyed, so this waits for the removal itself
      // and not for a position off the screen.
      EXPECT_TRUE(test::StepUntil([&] { return !figure; }, 10)) << "the ghost runs off and is gone";
    }
    EXPECT_TRUE(test::StepUntil([&] { return ended; }, 20)) << (dojo ? "the dojo" : "the chase");
    // The dojo's boss is still standing. Unless it is destroyed, and a frame passes for that to
    // take effect, the second pass could find it instead of the chase's figure.
    if (figure) engine::Destroy(figure->GetGameObject());
    test::StepFrames();
  }
}

TEST_F(StageManagerTest, AnAnnouncedTraderCowersAtTheSecondToLastWaveAndWalksOffAtTheLast) {
  const engine::Owned<TraderAction> trader = engine::MakeOwned<TraderAction>(stage);
  // The arguments are the wave that starts and the number of waves: 1 of 2 is the second to last,
  // 2 of 2 the last.
  trader->spawnWave(1, 2);
  test::StepFrames(3);
  const Handle<SpineAnimationMono> figure = engine::Scenes::FindComponent<SpineAnimationMono>();
  ASSERT_TRUE(figure) << "the merchant stands ahead of the camera";
  const float start = figure->GetTransform()->Position().x;
  EXPECT_NEAR(start, FestraEngine::CameraLookAt()->GetTransform()->Position().x + 20, 0.5);

  trader->spawnWave(2, 2);
  test::StepSeconds(1.5);
  EXPECT_LT(figure->GetTransform()->Position().x, start) << "he thanks them and walks away";
}

TEST(StageManagerMembers, ScriptsCanCallTheStepsThatTakeAnEventOrTheWaves) {
  for (const char* name : {"OnSomeoneDie", "ResetLimitTimeByWave"}) {
    const auto methods = engine::ClassOf<StageManager>().FindMethods(name).methods;
    ASSERT_EQ(methods.size(), 1u) << name;
    EXPECT_TRUE(methods[0]->calling) << name;
  }
}

}  // namespace
}  // namespace vorda
