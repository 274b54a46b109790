// The test scene's battle: three heroines against the sample monsters, stepped by the engine to the end.
#include "battle/engine/festra_engine.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <set>

#include "battle/actors/control_feeder.h"
#include "battle/actors/hit_box_script.h"
#include "battle/actors/zaku.h"
#include "battle/content/character_config.h"
#include "battle/content/hit_options.h"
#include "battle/content/move_info.h"
#include "battle/content/particle_info.h"
#include "battle/content/projectile_data.h"
#include "battle/engine/battle_component.h"
#include "battle/engine/festra_debug.h"
#include "battle/engine/festra_res_manager.h"
#include "battle/hud/battle_hud_controller.h"
#include "battle/hud/battle_particle_cache.h"
#include "battle/hud/drop_manager.h"
#include "battle/numeric/festra_context.h"
#include "battle/numeric/hp.h"
#include "battle/numeric/tag_system.h"
#include "battle/numeric/unit.h"
#include "battle/numeric/zion.h"
#include "battle/projectiles/projectile_manager.h"
#include "battle/record/festra_core_context.h"
#include "battle/record/festra_core_env.h"
#include "battle/stage/minecraft.h"
#include "battle/stage/stage_loading.h"
#include "battle/stage/stage_manager.h"
#include "battle/units/choose_option.h"
#include "battle/units/modifier.h"
#include "battle/units/move_event.h"
#include "battle/units/projection_y.h"
#include "battle/units/targetable.h"
#include "battle/units/time_scaled_stack.h"
#include "core/containers/flags256.h"
#include "core/events/world_event.h"
#include "core/math/mersenne_twister.h"
#include "core/scene/util_scene.h"
#include "core/text/string_tools.h"
#include "design/battle/unit_configs.h"
#include "design/exploration/tokoyo_layer_config.h"
#include "design/game_design.h"
#include "design/sound_configs.h"
#include "design/stages/stage_config.h"
#include "design/stages/stage_data.h"
#include "engine/audio/audio_source.h"
#include "engine/clock/clock.h"
#include "engine/io/file.h"
#include "engine/io/json.h"
#include "engine/object/reflection.h"
#include "engine/object/time.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/toggle.h"
#include "features/portrait/skeleton/insight.h"
#include "net/records/stage_records.h"
#include "platform/sound/sound_manager.h"
#include "player/card.h"
#include "player/player_resources.h"
#include "player/progress/tokoyo_layer_wrap.h"
#include "script/vorda_lua.h"
#include "support/bundles.h"
#include "support/content.h"
#include "support/fix64_printer.h"
#include "support/frames.h"
#include "support/isolation.h"
#include "support/panels.h"
#include "support/tables.h"
#include "ui/effects/cb_effect_pool.h"
#include "ui/widgets/effects/developer_aids.h"

namespace vorda {
namespace {

// The fixture runs whole battles in a test scene. StartHarness moves the clock to the wanted seed
// and loads the scene, whose engine sets the battle up over the following frames; the tests then
// step frames and read the engine's static fields. Fight does this in a forked child and FightHere
// in this process. Loading the empty scene afterwards takes the battle's objects away. The clock
// only moves forward, so seeds used in one process must rise.
class FestraEngineTest : public testing::Test {
 protected:
  void SetUp() override { test::StartBundles(); }
  void TearDown() override { UtilScene::LoadScene("Empty", SceneMode::Single, false); }

  /// Lets the clock run on to `seed` whole seconds since start-up, which seed a test battle, then loads the test scene
  /// and lets the engine set the battle up.
  Handle<FestraEngine> StartHarness(int seed, const std::string& scene = "FestraDebug") {
    // The quarter second keeps the reading clear of a whole second on either side. With seed 7 and
    // the clock at 1.5, the wait is 5.75, the clock then reads 7.25 and the battle takes 7.
    const double wait = seed + 0.25 - engine::Time::RealNow();
    EXPECT_GT(wait, 0) << "the clock has passed second " << seed;
    test::StepFrames(1, wait);
    UtilScene::LoadScene(scene, SceneMode::Single, false);
    const Handle<FestraEngine> engine = engine::Scenes::FindComponent<FestraEngine>();
    // Loading the scene doesn't finish the set-up. The battle's content arrives over later frames,
    // and before gameLoaded the lists of actors can't be relied on.
    EXPECT_TRUE(test::StepUntil([&] { return engine->gameLoaded(); }, 5));
    return engine;
  }

  // An actor whose object is already destroyed counts as dead, and so does an empty list, since
  // all_of holds for no elements. Callers therefore wait for the set-up first.
  static bool AllDead(const std::vector<Handle<Zaku>>& list) {
    return std::ranges::all_of(list, [](const Handle<Zaku>& zaku) { return !zaku || zaku->isDead; });
  }

  /// Fights until one side has fallen, and gives the record. Each fight runs in a process of its own, as a battle of
  /// a freshly started game.
  engine::Bytes Fight(int seed) {
    const std::string file = test::ScratchFolder() + "/record" + std::to_string(seed);
    // The child inherits the state of this process, clock included, and its own steps don't move
    // the parent's clock. This is why the same seed can be fought twice, or a high seed before a
    // low one.
    const pid_t child = fork();
    if (child == 0) {
      StartHarness(seed);
      const bool over =
          test::StepUntil([] { return AllDead(FestraEngine::aiList) || AllDead(FestraEngine::heroList); }, 120);
      engine::File::WriteAllBytes(file, FestraCoreEnv::Current()->FinishAndExport());
      // The child leaves with _exit, so it doesn't go on to run the remaining tests or the exit
      // handlers it inherited. Its expectations don't reach the parent either; the exit code and
      // the record file are its only report.
      _exit(over ? 0 : 1);
    }
    // The start value of -1 makes the check below fail if waitpid never fills it in. Waiting also
    // guarantees that the file is complete before it is read.
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0) << "the fight of seed " << seed << " did not end";
    return engine::File::ReadAllBytes(file);
  }

  /// Fights until one side has fallen in this process, after whatever battle it ran before.
  engine::Bytes FightHere(int seed) {
    // The clock of this process moves on with the fight, so a second call needs a seed beyond the
    // time at which the first one ended.
    StartHarness(seed);
    EXPECT_TRUE(test::StepUntil([] { return AllDead(FestraEngine::aiList) || AllDead(FestraEngine::heroList); }, 120));
    return FestraCoreEnv::Current()->FinishAndExport();
  }
};

TEST_F(FestraEngineTest, SetsUpThreeHeroesInALineAgainstTheMonsters) {
  const Handle<FestraEngine> engine = StartHarness(1000);
  const auto& heroes = FestraEngine::heroList;
  ASSERT_THAT(heroes, testing::SizeIs(3));
  // The line runs back from the leader at 0, two units apart: 0, -2 and -4.
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(heroes[i]->GetTransform()->Position().x, -2.0f * i);
  EXPECT_THAT(FestraEngine::aiList, testing::SizeIs(3));
  // The battle itself takes 1000, the clock's whole seconds, and the counter then stands at the
  // next value.
  EXPECT_EQ(engine->randomSeed(), 1001);
  EXPECT_EQ(FestraEngine::GetMyCaptain(*heroes[0]), heroes[0]);
  // No opposing captain is named, whatever an earlier battle left.
  EXPECT_FALSE(FestraEngine::GetMyCaptain(*FestraEngine::aiList[0]));
  EXPECT_FALSE(FestraEngine::enemyMinecraft);
  // All three are of a height, so the first drawn behind the others is the first in line.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(heroes[i]->_CellRuntimeProperty._chactor_order(), 8998 - 5 * i);
  // Each actor's object names its actor, for whoever finds only the object.
  for (const auto& list : {heroes, FestraEngine::aiList}) {
    for (const Handle<Zaku>& zaku : list) EXPECT_EQ(zaku->GetComponent<RuntimeSFX>()->GetZaku(), zaku);
  }
  // A heroine's figure carries her dress, which scripts reach through her actor; a monster's none.
  for (const Handle<Zaku>& hero : heroes) {
    // The field is looked up by name in the reflected class, as scripts would find it, and then
    // compared with the component on the figure.
    const engine::Class::Member* insight = engine::ClassOf<Zaku>().FindField("insight");
    ASSERT_TRUE(insight);
    EXPECT_EQ(hero->insight, hero->character->GetComponent<Insight>());
    EXPECT_TRUE(hero->insight);
  }
  EXPECT_FALSE(FestraEngine::aiList[0]->insight);
  for (const char* flag : {"lit", "isRendererHid", "OnGui"})
    EXPECT_TRUE(engine::ClassOf<Zaku>().FindField(flag)) << flag;

  // The heroes walk until the fronts meet; none passes the monsters' front.
  test::StepSeconds(3);
  EXPECT_GT(heroes[0]->GetTransform()->Position().x, 0);
  // The fronts may touch but not pass each other; the hundredth allows for rounding.
  EXPECT_LE(FestraEngine::LeftFrontLine, FestraEngine::RightFrontLine + 0.01f);
  EXPECT_GT(FestraEngine::CameraLookAt()->GetTransform()->Position().x, 0);
}

TEST_F(FestraEngineTest, ScriptsReachItsAssetDatabaseDropsManagersPoolsClockTagSetsModifierUnitsAndShotsFromAPoint) {
  StartHarness(1000);
  // Each returned expression is a boolean of its own, so one loop can check them. A single tag and
  // a list of just that tag must digest to equal flags, and a shot without an owner, data or move
  // must answer false instead of raising an error.
  const std::vector<Any> reached = VordaLua::DoString(
      "local engine = vorda.FestraEngine.Instance()\n"
      "local critical = vorda.FestraEngine.DigestTag('critical')\n"
      "return engine:resManager() ~= nil, engine.dropMgr ~= nil, engine.modifierCacheMgr:GetOrCreate(nil) == nil,\n"
      "  engine.projectileMgr:FlyingCount() == 0,\n"
      "  engine.particleCache:GetGameObject():Name() == 'Particles',\n"
      "  engine.SpritePool.GetSprite ~= nil and engine.SpinePool.GetSkeletonData ~= nil, engine.gameOver == false,\n"
      "  engine:mainTimeLine() ~= nil and engine._mainTimeLine:DeltaTime() == engine:mainTimeLine():DeltaTime(),\n"
      "  vorda.Flags256.Compare(critical, vorda.FestraEngine.DigestTag({'critical'})) == 1\n"
      "    and vorda.Flags256.Compare(critical, vorda.FestraEngine.DigestTag('miss')) == 0,\n"
      "  vorda.FestraEngineHelper.SetModifierUnit ~= nil,\n"
      "  vorda.FestraEngine.CreateLinearProjectile(nil, nil, nil, nil, {x = 1, y = 0, z = 0}) == false\n"
      "    and vorda.FestraEngine.CreateTrackingProjectile(nil, nil, nil, nil, {x = 1, y = 0, z = 0}) == false");
  // The count is checked first because the loop would pass over a shorter answer without noticing.
  ASSERT_EQ(reached.size(), 11u);
  for (const Any& yes : reached) EXPECT_EQ(yes.As<bool>(), true);
}

TEST_F(FestraEngineTest, AnArenaTestFightsAnotherLineupThatPlaysItsOwnBar) {
  const Handle<FestraEngine> engine = StartHarness(1000, "FestraDebugArena");
  EXPECT_TRUE(engine->isArena);
  const auto& foes = FestraEngine::aiList;
  ASSERT_THAT(foes, testing::SizeIs(2));
  for (int i = 0; i < 2; ++i) {
    // The foes' line starts at 10 and steps half a unit to the right: 10, then 10.5.
    EXPECT_FLOAT_EQ(foes[i]->GetTransform()->Position().x, 10 + 0.5f * i);
    EXPECT_EQ(foes[i]->mirror, -1);
    EXPECT_EQ(foes[i]->targetable->CampSetting(), CampEnum::Right);
    ASSERT_TRUE(foes[i]->card);
  }
  EXPECT_EQ(foes[1]->card->CardUnit->CardOrMonsterId, 20022);
  // The harness's captain of the foes leads their bar only; as foes they have none.
  EXPECT_EQ(FestraEngine::GetMyCaptain(*foes[0]), nullptr);
  ASSERT_TRUE(FestraEngine::enemyMinecraft);
  EXPECT_TRUE(FestraEngine::enemyMinecraft->IsRunning());
  EXPECT_THAT(FestraEngine::enemyMinecraft->HeroList(), testing::ElementsAreArray(foes));
  // Without a battle panel the player has no bar, so the opponent's took the seed after the battle's.
  EXPECT_EQ(engine->randomSeed(), 1002);
  EXPECT_TRUE(test::StepUntil([] { return AllDead(FestraEngine::aiList) || AllDead(FestraEngine::heroList); }, 120));
}

TEST_F(FestraEngineTest, AHeroineOfAnExplorationLayerFightsWithTheHPSheKeptThere) {
  // The layer's table is needed before any battle has loaded it. StartHarness is not used because
  // the layer has to be put in place between the scene's loading and the heroines' entry.
  GameDesign::Reinit();
  auto layer = std::make_shared<TokoyoLayerWrap>(TokoyoLayerConfig::_()->GetDataList().front());
  // A design card has no server id; she kept 40 %.
  layer->Refresh({.Grid = -1, .Cards = {{.CardUID = -1, .HPRate = 4000}}});
  UtilScene::LoadScene("FestraDebug", SceneMode::Single, false);
  // The heroines enter once the battle's configuration has loaded, after this frame.
  StageLoading::Instance()->layer = layer;
  const Handle<FestraEngine> engine = engine::Scenes::FindComponent<FestraEngine>();
  ASSERT_TRUE(test::StepUntil([&] { return engine->gameLoaded(); }, 5));
  // The loading data outlives the scene, so the layer is taken out before the expectations; a
  // later battle would otherwise start with this reduced health.
  StageLoading::Instance()->layer = nullptr;
  const HP& hp = FestraEngine::heroList[0]->unit()->hp;
  EXPECT_EQ(hp.CurrentHP(), hp.Max() * Fix64::FromFloat(0.4f));
  // This rules out a maximum of 0, for which the equality above would hold without proving
  // anything.
  EXPECT_LT(hp.CurrentHP(), hp.Max());
}

TEST_F(FestraEngineTest, AHeroineBehindHerPlaceCatchesUpAndNoStepCrossesAFrontOrTheZone) {
  StartHarness(7);
  test::StepFrames();
  const auto& heroes = FestraEngine::heroList;
  heroes[1]->GetTransform()->SetPosition({-3, 0, 0});  // one behind her place at -2
  EXPECT_FLOAT_EQ(FestraEngine::GetMoveSpeedScale(*heroes[0]), 1);
  // At -3 she is one unit behind her place and moves at double speed. The leader and the monsters
  // have no place to catch up with and keep a scale of 1.
  EXPECT_FLOAT_EQ(FestraEngine::GetMoveSpeedScale(*heroes[1]), 2);
  EXPECT_FLOAT_EQ(FestraEngine::GetMoveSpeedScale(*FestraEngine::aiList[0]), 1);

  const Zaku& lead = *heroes[0];
  const Rect box = lead.GetHitBoxScript()->GetBoundingBox();
  const float front = FestraEngine::RightFrontLine;
  EXPECT_LT(front, 12);
  // The step is cut so that the leading edge of her hit box, not her position, ends on the front.
  // With the front at 10 and the box reaching 1, a step of 100 becomes 9. The vertical part passes
  // through unchanged.
  EXPECT_FLOAT_EQ(FestraEngine::CheckMotion(lead, {100, 1, 0}).x, front - box.Max().x);
  EXPECT_EQ(FestraEngine::CheckMotion(lead, {100, 1, 0}).y, 1);
  EXPECT_FLOAT_EQ(FestraEngine::CheckMotion(lead, {0.1f, 0, 0}).x, 0.1f);
  EXPECT_FLOAT_EQ(FestraEngine::CheckMotion(lead, {-100, 0, 0}).x, -100);
  FestraEngine::SetCameraZone(-1, 50);
  // Until a zone is set a step back is unlimited, as the line before shows. With the zone's left
  // edge at -1 and the box starting at -0.5, the step of -100 would be cut to -0.5.
  EXPECT_FLOAT_EQ(FestraEngine::CheckMotion(lead, {-100, 0, 0}).x, -1 - box.Min().x);
  EXPECT_TRUE(FestraEngine::CheckReachBoundary(lead, -1));
  EXPECT_FALSE(FestraEngine::CheckReachBoundary(lead, 1));
}

TEST_F(FestraEngineTest, AnActorsSideForTheFrontsIsItsFacing) {
  StartHarness(7);
  test::StepFrames();
  Zaku& hero = *FestraEngine::heroList[0];
  const Rect box = hero.GetHitBoxScript()->GetBoundingBox();
  hero.mirror = -1;  // her camp is still the left one
  // The reset puts both fronts at the ends of the float range, so whatever differs afterwards
  // comes from the one actor fed in next.
  FestraEngine::ResetFrontLines();
  FestraEngine::UpdateFrontLineWith(hero);
  // Facing left, she counts with the right-hand side, and the front of that side is the left edge
  // of her box. The left front keeps its reset value, which is also what she then sees as her
  // opponent's frontier.
  EXPECT_FLOAT_EQ(FestraEngine::RightFrontLine, box.Min().x);
  EXPECT_FLOAT_EQ(FestraEngine::LeftFrontLine, -3.4028235e38f);
  EXPECT_FLOAT_EQ(FestraEngine::GetOpposingFrontier(hero), -3.4028235e38f);
}

TEST_F(FestraEngineTest, TheLookAtStaysHalfTheStagesScreenInsideTheZoneAndTheRightEdgeWinsInANarrowOne) {
  StartHarness(7);
  test::StepFrames();
  // The width of the screen is read from the stage manager, so one has to exist. At width 10, half
  // a screen is 5.
  engine::GameObject::Create("StageManager")->AddComponent<StageManager>()->SetScreenSizeInWorldCoordinates({10, 6});
  Zaku& lead = *FestraEngine::heroList[0];
  const float figure = lead.character->GetTransform()->Position().x;
  struct Case {
    float zoneLeft, zoneRight, lookAt;
  };
  // Unhindered, the look-at stands 0.8 ahead of the figure, as in the third case. In the first the
  // left edge demands -2 + 5 = 3. In the second the left edge asks for 3 and the right one for 4 -
  // 5 = -1, and the right one wins.
  for (const Case& c : {Case{figure - 2, figure + 50, figure + 3}, Case{figure - 2, figure + 4, figure - 1},
                        Case{figure - 50, figure + 50, figure + 0.8f}}) {
    FestraEngine::SetCameraZone(c.zoneLeft, c.zoneRight);
    // The look-at moves when an actor updates the fronts, so each case resets them and feeds the
    // leader in again after changing the zone.
    FestraEngine::ResetFrontLines();
    FestraEngine::UpdateFrontLineWith(lead);
    EXPECT_FLOAT_EQ(FestraEngine::CameraLookAt()->GetTransform()->Position().x, c.lookAt) << c.zoneRight - figure;
  }
}

TEST_F(FestraEngineTest, ParticlesLiveTheirTimeOrWhileTheirConditionHoldsAndAreReused) {
  const Handle<BattleParticleCache> cache = StartHarness(7)->particleCache;
  ASSERT_TRUE(cache);
  // Every unit arrived with a spark, which has long gone back to the cache.
  const Handle<GameObject> spark = FestraEngine::GetCachedParticle("hit_spark");
  ASSERT_TRUE(spark);
  EXPECT_FALSE(spark->IsActiveSelf());

  const Handle<Zaku> hero = FestraEngine::heroList[0];
  hero->GetHardStunned();
  test::StepFrames(3);
  // The particle hangs under the actor's attach point by its name, so finding the child proves
  // both that it was made and where it was put.
  const auto stars = hero->GetAttachTransform(AttachType::BodyDown)->GetGameObject()->FindChild("stun");
  ASSERT_TRUE(stars);
  EXPECT_TRUE(stars->IsActiveSelf());
  // Clearing the flag ends the condition that keeps the stars alive. They are switched off and
  // return to the cache, where the same object is found again.
  hero->isHardStunned = false;
  test::StepFrames(2);
  EXPECT_FALSE(stars->IsActiveSelf());
  EXPECT_EQ(FestraEngine::GetCachedParticle("stun"), stars);
}

// A hit particle taken from the cache is named again with the name it is cached under, whatever it was called there.
TEST_F(FestraEngineTest, AHitParticleTakesTheNameItIsCachedUnder) {
  StartHarness(7);
  const Handle<GameObject> spark = FestraEngine::GetCachedParticle("hit_spark");
  ASSERT_TRUE(spark);
  // The object is renamed while it is out of the cache. Recycling must still file it where a
  // request for "hit_spark" will find it.
  spark->SetName("renamed");
  FestraEngine::RecycleParticle(spark, false);
  const auto source = engine::Template::Load("hit_spark", engine::Json::Parse("{}"));
  HitParticleEffectOptions option;
  // The option refers to the source through a plain get, so the source has to stay alive until the
  // particle has been played.
  option.hitParticle = source.get();
  FestraEngine::heroList[0]->PlayHitParticle(option, *FestraEngine::aiList[0], Vector3(1, 0, 0));
  EXPECT_TRUE(spark->IsActiveSelf());
  EXPECT_EQ(spark->Name(), "hit_spark");
}

TEST_F(FestraEngineTest, ACampsTargetsAreItsFoesThenItsFriendsEachOnce) {
  StartHarness(7);
  const std::vector<Handle<Targetable>> everyone =
      FestraEngine::GetTargets(CampEnum::Left,
                               static_cast<Faction>(static_cast<int>(Faction::Foe) | static_cast<int>(Faction::Friend)))
          .value();
  ASSERT_THAT(everyone, testing::SizeIs(6));
  EXPECT_EQ(everyone.front(), FestraEngine::GetPotentialTargets(CampEnum::Left)->front());
  EXPECT_EQ(everyone.back()->GetZaku()->mirror, 1);
  EXPECT_THAT(FestraEngine::GetTargets(CampEnum::Left, Faction::Friend).value(), testing::SizeIs(3));
  // A faction without members gives an empty list as long as a battle's registry exists. Once the
  // registry is cleared the answer is no list at all, which scripts see as nil.
  EXPECT_THAT(FestraEngine::GetTargets(CampEnum::Left, Faction::Neutral).value(), testing::IsEmpty());
  EXPECT_TRUE(VordaLua::DoString("return vorda.FestraEngine.targets ~= nil").at(0).As<bool>())
      << "scripts find the registry in a static field of the engine";
  FestraEngine::ClearTargets();
  // Scripts test for none outside a battle.
  EXPECT_TRUE(VordaLua::DoString("return vorda.FestraEngine.GetTargets(vorda.CampEnum.Left, vorda.Faction.Foe) == nil"
                                 " and vorda.FestraEngine.GetPotentialTargets(vorda.CampEnum.Left) == nil"
                                 " and vorda.FestraEngine.targets == nil")
                  .at(0)
                  .As<bool>()
                  .value_or(false));
}

TEST_F(FestraEngineTest, AParticleWithoutATemplateStillAsksItsCondition) {
  StartHarness(7);
  ParticleInfo nothing;
  nothing.condition = "rnd01(0)";
  // The hook is called by hand because this info is built in code and no loader has run it.
  nothing.OnAfterLoad();
  MersenneTwister& battle = *FestraCoreEnv::Current()->core->BattleMersenneTwister;
  // This is a copy of the generator before the call. If the condition draws once, the live
  // generator is one step ahead of the copy and their next values differ. Skipping that draw would
  // shift the random numbers of the rest of the battle.
  MersenneTwister untouched = battle;
  FestraEngine::CreateParticle(*FestraEngine::heroList[0], nullptr, nothing);
  EXPECT_NE(battle.NextUInt32(), untouched.NextUInt32());
}

TEST_F(FestraEngineTest, AShotsOnceParticleWithoutSystemsGoesBackAfterFiveSecondsCountedAtItsFrames) {
  StartHarness(7);
  const auto puff = engine::Template::Load("puff", test::Yaml("{name: puff}"));
  const auto move = engine::MakeOwned<MoveInfo>();
  const auto data = engine::MakeOwned<LinearProjectileData>();
  data->OnStartParticle = puff;
  data->NeedHit = false;
  data->motion.motionType = MotionType::Duration;
  data->motion.source.targetType = MoveActionTargetType::Captain;
  data->motion.hasDefaultSource = true;
  // The shot lives for 10 s, so the particle's return after 5 counted seconds can't be caused by
  // the shot's own end.
  data->motion.duration = 10;
  ASSERT_TRUE(FestraEngine::CreateLinearProjectile(FestraEngine::heroList[0], data, move, nullptr));
  // Each check adds a fixed step's length; at two frames to a fixed step, 250 checks take 2.5 s.
  test::StepFrames(240, 0.01);
  // A fixed step is 0.02 s, so 240 checks count 4.8 s and the particle is still out. The next 20
  // bring the count to 5.2 s, past the limit of 5.
  EXPECT_FALSE(FestraEngine::GetCachedParticle("puff"));
  test::StepFrames(20, 0.01);
  EXPECT_TRUE(FestraEngine::GetCachedParticle("puff"));
}

TEST_F(FestraEngineTest, EachActorHearsItsOwnSidesEvadesAndDeathsAndNoneOfTheOthers) {
  StartHarness(1000);
  struct Heard {
    Handle<Zaku> listener;
    MoveEventType type;
    Handle<Zaku> from;  // the actor that evaded or fell
  };
  std::vector<Heard> heard;
  // The list is a copy, so appending the monsters doesn't touch the engine's own list of heroines.
  std::vector<Handle<Zaku>> everyone = FestraEngine::heroList;
  std::ranges::copy(FestraEngine::aiList, std::back_inserter(everyone));
  for (const Handle<Zaku>& actor : everyone) {
    for (MoveEventType type : {MoveEventType::OnTeamateEvade, MoveEventType::OnTeamateDeath}) {
      // The actor and the type are captured by value because they change with each turn of the
      // loop. The vector is captured by reference and outlives the fight stepped in this test.
      actor->AddListener(type, [&heard, actor, type](const FestraContext& ctx) {
        heard.push_back({actor, type, ctx.Receiver()});
      });
    }
  }
  // Every strike of the first monster misses, so the heroines evade it.
  FestraEngine::aiList[0]->casterTags.Union(Zion::HitTagSystem().Convert(TagSystem::ReservedTag::MISS));
  const auto sideOf = [](const Handle<Zaku>& zaku) { return zaku->mirror; };
  EXPECT_TRUE(test::StepUntil([] { return AllDead(FestraEngine::aiList) || AllDead(FestraEngine::heroList); }, 120));

  // A set of pairs keeps one entry for each kind of event and side, however often it was heard.
  // That is enough to show that both kinds occurred.
  std::set<std::pair<MoveEventType, int>> kinds;  // what was heard, by side
  for (const Heard& event : heard) {
    ASSERT_TRUE(event.from);
    // The facing stands for the side here: 1 for the heroines and -1 for the monsters.
    EXPECT_EQ(sideOf(event.listener), sideOf(event.from)) << "an actor heard the other side";
    kinds.insert({event.type, sideOf(event.listener)});
  }
  // The monsters fell one by one, each heard by the living of its side, itself included.
  EXPECT_TRUE(kinds.contains({MoveEventType::OnTeamateDeath, -1}));
  EXPECT_TRUE(kinds.contains({MoveEventType::OnTeamateEvade, 1}));
  EXPECT_TRUE(std::ranges::any_of(heard, [](const Heard& event) {
    return event.type == MoveEventType::OnTeamateDeath && event.listener == event.from;
  })) << "the fallen heard its own fall";
}

TEST_F(FestraEngineTest, TheSameSeedFightsTheSameBattleAndAnotherAnother) {
  const engine::Bytes first = Fight(1000);
  const engine::Bytes again = Fight(1000);
  const engine::Bytes other = Fight(1001);
  // The exported bytes are compared whole, so any difference in the recorded course of the battle
  // fails the test. The second comparison shows that the record does depend on the seed.
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
}

// For comparing the records between processors: with VORDA_RECORD_FOLDER set, the records of two seeds go there.
TEST_F(FestraEngineTest, WritesTheRecordsOfTwoSeedsWhereAsked) {
  const char* folder = std::getenv("VORDA_RECORD_FOLDER");
  if (folder == nullptr) GTEST_SKIP() << "VORDA_RECORD_FOLDER names no folder";
  for (const int seed : {1000, 1001}) {
    // Each seed is fought in its own child, so the files don't depend on which tests ran before or
    // on the order of the seeds.
    engine::File::WriteAllBytes(std::string(folder) + "/record" + std::to_string(seed), Fight(seed));
  }
}

TEST_F(FestraEngineTest, ALaterBattleInTheSameProcessFightsAsInAFreshGame) {
  // The clock seeds a test battle, so each battle here takes a later second, fought first in a fresh game: nothing but
  // the bundles ran before it.
  const engine::Bytes second = Fight(2000);
  const engine::Bytes third = Fight(3000);
  // This battle is there to leave its traces behind; its record is not looked at. The reference
  // fights above ran in children, so the clock here has not yet reached 1000, and 1000, 2000 and
  // 3000 can follow in rising order.
  FightHere(1000);
  EXPECT_EQ(FightHere(2000), second);
  EXPECT_EQ(FightHere(3000), third);
}

TEST_F(FestraEngineTest, ATestBattleTakesTheWholeSecondsSinceStartUpEvenWithTheServersStartData) {
  // The server's data is put in place before the battle starts, so taking 12 from the clock shows
  // a choice between two seeds that were both at hand.
  PlayerResources::Instance()->_StageStartData = Game::StageStartData{.BattleSeed = 4242};
  StartHarness(12);
  EXPECT_EQ(FestraCoreEnv::Current()->core->Seed(), 12);
  EXPECT_EQ(engine::ClassOf<FestraDebug>().FindField("seed"), nullptr) << "a test scene chooses no seed";
}

TEST_F(FestraEngineTest, TheBattlesCoreAndRecordAreTheEnginesOwnClassWideFields) {
  const Handle<FestraEngine> engine = StartHarness(12);
  // The static field owns the environment and Current gives a handle, so a handle is made of the
  // field for the comparison.
  EXPECT_EQ(FestraCoreEnv::Current(), Handle<FestraCoreEnv>(FestraEngine::CoreEnv));
  EXPECT_EQ(FestraEngine::CoreEnv->core, FestraEngine::CoreContext);
  const auto read = VordaLua::DoString(
      "local e = vorda.FestraEngine return e.CoreContext:Seed(), e.CoreEnv:IsArbitraryRecording(), "
      "e.CoreEnv.core:Seed()");
  EXPECT_EQ(read.at(0).As<int>(), 12);
  EXPECT_EQ(read.at(1).As<bool>(), FestraEngine::CoreEnv->IsArbitraryRecording());
  EXPECT_EQ(read.at(2).As<int>(), 12);
  // The script values were taken before this call, because ending the battle clears both fields
  // and scripts then read nil.
  engine->EndBattle();
  EXPECT_FALSE(FestraEngine::CoreEnv);
  EXPECT_FALSE(FestraEngine::CoreContext);
  EXPECT_TRUE(VordaLua::DoString("return vorda.FestraEngine.CoreEnv == nil and vorda.FestraEngine.CoreContext == nil")
                  .at(0)
                  .As<bool>());
}

TEST_F(FestraEngineTest, ATestBattleIsSilentUnlessItsSwitchAsksForTheAttacksSounds) {
  // Looks for the cue on the sound manager's own audio sources. It can serve as a marker because
  // the rows below give "defeat" to the two attacks.
  const auto attacksSounded = [] {
    const auto sources = SoundManager::Instance()->GetGameObject()->GetComponents<engine::AudioSource>();
    return std::ranges::any_of(sources, [](const auto& source) { return source->CueName() == "defeat"; });
  };
  std::string rows = "MoveName,CueSheet,CueName,Delay,duration\n";
  for (const std::string move : {"akari_combo", "yuna_shot"}) rows += move + ",Battle,defeat,0,1\n";
  test::ProvideRows("BattleSFX", rows);
  // The table may have been read already, so it is read again to take in the rows provided above.
  // This comes before the battle, whose attacks look their sounds up there.
  BattleSFXConfig::InitOrReset(true);
  StartHarness(1000);
  test::StepSeconds(5);
  EXPECT_FALSE(attacksSounded());

  const Handle<GameObject> aids = GameObject::Create<RectTransform>("aids");
  const Handle<TestSoundCtrl> switches = aids->AddComponent<TestSoundCtrl>();
  // The four switches are given real toggles, and just the one for normal attacks is turned on.
  // The battle of the silent check is still running, so the sounds start without a restart.
  for (Handle<engine::Toggle>* toggle :
       {&switches->TNormalAttack, &switches->TSPAttack, &switches->TPassiveAttack, &switches->THit}) {
    *toggle = GameObject::Create<RectTransform>("toggle", aids->GetTransform())->AddComponent<engine::Toggle>();
  }
  switches->TNormalAttack->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(test::StepUntil(attacksSounded, 5));
}

TEST_F(FestraEngineTest, AChangeOfHPPopsUpByItsSignAndTagsShieldBeforeCritical) {
  StartHarness(1000);
  const Handle<BattleHUDController> hud = FestraEngine::hudController();
  ASSERT_TRUE(hud);
  Zaku& slime = *FestraEngine::aiList[0];
  const TagSystem& tags = Zion::HitTagSystem();
  const Flags256 critical = tags.Convert(TagSystem::ReservedTag::CRITICAL);
  // Both tags are set at once to show the order of precedence: the pop-up names the shield and
  // keeps the minus sign that a critical hit drops.
  const Flags256 shieldAndCritical(tags.Convert(TagSystem::ReservedTag::SHIELD), critical);
  struct Case {
    int damage;
    Flags256 tags;
    const char* number;
    const char* type;
  };
  // Damage is a loss, so a negative one heals: -120 shows "+120" and 45 shows "-45". A critical
  // hit shows the bare "120" with its type, and a miss shows its type without a number.
  for (const Case& c : {Case{-120, {}, "+120", ""}, Case{120, critical, "120", "Critical"},
                        Case{120, shieldAndCritical, "-120", "Shield"}, Case{45, {}, "-45", ""},
                        Case{0, tags.Convert(TagSystem::ReservedTag::MISS), "", "Miss"}}) {
    // The count is taken before each call, so NewestView is known to be the pop-up that this case
    // made.
    const int before = hud->LivingCount();
    FestraEngine::gameEngineBehaviour->CastFloating(slime, c.damage, c.tags);
    ASSERT_EQ(hud->LivingCount(), before + 1) << c.damage;
    const Handle<BattleHUDView> view = hud->NewestView();
    EXPECT_EQ(view->NumberText->GetText(), c.number);
    EXPECT_EQ(view->TypeText->GetText(), c.type);
  }
  // Zero without a tag has nothing to tell, so no view is added. The miss above was also 0, but
  // its tag was enough to show it.
  const int before = hud->LivingCount();
  FestraEngine::gameEngineBehaviour->CastFloating(slime, 0, {});
  EXPECT_EQ(hud->LivingCount(), before);

  // The pop-up stands on the battle plane, at depth 0, whatever the receiver's depth.
  const Vector3 at = slime.GetTransform()->Position();
  slime.GetTransform()->SetPosition({at.x, at.y, 3});
  FestraEngine::gameEngineBehaviour->CastFloating(slime, 45, {});
  // Without this check the next one would prove nothing, because a head that already stood at
  // depth 0 would pass too.
  EXPECT_NE(slime.GetHeadPosition().z, 0);
  EXPECT_FLOAT_EQ(hud->NewestView()->GetTransform()->Position().z, 0);

  // A pop-up that shows nothing still takes its two draws, which the foes' choices see.
  FestraEngine::SeedGlobalRandom(5);
  FestraEngine::gameEngineBehaviour->CastFloating(slime, 0, {});
  const float next = FestraEngine::RandomRange(0.0f, 1.0f);
  FestraEngine::SeedGlobalRandom(5);
  FestraEngine::RandomRange(0.0f, 1.0f);
  FestraEngine::RandomRange(0.0f, 1.0f);
  EXPECT_EQ(FestraEngine::RandomRange(0.0f, 1.0f), next);

  // Without a pop-up controller there is nothing to place, and nothing is drawn.
  engine::Destroy(hud->GetGameObject());
  // Destruction takes effect with the next frame; until then the controller could still be found.
  test::StepFrames(1);
  ASSERT_FALSE(FestraEngine::hudController());
  FestraEngine::SeedGlobalRandom(5);
  const float first = FestraEngine::RandomRange(0.0f, 1.0f);
  FestraEngine::SeedGlobalRandom(5);
  FestraEngine::gameEngineBehaviour->CastFloating(slime, 45, {});
  // The first draw after seeding is unchanged, so the call took none at all. This differs from the
  // empty pop-up above, which takes two.
  EXPECT_EQ(FestraEngine::RandomRange(0.0f, 1.0f), first);
}

TEST_F(FestraEngineTest, TheLastFoesDeathSlowsTheBattleForAMoment) {
  const Handle<FestraEngine> engine = StartHarness(1000);
  int kills = 0;
  // The sign of the receiver's facing makes sure that a fallen monster was reported, so the count
  // of 3 stands for the three monsters.
  FestraEngine::heroList[0]->AddListener(MoveEventType::OnEnemyKilled,
                                         [&](const FestraContext& ctx) { kills += ctx.Receiver()->mirror < 0; });
  ASSERT_TRUE(test::StepUntil([] { return AllDead(FestraEngine::aiList); }, 120));
  EXPECT_EQ(kills, 3);
  // A battle without a stage shows no drop, so a drop may still come in this wave.
  EXPECT_FALSE(FestraEngine::wavedroped);
  // The last death sets the battle's root clock to three quarters and locks the blocks. After 1.1
  // s both are back, so the effect lasts no longer than that.
  EXPECT_FLOAT_EQ(engine::Clock::Named("root")->LocalTimeScale(), 0.75f);
  EXPECT_FALSE(engine->blockApplyEnabled);
  test::StepSeconds(1.1);
  EXPECT_FLOAT_EQ(engine::Clock::Named("root")->LocalTimeScale(), 1);
  EXPECT_TRUE(engine->blockApplyEnabled);
}

TEST_F(FestraEngineTest, TheStagesDeathHandlerTellsTheOtherSideOfTheContextsOwner) {
  StartHarness(1000);
  int heard = 0;
  for (const Handle<Zaku>& foe : FestraEngine::aiList) {
    foe->AddListener(MoveEventType::OnEnemyKilled,
                     [&](const FestraContext& ctx) { heard += ctx.Receiver() == FestraEngine::heroList[0]; });
  }
  ASSERT_FALSE(FestraEngine::aiList.empty());
  // The owner of this context is the one who fell. The listeners sit on the opposing side, and
  // each of them must hear of her once, as the sum below shows.
  FestraEngine::OnDie({.owner = FestraEngine::heroList[0]});
  EXPECT_EQ(heard, static_cast<int>(FestraEngine::aiList.size()));
  // A context without its dead tells nobody.
  FestraEngine::OnDie({});
  EXPECT_EQ(heard, static_cast<int>(FestraEngine::aiList.size()));
}

TEST_F(FestraEngineTest, PausesOnceForANetworkLossAndResumesSlowMotionAfter) {
  StartHarness(7);
  const Handle<engine::Clock> root = engine::Clock::Named("root");
  const int slow = FestraEngine::CreateTimeEffect(0.5f, 2);
  // The call returns an id of 0 or more for an effect that runs, and -1 where none was started.
  EXPECT_GE(slow, 0);
  EXPECT_FLOAT_EQ(root->LocalTimeScale(), 0.5f);
  WorldEvent::Dispatcher(EventConfig::NETWORK_DISCONNECT);
  // The second loss must not stack a second pause: the single reconnection below has to lift it
  // for both clocks.
  WorldEvent::Dispatcher(EventConfig::NETWORK_DISCONNECT);
  EXPECT_FLOAT_EQ(root->LocalTimeScale(), 0);
  EXPECT_FLOAT_EQ(engine::Clock::Named("indie")->LocalTimeScale(), 0);
  test::StepSeconds(1);
  WorldEvent::Dispatcher(EventConfig::NETWORK_RECONNECT_SUCCESS);
  // The slow motion did not age while the pause governed.
  EXPECT_FLOAT_EQ(root->LocalTimeScale(), 0.5f);
  EXPECT_EQ(engine::Clock::Named("indie")->LocalTimeScale(), 1);
  // The slow motion was created for 2 s, so 2.1 s are enough even if none of that time had passed
  // before the pause.
  test::StepSeconds(2.1);
  EXPECT_FLOAT_EQ(root->LocalTimeScale(), 1);
  EXPECT_TRUE(FestraEngine::gameEngineBehaviour->blockApplyEnabled);
}

TEST_F(FestraEngineTest, AnEffectOfNoTimeLeavesTheBlocksUnlocked) {
  const Handle<FestraEngine> engine = StartHarness(7);
  // Blocks are locked while an effect runs and freed when it ends. An effect of no length is never
  // registered, so it must not lock them in the first place.
  EXPECT_EQ(FestraEngine::CreateTimeEffect(0.5f, 0), -1);
  EXPECT_TRUE(engine->blockApplyEnabled);
  EXPECT_FALSE(FestraEngine::IsInTimeEffect());
}

TEST_F(FestraEngineTest, PooledEffectsDrawBehindTheLoadingScreenAndInFrontOfTheHUDOnceLoaded) {
  const Handle<CBGameUIManager> ui = test::StartUi();
  const Handle<FestraEngine> engine = StartHarness(7);
  const Handle<engine::Camera> effects = CBEffectPool::Instance()->EffectCamera();
  ASSERT_TRUE(effects && ui->UICamera());
  const float screens = ui->UICamera()->depth;
  // A camera with a higher depth draws later and so on top. One above the screens puts the effects
  // in front, and one below, while loading, puts them behind.
  EXPECT_EQ(effects->depth, screens + 1);

  engine->StartRoutine(engine->LoadGameBegin());
  EXPECT_EQ(effects->depth, screens - 1);
  engine->StartRoutine(engine->LoadGameFinish());
  // The end of loading is a routine that runs over frames, so the depth is read only after it has
  // had 0.6 s.
  test::StepSeconds(0.6);
  EXPECT_EQ(effects->depth, screens + 1);
}

/// Starts a battle of that team, or of the stage's own without one, and notes when it has begun. A routine keeps
/// what it is given by value, since a capturing lambda's captures are gone once the lambda is.
engine::Routine StartBattleAndNote(Handle<FestraEngine> engine, std::shared_ptr<SpecialCombatData> team, bool* done) {
  // The flag is set once StartBattle has run to its end. The routine writes through a plain
  // pointer, so the caller's variable must live until then.
  co_await engine->StartBattle(std::move(team), false, nullptr, nullptr);
  *done = true;
}

/// Whether scripts see the battle as one that the server did not seed.
bool ScriptsSeeASpecialBattle() {
  // As gives an optional, and comparing it with true makes an answer that is no boolean count as
  // false.
  return VordaLua::DoString("return vorda.FestraEngine.IsSpecialBattle").front().As<bool>() == true;
}

TEST_F(FestraEngineTest, AFixedSpecialTeamFightsOnTheClocksSeedEvenWithTheServersStartData) {
  const Handle<FestraEngine> engine = StartHarness(7);
  PlayerResources::Instance()->_StageStartData = Game::StageStartData{.BattleSeed = 4242};
  // With the switch off, StartBattle chooses its seed as the game does, from the kind of team and
  // the server's data, and not as a test battle.
  engine->isTest = false;
  auto team = std::make_shared<SpecialCombatData>();
  // The four lists run in parallel: the entries at one index describe one heroine.
  team->heros = {FestraEngine::heroList[0]->card->CardUnit->CardOrMonsterId};
  team->levels = {1};
  team->ranks = {1};
  team->sps = {0};
  bool done = false;
  engine->StartRoutine(StartBattleAndNote(engine, team, &done));
  ASSERT_TRUE(test::StepUntil([&] { return done; }, 5));
  EXPECT_NE(FestraCoreEnv::Current()->core->Seed(), 4242);
  EXPECT_TRUE(ScriptsSeeASpecialBattle());

  // The flag is cleared before each start; left true, the wait would end at once and the seed of
  // the earlier battle would be read. Without a special team the server's 4242 applies.
  done = false;
  engine->StartRoutine(StartBattleAndNote(engine, nullptr, &done));
  ASSERT_TRUE(test::StepUntil([&] { return done; }, 5));
  EXPECT_EQ(FestraCoreEnv::Current()->core->Seed(), 4242);
  EXPECT_FALSE(ScriptsSeeASpecialBattle());

  // A stage that the server never started is fought on the clock's seed too.
  PlayerResources::Instance()->_StageStartData.reset();
  done = false;
  engine->StartRoutine(StartBattleAndNote(engine, nullptr, &done));
  ASSERT_TRUE(test::StepUntil([&] { return done; }, 5));
  EXPECT_TRUE(ScriptsSeeASpecialBattle());
}

TEST_F(FestraEngineTest, ASpecialTeamFightsWithTheSpecialSkillsItNamesAndNoneWhereItNamesNone) {
  const Handle<FestraEngine> engine = StartHarness(7);
  engine->isTest = false;
  const int heroine = FestraEngine::heroList[0]->card->CardUnit->CardOrMonsterId;
  // The check of 0 below needs a heroine who would otherwise have a skill of her own; without one,
  // a table entry of 0 and an ignored entry would look the same.
  ASSERT_NE(Card(heroine, 1, 1, 0).SpSkillID, 0) << "her stars give her a special skill of her own";
  auto team = std::make_shared<SpecialCombatData>();
  team->heros = {heroine, heroine};
  team->levels = {1, 1};
  team->ranks = {1, 1};
  team->sps = {0, 204};
  bool done = false;
  engine->StartRoutine(StartBattleAndNote(engine, team, &done));
  ASSERT_TRUE(test::StepUntil([&] { return done; }, 5));
  // The harness's own battle stood its team first.
  const std::vector<Handle<Zaku>>& heroes = FestraEngine::heroList;
  ASSERT_GE(heroes.size(), 2u);
  // The new team stands after the harness's heroines, so it is found from the end of the list.
  // With three there before, these are indices 3 and 4.
  EXPECT_EQ(heroes[heroes.size() - 2]->card->SpSkillID, 0);
  EXPECT_EQ(heroes.back()->card->SpSkillID, 204);
}

TEST_F(FestraEngineTest, ASpecialTeamTakesItsLevelsAndItsCaptainAsTheTableWritesThem) {
  const Handle<FestraEngine> engine = StartHarness(7);
  engine->isTest = false;
  const int heroine = FestraEngine::heroList[0]->card->CardUnit->CardOrMonsterId;
  auto team = std::make_shared<SpecialCombatData>();
  team->heros = {heroine, heroine};
  // Level 0 is an unusual value on purpose: it must reach the card as it is and not be raised to
  // 1.
  team->levels = {0, 7};
  team->ranks = {1, 1};
  team->sps = {0, 0};
  // The team has two members, so 9 points at nobody. The number is kept as given and not brought
  // into range.
  team->captain = 9;
  bool done = false;
  engine->StartRoutine(StartBattleAndNote(engine, team, &done));
  ASSERT_TRUE(test::StepUntil([&] { return done; }, 5));
  const std::vector<Handle<Zaku>>& heroes = FestraEngine::heroList;
  ASSERT_GE(heroes.size(), 2u);
  EXPECT_EQ(heroes[heroes.size() - 2]->card->Level, 0);
  EXPECT_EQ(heroes.back()->card->Level, 7);
  // A captain beyond the team leads nothing, and the record names the one that the table gave.
  EXPECT_EQ(FestraEngine::captain, 9);
}

TEST_F(FestraEngineTest, OnlyAnInstanceActsItsEventsAndReachesThoseAddedToItsList) {
  StartHarness(7);
  const Handle<Zaku> hero = FestraEngine::heroList.at(0);
  const Handle<MoveInfo> moveTemplate = hero->thisInfo->moveSets.at(0).attackMoves.at(0);
  const Handle<MoveInfo> instance = MoveInfo::InstantiateMove(moveTemplate, false);
  ASSERT_TRUE(instance && instance->moveEventList);
  // A delayed event keeps its move from the pool while it waits, which shows that it acted.
  const auto delayed = std::make_shared<MoveEvent>();
  delayed->moveEventType = MoveEventType::OnAttackLand;
  delayed->delay = 60;
  // The same event is added to the template's own list and to the instance's list, so the two
  // calls below differ only in which of the moves is asked to act.
  moveTemplate->moveEvents.push_back(delayed);
  instance->moveEventList->push_back(delayed);
  const int held = instance->RefCount();
  moveTemplate->EventAct(hero, MoveEventType::OnAttackLand, {});
  EXPECT_EQ(moveTemplate->RefCount(), 0);
  instance->EventAct(hero, MoveEventType::OnAttackLand, {});
  // The waiting event holds the instance, which shows as one more reference. With a delay of 60
  // the hold can't have ended by the time of this check.
  EXPECT_EQ(instance->RefCount(), held + 1);
  // The template is shared content, so the added event is taken off again.
  moveTemplate->moveEvents.pop_back();
}

TEST_F(FestraEngineTest, ADelayedEventWaitsOnTheEnginesRoutinesAndStoppedThereNeitherActsNorLetsGo) {
  const Handle<FestraEngine> engine = StartHarness(7);
  const Handle<Zaku> hero = FestraEngine::heroList.at(0);
  const Handle<MoveInfo> instance = MoveInfo::InstantiateMove(hero->thisInfo->moveSets.at(0).attackMoves.at(0), false);
  MoveEvent delayed;
  delayed.delay = 0.05f;
  const int held = instance->RefCount();
  delayed.Act(*hero, instance, {});
  // The hold is taken when the event begins to wait, not when it acts, so the instance can't be
  // handed out again in between.
  EXPECT_EQ(instance->RefCount(), held + 1);
  engine->StopAllRoutines();
  test::StepFrames(10);
  // The release belongs to the end of the stopped routine and never comes, so the count stays one
  // higher. The second event then brings it to held + 2, and its own release returns it to held +
  // 1.
  EXPECT_EQ(instance->RefCount(), held + 1);

  delayed.Act(*hero, instance, {});
  EXPECT_TRUE(test::StepUntil([&] { return instance->RefCount() == held + 1; }, 1));
}

TEST_F(FestraEngineTest, ItsModifierCacheAndProjectilesAreBattleComponents) {
  const Handle<FestraEngine> engine = StartHarness(7);
  // The conversion to the interface compiles only if both managers implement it. The calls with a
  // step of 0 then show that both can be updated through it.
  std::vector<IBattleComponent*> components{engine->modifierCacheMgr.get(), engine->projectileMgr.get()};
  for (IBattleComponent* component : components) {
    ASSERT_NE(component, nullptr);
    component->DoSomeUpdate(0);
  }
}

TEST_F(FestraEngineTest, ATestSceneReadsTheTablesAgain) {
  GameDesign::Init();
  const StageConfig* before = StageConfig::_()->GetDataList().front();
  StartHarness(7);
  EXPECT_NE(StageConfig::_()->GetData(before->id), before);
}

TEST_F(FestraEngineTest, EndBattleTwiceIsHarmlessAndGameOverStopsTheSteps) {
  const Handle<FestraEngine> engine = StartHarness(7);
  const Handle<Zaku> hero = FestraEngine::heroList[0];
  FestraEngine::SetGameOver();
  EXPECT_TRUE(VordaLua::DoString("return vorda.FestraEngine.Instance().gameOver").at(0).As<bool>());
  const float x = hero->GetTransform()->Position().x;
  test::StepSeconds(1);
  // The position is compared exactly, since an actor that takes no step must not move even by a
  // rounding error.
  EXPECT_EQ(hero->GetTransform()->Position().x, x);
  const Handle<GameObject> drops = FestraEngine::dropManager()->GetGameObject();
  engine->EndBattle();
  // No frame has been stepped since EndBattle, so the handle can be null only if the drops were
  // destroyed on the spot.
  EXPECT_FALSE(drops) << "the drops go at once";
  engine->EndBattle();
  EXPECT_FALSE(FestraCoreEnv::Current());
  EXPECT_FALSE(engine->projectileMgr);
  EXPECT_FALSE(engine->modifierCacheMgr);
  EXPECT_FALSE(engine->SpritePool);
  EXPECT_FALSE(engine->SpinePool);
}

TEST_F(FestraEngineTest, TheFirstFloatingNumberBorrowsTheBattlesFormatterAndTheBattlesEndGivesItBack) {
  const Handle<FestraEngine> engine = StartHarness(1000);
  Zaku& slime = *FestraEngine::aiList[0];
  // The pool hands out the formatter that came back last, so a probe put back now is the next one lent.
  Pooled<StringTools> probe = StringToolsPool::Get();
  // The address serves as the formatter's identity and is only compared, never followed, once the
  // probe has been returned.
  const StringTools* lent = probe.get();
  probe.reset();
  FestraEngine::gameEngineBehaviour->CastFloating(slime, 45, {});
  FestraEngine::gameEngineBehaviour->CastFloating(slime, 46, {});
  Pooled<StringTools> other = StringToolsPool::Get();
  EXPECT_NE(other.get(), lent) << "the battle holds the formatter it borrowed at the first number";
  // The order matters. This one goes back before the battle ends, so the formatter that the battle
  // returns is the last one in and the next one lent.
  other.reset();
  engine->EndBattle();
  EXPECT_EQ(StringToolsPool::Get().get(), lent) << "the battle's end gives the formatter back";
}

TEST_F(FestraEngineTest, ForgettingTheBattleLeavesTheCameraLookAtWithItsScene) {
  StartHarness(7);
  const Handle<GameObject> lookAt = FestraEngine::CameraLookAt();
  FestraEngine::CleanStatic();
  test::StepFrames(1);
  // Forgetting clears the engine's reference and not the object, which still belongs to its scene.
  // The next request therefore doesn't give the old one.
  EXPECT_TRUE(lookAt);
  EXPECT_NE(FestraEngine::CameraLookAt(), lookAt);
}

// Any engine that goes down forgets the battle, as the running one does.
TEST_F(FestraEngineTest, AnEngineGoingDownBesideTheRunningOneForgetsTheBattle) {
  const Handle<FestraEngine> running = StartHarness(7);
  ASSERT_EQ(FestraEngine::gameEngineBehaviour, running);
  auto stage = std::make_shared<CombatData>();
  // The stage has no waves, yet caching it still creates the cache, which is all that the check
  // below needs.
  running->StartRoutine(running->CacheEnemies(stage));
  test::StepFrames(1);
  ASSERT_TRUE(FestraEngine::KeepsEnemyCache());
  EXPECT_TRUE(VordaLua::DoString("return vorda.FestraEngine.cacheEnemys ~= nil").at(0).As<bool>())
      << "the cache is the class's, where scripts find it";

  const Handle<GameObject> stray = GameObject::Create("Stray");
  // The stray engine is told before its first frame that it is no test, so it doesn't set up a
  // second battle over the running one.
  stray->AddComponent<FestraEngine>()->isTest = false;
  test::StepFrames(1);
  engine::DestroyNow(stray);
  // The running engine's object still exists at this point, but the static fields that name it are
  // cleared, because they are shared by the whole class.
  EXPECT_FALSE(FestraEngine::gameEngineBehaviour);
  EXPECT_FALSE(FestraEngine::gameEngine);
  EXPECT_TRUE(FestraEngine::heroList.empty());
  EXPECT_FALSE(FestraEngine::KeepsEnemyCache()) << "the enemies cached for the battle go with it";
}

TEST_F(FestraEngineTest, AMonsterIsABossByItsRowAndEachCachingOfAStagesEnemiesStartsAFreshCache) {
  const Handle<FestraEngine> engine = StartHarness(7);
  const int monster = engine->GetComponent<FestraDebug>()->enemyList.at(0);
  ASSERT_FALSE(MonsterConfig::_()->GetData(monster)->isboss);
  // The call passes true while the monster's row says that it is no boss. The row decides.
  const Handle<Zaku> told = engine->AddEnemy(monster, {12, 0, 0}, 1, true, 0, 0);
  ASSERT_TRUE(told);
  EXPECT_FALSE(told->isBoss);

  auto stage = std::make_shared<CombatData>();
  stage->waves[1] = {WaveData{.id = 1, .mon = monster, .num = 1, .level = 1}};
  for (int caching = 0; caching < 2; ++caching) {
    engine->StartRoutine(engine->CacheEnemies(stage));
    test::StepFrames(3);
  }
  // The same single monster was cached twice. A cache that went on growing would report 2 here.
  EXPECT_EQ(engine->GetLeftMonsters(), 1);
}

TEST_F(FestraEngineTest, TheEnemiesPreMadeForAStageLeaveTheFightingOnesOnlyOnceAllAreMade) {
  const Handle<FestraEngine> engine = StartHarness(7);
  const std::size_t fighting = FestraEngine::aiList.size();
  const int monster = engine->GetComponent<FestraDebug>()->enemyList.at(0);
  auto stage = std::make_shared<CombatData>();
  stage->waves[1] = {WaveData{.id = 1, .mon = monster, .num = 1, .level = 1},
                     WaveData{.id = 2, .mon = monster, .num = 1, .level = 1}};
  engine->StartRoutine(engine->CacheEnemies(stage));
  test::StepFrames(1);
  // With the harness's three monsters this makes 3 + 2 = 5. The pre-made ones pass through the
  // list of fighting foes before they are set aside.
  EXPECT_EQ(FestraEngine::aiList.size(), fighting + 2) << "both pre-made, the first still among them";
  test::StepFrames(2);
  // The list is cleared as a whole, so the monsters that were fighting leave it too. The two
  // pre-made ones are still counted as left, now from the cache.
  EXPECT_TRUE(FestraEngine::aiList.empty());
  EXPECT_EQ(engine->GetLeftMonsters(), 2);
}

TEST_F(FestraEngineTest, AStageFlowBesideATestBattleDrawsItsNewFoesOnTheEnemiesLayers) {
  const Handle<FestraEngine> engine = StartHarness(7);
  const int monster = engine->GetComponent<FestraDebug>()->enemyList.at(0);
  const Handle<Zaku> alone = engine->AddEnemy(monster, {12, 0, 0}, 1, false, 0, 0);
  ASSERT_TRUE(alone);
  engine::GameObject::Create("StageManager")->AddComponent<StageManager>();
  const Handle<Zaku> staged = engine->AddEnemy(monster, {12, 0, 0}, 1, false, 0, 0);
  ASSERT_TRUE(staged);
  // Both monsters were added with the same arguments, so the stage manager created in between is
  // what makes the drawing order differ.
  EXPECT_NE(staged->_CellRuntimeProperty._chactor_order(), alone->_CellRuntimeProperty._chactor_order());
}

TEST_F(FestraEngineTest, TheEnemiesTotalHPIsNoneUntilTheStagesEnemiesAreCachedAndThenCountsTheFightingOnesToo) {
  const Handle<FestraEngine> engine = StartHarness(7);
  ASSERT_FALSE(FestraEngine::aiList.empty());
  // Monsters are fighting at this point, but no stage has been cached, and the total stays 0 until
  // that is done.
  EXPECT_EQ(engine->GetMonstersTotalHPFromWaveIndex(0, nullptr), 0);

  const int monster = engine->GetComponent<FestraDebug>()->enemyList.at(0);
  auto stage = std::make_shared<CombatData>();
  stage->waves[1] = {WaveData{.id = 1, .mon = monster, .num = 1, .level = 1}};
  engine->StartRoutine(engine->CacheEnemies(stage));
  test::StepFrames(3);
  const int total = engine->GetMonstersTotalHPFromWaveIndex(0, nullptr);
  // Fetching by wave 1 and id 1 moves the monster from the cache to the fighting ones. The total
  // is the same before and after, so it is counted once in either place.
  const Handle<Zaku> cached = engine->GetCacheZaku(1, 1);
  ASSERT_TRUE(cached);
  EXPECT_EQ(total, cached->unit()->hp.CurrentHP().GetIntValue());
  EXPECT_EQ(engine->GetMonstersTotalHPFromWaveIndex(0, nullptr), total);  // now among the fighting ones
}

TEST_F(FestraEngineTest, ACharactersInfoFindsTheActorOfItsObjectAsItStarts) {
  StartHarness(7);
  const Handle<GameObject> object = GameObject::Create("Carrier");
  // The info is added before the actor, so there is nothing to find yet at that moment. The lookup
  // happens at its start in the next frame, when both are on the object.
  const Handle<CharacterInfoScript> info = object->AddComponent<CharacterInfoScript>();
  const Handle<Zaku> zaku = object->AddComponent<Zaku>();
  test::StepFrames(1);
  EXPECT_EQ(info->GetZaku(), zaku);
}

TEST_F(FestraEngineTest, PlansAnActionOnTheBattlesClock) {
  StartHarness(7);
  bool ran = false;
  FestraEngine::Plan(0.05f, [&ran] { ran = true; });
  EXPECT_FALSE(ran);
  EXPECT_TRUE(test::StepUntil([&ran] { return ran; }, 1));
}

TEST(FestraEngineOutsideABattle, PlansNothing) {
  test::StartBundles();
  UtilScene::LoadScene("Empty", SceneMode::Single, false);
  bool ran = false;
  // Even a delay of 0 runs nothing here: a plan needs a running engine to wait on, and the empty
  // scene has none.
  FestraEngine::Plan(0, [&ran] { ran = true; });
  test::StepFrames(3);
  EXPECT_FALSE(ran);
}

TEST_F(FestraEngineTest, AHeroineStartsAsHerObjectStartsAndAMonsterOnlyWhenTheEngineStartsIt) {
  const Handle<FestraEngine> engine = StartHarness(7);
  const Handle<Zaku> hero = FestraEngine::heroList.at(0);
  const Handle<Zaku> heroine = FestraEngine::CreateZakuRaw(hero->thisInfo->entityID.GUID_STR());
  heroine->LoadUnit(*hero->unit(), 0, false);
  engine->InitZaku(heroine, hero->thisInfo->entityID.GUID_STR(), 1);
  // InitZaku has filled the cached transform already, before the object's first frame.
  EXPECT_EQ(heroine->TransformCache(), heroine->GetTransform());
  const Handle<Zaku> monster = FestraEngine::CreateZakuRaw(hero->thisInfo->entityID.GUID_STR());
  monster->LoadUnit(*hero->unit(), 1, false);
  engine->InitZaku(monster, hero->thisInfo->entityID.GUID_STR(), -1);
  monster->isHero = false;
  EXPECT_FALSE(heroine->IsStarted());
  test::StepFrames(1);
  EXPECT_TRUE(heroine->IsStarted());
  EXPECT_FALSE(monster->IsStarted());
}

// A test engine sets itself up as it starts, so one that is told before its first frame that it is no test waits for
// the game to reach it.
TEST(FestraEngineOutsideABattle, AnEngineToldItIsNoTestBeforeItStartsSetsNothingUp) {
  test::StartBundles();
  const Handle<GameObject> object = GameObject::Create("Engine");
  const Handle<FestraEngine> engine = object->AddComponent<FestraEngine>();
  // This has to come before the first frame, because the engine reads the switch when it starts.
  engine->isTest = false;
  test::StepFrames(2);
  EXPECT_FALSE(FestraEngine::globalTimeScaleStack.has_value()) << "not initialised";
  EXPECT_FALSE(engine->gameLoaded());
}

TEST(FestraEngineOutsideABattle, ItsClassWideFieldsAndPoolsCanBeWrittenAndForgettingTheBattleEmptiesThem) {
  test::StartBundles();
  const Handle<GameObject> object = GameObject::Create("Engine");
  const Handle<FestraEngine> engine = object->AddComponent<FestraEngine>();
  engine->isTest = false;
  FestraEngine::gameEngineBehaviour = engine;
  // Scripts write and read the class-wide fields by name.
  VordaLua::DoString("local e = vorda.FestraEngine e.gameEngine = e.gameEngineBehaviour:GetGameObject()");
  EXPECT_EQ(FestraEngine::gameEngine, object) << "kept without a running engine";

  engine::Owned<Minecraft> bar = engine::MakeOwned<Minecraft>();
  // The handle watches the bar without owning it. Ownership moves to the static field, so the
  // handle turns null when forgetting the battle destroys the bar.
  const Handle<Minecraft> written = bar;
  FestraEngine::enemyMinecraft = std::move(bar);
  FestraEngine::ControlHud = std::make_unique<TouchControlHub>();
  const std::vector<Any> seen = VordaLua::DoString(
      "local e = vorda.FestraEngine return e.enemyMinecraft, e.minecraft == nil, e.ControlHud ~= nil");
  EXPECT_EQ(seen.at(0).As<Handle<Minecraft>>(), written);
  EXPECT_TRUE(seen.at(1).As<bool>());
  EXPECT_TRUE(seen.at(2).As<bool>());
  FestraEngine::minecraft = engine::MakeOwned<Minecraft>();
  EXPECT_TRUE(FestraEngine::minecraft);
  // Scripts may clear the pools of the engine they find, and the static accessors must then answer
  // with nothing.
  VordaLua::DoString("local e = vorda.FestraEngine.Instance() e.SpritePool = nil e.SpinePool = nil");
  EXPECT_FALSE(FestraEngine::RunningSpritePool());
  EXPECT_FALSE(FestraEngine::RunningSpinePool());

  FestraEngine::CleanStatic();
  EXPECT_FALSE(FestraEngine::gameEngine);
  EXPECT_FALSE(FestraEngine::gameEngineBehaviour);
  EXPECT_FALSE(written) << "the bars go with the battle";
  EXPECT_FALSE(FestraEngine::minecraft);
  EXPECT_FALSE(FestraEngine::ControlHud);
}

TEST(FestraEngineOutsideABattle, FindsNoEngineInASceneWithoutOne) {
  test::StartBundles();
  UtilScene::LoadScene("Empty", SceneMode::Single, false);
  EXPECT_FALSE(FestraEngine::HasInstance());
  EXPECT_FALSE(FestraEngine::Instance());
}

TEST(FestraEngineOutsideABattle, AValidPositionStopsShortOfAnObstacleOnItsLayerAtWaistHeight) {
  test::StartBundles();
  UtilScene::LoadScene("Empty", SceneMode::Single, false);
  // Start and target are the same point, so there is no way to test and the point comes back
  // unchanged.
  EXPECT_EQ(FestraEngine::GetValidPosition({1, 0, 0}, {1, 0, 0}, 0.4f), Vector3(1, 0, 0));
  EXPECT_EQ(FestraEngine::GetValidPosition({0, 0, 0}, {5, 2, 0}, 0.4f), Vector3(5, 2, 0));

  // A wall whose near face stands at x 2.5, from the floor to above the waist.
  const Handle<GameObject> wall = GameObject::Create("wall");
  // A box collider is one unit wide by default, so a centre at 3 puts the near face at 2.5, and a
  // centre at height 0.5 makes it reach from 0 to 1.
  wall->GetTransform()->SetPosition({3, 0.5f, 0});
  wall->AddComponent<BoxCollider>();
  wall->SetLayer(0);
  EXPECT_EQ(FestraEngine::GetValidPosition({0, 0, 0}, {5, 2, 0}, 0.4f), Vector3(5, 2, 0));  // not an obstacle's layer
  wall->SetLayer(11);
  const Vector3 stopped = FestraEngine::GetValidPosition({0, 0, 0}, {5, 2, 0}, 0.4f);
  // The stop is the near face less the radius: 2.5 - 0.4 = 2.1. The target's height of 2 is kept
  // although the way is tested at waist height.
  EXPECT_FLOAT_EQ(stopped.x, 2.1f);
  EXPECT_EQ(stopped.y, 2);
  EXPECT_EQ(stopped.z, 0);
  // Short of the wall, but within the radius of it.
  EXPECT_FLOAT_EQ(FestraEngine::GetValidPosition({0, 0, 0}, {2.3f, 0, 0}, 0.4f).x, 2.1f);
  // Here 2 + 0.4 = 2.4 stays short of the face at 2.5, so the target stands. At 2.3 the sum was
  // 2.7, which is why that one was pulled back to 2.1.
  EXPECT_EQ(FestraEngine::GetValidPosition({0, 0, 0}, {2, 0, 0}, 0.4f), Vector3(2, 0, 0));

  // The layers, like the engine's other class-wide settings, are a field that scripts read and write by name, and a
  // return to start-up gives its first value back.
  EXPECT_EQ(VordaLua::DoString("return vorda.FestraEngine.IgnoreLayer").at(0).As<int>(), 2048);
  // The setting is a bit mask: 2048 is bit 11, the layer of the wall, and 1 is bit 0. With the
  // mask at 1 the wall no longer counts and the full way is open.
  VordaLua::DoString("vorda.FestraEngine.IgnoreLayer = 1");
  EXPECT_EQ(FestraEngine::GetValidPosition({0, 0, 0}, {5, 2, 0}, 0.4f), Vector3(5, 2, 0));
  VordaLua::DoString("vorda.FestraEngine.s_front_offset = 1.5");
  EXPECT_EQ(FestraEngine::s_front_offset, 1.5f);
  FestraEngine::s_HUD_Range = Vector2(1, 2);
  EXPECT_EQ(VordaLua::DoString("return vorda.FestraEngine.s_HUD_Range.y").at(0).As<double>(), 2);
  // The settings are static and would carry their changed values into later tests. The reset also
  // shows that each one returns to its first value, whether a script or C++ code changed it.
  engine::ResetGlobals();
  EXPECT_EQ(FestraEngine::IgnoreLayer, 2048);
  EXPECT_EQ(FestraEngine::s_front_offset, 0.8f);
  EXPECT_EQ(FestraEngine::s_HUD_Range, Vector2(0, 3));
}

TEST(FestraEngineMembers, ScriptsCanCallTheSoulLinkStepsAndTheModifierLoad) {
  for (const char* name : {"AdddAssistSihunSkillFunc", "AddHeroSihunSkillFunc"}) {
    const auto methods = engine::ClassOf<FestraEngine>().FindMethods(name).methods;
    // Exactly one method may carry each name, so a call from a script can't be ambiguous, and its
    // `calling` must be set for the call to be possible.
    ASSERT_EQ(methods.size(), 1u) << name;
    EXPECT_TRUE(methods[0]->calling) << name;
  }
  // The pop-up numbers belong to the running engine, which holds their controller and formatter.
  const auto floating = engine::ClassOf<FestraEngine>().FindMethods("CastFloating").methods;
  ASSERT_EQ(floating.size(), 1u);
  EXPECT_FALSE(floating[0]->Is(engine::Method::kStatic));
  const auto loads = engine::ClassOf<FestraResManager>().FindMethods("LoadModifier").methods;
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_TRUE(loads[0]->calling);
}

}  // namespace
}  // namespace vorda
