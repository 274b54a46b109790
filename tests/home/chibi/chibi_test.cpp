// Chibis in the courtyard: made from the tables, born on the walk grid, walking under their trees, and tapped.
#include <gmock/gmock.h>

#include "design/global_design_config.h"
#include "design/home/hang_configs.h"
#include "design/home/hon_jin_config.h"
#include "design/home/sd_configs.h"
#include "design/home/sd_way_point_config.h"
#include "design/stories/story_config.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/behaviour/behaviour_tree_asset.h"
#include "engine/object/random.h"
#include "engine/object/reflection.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton_animation.h"
#include "home/chibi/hon_jin_sd_cfg.h"
#include "home/chibi/sd_agent.h"
#include "home/chibi/sd_nav_mesh_agent.h"
#include "home/chibi/sd_shadow.h"
#include "home/chibi/sd_spine_animation_controller.h"
#include "home/chibi/sd_stage_agent.h"
#include "home/hub/hon_jin_cache.h"
#include "home/hub/hon_jin_god.h"
#include "home/hub/hon_jin_manager.h"
#include "home/incidents/red_alert.h"
#include "home/walk/mahatten.h"
#include "home/walk/wow.h"
#include "player/player_resources.h"
#include "script/vorda_lua.h"
#include "story/panels/story_panel.h"
#include "story/runner/c_process.h"
#include "story/runner/c_story_model.h"
#include "support/content.h"
#include "support/courtyard.h"
#include "support/frames.h"
#include "support/isolation.h"
#include "support/panels.h"
#include "support/tables.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

// These numbers are keys of HonJinConfig rows. LoadShinjuku takes them to make a chibi, and
// several tests fetch the kStander row with GetData and edit it before making her, so that she is
// made from the edited row.
constexpr int kWalker = 101;   // Akari strolling about the courtyard.
constexpr int kStander = 103;  // Akari waiting with a task.

// GoogleTest builds a new fixture for each test, so the seeding and the entry into the courtyard
// run before each body. Making and birth are separate helpers because the state between them
// matters: a chibi that is made but not born keeps her place, runs no tree and cannot be clicked.
// Tests of that state call Make, the others mostly Born.
class CourtyardChibis : public testing::Test {
 protected:
  // Seeded, so that where the walkers are born and where they wander is the same in every run: unseeded, the second
  // walker's walk now and then crossed the cell that the first holds and released it, as two walkers on one cell do.
  CourtyardChibis() {
    // The seed is set before the courtyard is entered, so that random draws made on entering also
    // come from the fixed sequence.
    engine::Random::Seed(5);
    // ASSERT macros return from the function and so cannot be used in a constructor. A failed
    // entry is therefore recorded here, and the test body still runs.
    EXPECT_TRUE(test::EnterCourtyard());
  }

  // A refusal is reported through `errcode`, which holds "success" when the chibi was made. The
  // check here does not stop the test, so a caller may still get a null handle.
  Handle<SDAgent> Make(int incident) {
    std::string errcode;
    const Handle<SDAgent> chibi = god->LoadShinjuku(incident, HonJinTopology::honjin, errcode);
    EXPECT_EQ(errcode, "success");
    return chibi;
  }

  // Calls Birth without testing the handle, so `incident` must be one that the courtyard can make.
  Handle<SDAgent> Born(int incident) {
    const Handle<SDAgent> chibi = Make(incident);
    chibi->Birth();
    return chibi;
  }

  // The conversion needs the placement of the current grid, so this works only while
  // WoW::Current() exists, that is, once the courtyard has been entered.
  static Point CellOf(const Handle<SDAgent>& chibi) {
    return TiledExtension::WorldToCell(chibi->GetTransform()->Position(), WoW::Current()->Placement());
  }

  // Member initializers run before the constructor's body, so the instance is fetched before the
  // seed is set and before the courtyard is entered.
  Handle<HonJinGod> god = HonJinGod::Instance();
};

TEST_F(CourtyardChibis, AnIncidentGivesANamedChibiAtItsPlaceThatWaitsForItsBirth) {
  const Handle<SDAgent> stander = Make(kStander);
  ASSERT_TRUE(stander);
  EXPECT_EQ(stander->GetGameObject()->Name(), "honjin_1");
  EXPECT_EQ(stander->GetTransform()->Position(), WoW::Current()->GetWayPointPos(101));
  EXPECT_EQ(stander->AnimationController()->EditorIdleName, "B_idle01");
  EXPECT_FALSE(stander->GetMainBT()->IsRunning());
  EXPECT_FALSE(stander->IsCanClick()) << "not born";
  // Half a second gives a tree that had wrongly started time to move her. The position is then
  // compared exactly, since nothing should have touched it.
  test::StepSeconds(0.5);
  EXPECT_EQ(stander->GetTransform()->Position(), WoW::Current()->GetWayPointPos(101));

  stander->Birth();
  test::StepFrames(2);
  EXPECT_TRUE(stander->Alive);
  EXPECT_TRUE(stander->GetMainBT()->IsRunning());
  EXPECT_TRUE(stander->IsCanClick());
  ASSERT_TRUE(stander->Shadow());
  // The shadow sorts one step below its figure, so a figure at order 20 has its shadow at 19 and
  // is drawn over it.
  EXPECT_EQ(stander->Shadow()->Renderer()->sortingOrder, stander->GetSortingOrder() - 1);
  EXPECT_EQ(stander->GetSortingOrder(), stander->_Element->CLayer()) << "sorted by the cell she stands on";
}

TEST_F(CourtyardChibis, WalkersWanderOverWalkableGroundAndRest) {
  const Handle<SDAgent> walker = Born(kWalker);
  // The cell is optional and is dereferenced below, so the test has to stop here if it is unset.
  ASSERT_TRUE(walker->_HJEvent->point) << "a walking incident starts on a random cell";
  EXPECT_EQ(CellOf(walker), *walker->_HJEvent->point);
  const Vector3 start = walker->GetTransform()->Position();
  bool walked = false;
  bool rested = false;
  // Each pass advances half a second, so 40 passes allow up to 20 seconds. The loop ends early
  // once both a walk and a rest have been seen.
  for (int second = 0; second < 40 && !(walked && rested); ++second) {
    test::StepSeconds(0.5);
    const Point cell = CellOf(walker);
    // Checked at each sample and not just at the end of a walk, so a path that cuts across blocked
    // ground is caught on the way.
    EXPECT_TRUE(WoW::Current()->Grid().At(cell).walkable) << cell.x << "," << cell.y;
    const std::string base = walker->AnimationController()->CurrentMoveName();
    // The flag stays set once raised. It asks for the walk animation and a changed position
    // together, so walking on the spot does not count.
    walked = walked || (base == "B_walk" && walker->GetTransform()->Position() != start);
    rested = rested || walker->AnimationController()->CurrentIdleName() == "B_idle01";
  }
  EXPECT_TRUE(walked);
  EXPECT_TRUE(rested);
}

TEST_F(CourtyardChibis, WalkersHoldTheCellTheyWalkToAndAWalkPlannedOnTheMapUsesTheirsUp) {
  const Handle<SDAgent> first = Born(kWalker);
  const auto nav = first->GetComponent<SDNavMeshAgent>();
  // A newborn walker may not have planned a walk yet, so the test steps until her path has cells
  // before it looks at what she holds.
  ASSERT_TRUE(test::StepUntil([&] { return !nav->Path().empty(); }));
  // Without this check the comparison with TargetCell() below would also pass if both were unset.
  ASSERT_TRUE(nav->HeldCell());
  EXPECT_TRUE(WoW::Current()->IsCatched(*nav->HeldCell()));
  EXPECT_EQ(nav->HeldCell(), nav->TargetCell());

  const Handle<SDAgent> second = Born(201);
  Mahatten::Walk walk;
  // The second walker asks for a way to the cell it already stands on. What comes back in `walk`
  // does not matter here; the point is what the request does to the first walker's path.
  ASSERT_TRUE(WoW::Current()->GetPath(second->GetTransform(), CellOf(second), false, walk));
  EXPECT_TRUE(nav->Path().empty()) << "the walker's walk is the map's list, which another's request empties";
}

TEST_F(CourtyardChibis, ATapPlaysTheTapAnimationAndAnInactiveChibiIgnoresIt) {
  const Handle<SDAgent> stander = Born(kStander);
  test::StepFrames(2);
  // The two frames before this let the birth take effect, since an unborn chibi cannot be clicked.
  ASSERT_TRUE(HonJinManager::_->onClick(stander));
  test::StepFrames(3);
  // GetPlayCount counts finished plays, so it is still 0 three frames into the first one.
  EXPECT_EQ(stander->AnimationController()->GetPlayCount("win"), 0) << "playing, not yet complete";
  ASSERT_TRUE(test::StepUntil([&] { return stander->AnimationController()->CurrentIdleName() == "B_idle01"; }, 5))
      << "back to idle after the tap animation";

  // She is back in her idle by now, so the refusal comes from the flag and not from a tap
  // animation still playing. The flag is changed on a living chibi, so it has to be read at the
  // tap and not just at her making.
  stander->_HJEvent->isactive = false;
  EXPECT_FALSE(HonJinManager::_->onClick(stander));
}

// The tree plays the idle that its "idlename" names: at once, through her rests, and again after a tap.
TEST_F(CourtyardChibis, AStandingChibiIdlesInTheIdleHerTreeNames) {
  const Handle<SDAgent> stander = Born(kStander);
  const Handle<SDSpineAnimationController> controller = stander->AnimationController();
  // Waiting for her own idle first makes the change below a real switch on a running tree, not
  // just the first idle she takes.
  ASSERT_TRUE(test::StepUntil([&] { return controller->CurrentIdleName() == "B_idle01"; }, 1));
  // The variable is set after the tree has started, so the tree has to read it again while running
  // for the new idle to show two frames later.
  stander->GetMainBT()->SetVariable("idlename", engine::Any(std::string("B_sit01")));
  test::StepFrames(2);
  EXPECT_EQ(controller->CurrentIdleName(), "B_sit01");
  test::StepSeconds(10);
  EXPECT_EQ(controller->CurrentIdleName(), "B_sit01") << "kept through the rests between stands";
  EXPECT_EQ(controller->EditorIdleName, "B_idle01") << "her figure's own idle is left as it was";
  ASSERT_TRUE(HonJinManager::_->onClick(stander));
  // These frames let the tap animation replace the sitting idle. Without them the wait below could
  // be met at once by the idle from before the tap.
  test::StepFrames(3);
  EXPECT_TRUE(test::StepUntil([&] { return controller->CurrentIdleName() == "B_sit01"; }, 5)) << "after the tap";
}

TEST_F(CourtyardChibis, PausingTheBaseFreezesEveryChibiButTheCacheCopies) {
  const Handle<SDAgent> walker = Born(kWalker);
  test::StepFrames(2);
  // Pausing has two parts, both checked below: the tree stops, so no new walk or play is chosen,
  // and the skeleton's time scale drops to 0, so the current pose freezes.
  HonJinManager::_->Stop();
  EXPECT_FALSE(walker->GetMainBT()->IsRunning());
  EXPECT_EQ(walker->GetComponent<engine::SkeletonAnimation>()->GetState()->timeScale, 0);
  const Vector3 frozen = walker->GetTransform()->Position();
  test::StepSeconds(2);
  EXPECT_EQ(walker->GetTransform()->Position(), frozen);
  // The cache's copies carry SDAgent components too and are told apart by the start of their
  // names. The list of live chibis has to leave them out.
  for (const Handle<SDAgent>& chibi : HonJinManager::LiveChibis()) {
    EXPECT_FALSE(chibi->GetGameObject()->Name().starts_with("cache"));
  }

  // Run has to undo both halves of the pause, restarting the tree and setting the time scale back
  // to 1.
  HonJinManager::_->Run();
  test::StepFrames(2);
  EXPECT_TRUE(walker->GetMainBT()->IsRunning());
  EXPECT_EQ(walker->GetComponent<engine::SkeletonAnimation>()->GetState()->timeScale, 1);
}

TEST_F(CourtyardChibis, PausingTheBaseLeavesTheFigureOfAChibiNotYetBornMoving) {
  const Handle<SDAgent> stander = Make(kStander);
  // The base is paused between making and birth. Her skeleton is not yet in the agent's hands, so
  // the pause does not reach it and its time scale stays 1.
  HonJinManager::_->Stop();
  EXPECT_EQ(stander->GetComponent<engine::SkeletonAnimation>()->GetState()->timeScale, 1)
      << "a chibi takes its animation at its birth";
  // Undoes the pause, so that the base is not left stopped when the test ends.
  HonJinManager::_->Run();
}

TEST_F(CourtyardChibis, UnloadingTheCacheTakesItsCopiesAlongAndLeavesTheChibisMadeFromThem) {
  // Counts the copies by name prefix among the scene's SDAgents. The comparison gives a bool,
  // which adds 1 for a copy and 0 for a courtyard chibi.
  const auto copies = [] {
    int count = 0;
    for (const Handle<SDAgent>& chibi : engine::Scenes::FindComponents<SDAgent>(true)) {
      count += chibi->GetGameObject()->Name().starts_with(HonJinCache::kCachePrefix);
    }
    return count;
  };
  const Handle<SDAgent> walker = Born(kWalker);
  // Counted after a chibi was made, since the cache has its copies by then. The number is kept to
  // compare with the rebuilt cache at the end.
  const int made = copies();
  EXPECT_GT(made, 0);
  EXPECT_EQ(VordaLua::DoString("return vorda.HonJinCache._self.errcode").at(0).As<std::string>(), "")
      << "scripts find the cache in a static field of its class";
  HonJinCache::Unload();
  EXPECT_TRUE(VordaLua::DoString("return vorda.HonJinCache._self == nil").at(0).As<bool>());
  // The scripts' field is already nil right after Unload, but the copies are counted only after
  // one more frame.
  test::StepFrames(1);
  EXPECT_EQ(copies(), 0);
  // A handle tests true while its object exists, so this shows that the walker outlived the copy
  // she was made from.
  EXPECT_TRUE(walker);
  // Making another chibi fills the cache again. An equal count afterwards shows that no copy is
  // lacking and none was made twice.
  EXPECT_TRUE(Make(201));
  EXPECT_EQ(copies(), made) << "made afresh, once";
}

TEST_F(CourtyardChibis, ATapWhoseStoryCannotBeFoundOnlyBringsTheBaseBack) {
  // The row is changed before she is made, so that her incident already carries the unknown story
  // name.
  HonJinConfig::_()->GetData(kStander)->avg = "no_such_story";
  const Handle<SDAgent> stander = Born(kStander);
  test::StepFrames(2);
  // PostMsg returns false because no story starts. The base must still be running afterwards, and
  // the offer is used up although nothing was played.
  EXPECT_FALSE(god->PostMsg(stander));
  EXPECT_TRUE(stander->GetMainBT()->IsRunning()) << "the base runs on";
  EXPECT_FALSE(stander->IsNeedPlayAVG()) << "the story was offered once";
}

TEST_F(CourtyardChibis, TheMainStoryChibiPlaysTheNextStoryWhoseEndBringsTheBaseBackButOnlyAtItsLevel) {
  HonJinConfig::_()->GetData(kStander)->EventType = HonJinConfigType::HonjinEventType_MainStory;
  // The progress set here decides which row NextMainStory returns. The level of 5 is what the
  // row's level is measured against below.
  PlayerResources::Instance()->SetMainStoryID(10003);
  PlayerResources::Instance()->SetPlayerLevel(5);
  const StoryConfig* next = PlayerResources::Instance()->NextMainStory();
  ASSERT_TRUE(next);
  const Handle<SDAgent> teller = Born(kStander);
  teller->_isneedplayacg = false;
  test::StepFrames(2);

  // The exchange puts 999 in the row and hands back the old level for later. With the player at
  // level 5 the story is refused, yet the base keeps running.
  const int level = std::exchange(StoryConfig::_()->GetData(next->storyId)->level, 999);
  EXPECT_FALSE(god->PostMsg(teller));
  EXPECT_FALSE(CStoryModel::IsPlayingStory()) << "above the player's level";
  EXPECT_TRUE(teller->GetMainBT()->IsRunning());

  // With the old level back, the same chibi is asked again and starts the story. A refusal for the
  // level therefore does not use the story up, unlike a story that cannot be found.
  StoryConfig::_()->GetData(next->storyId)->level = level;
  god->PostMsg(teller);
  const Handle<StoryPanel> panel = CBGameUIManager::Instance()->GetPanel<StoryPanel>();
  ASSERT_TRUE(panel && panel->CurrentMainProcess());
  HonJinManager::_->Stop();  // As a screen over the base does.
  ASSERT_FALSE(teller->GetMainBT()->IsRunning());
  // The test never calls Run after its Stop, so a running tree two frames later shows that the end
  // of the story itself brought the base back.
  panel->CurrentMainProcess()->FinishProcess();
  test::StepFrames(2);
  EXPECT_TRUE(teller->GetMainBT()->IsRunning()) << "the base runs again";
}

TEST_F(CourtyardChibis, ATapOnAnEventChibiLeavesTheBaseRunning) {
  const Handle<SDAgent> stroller = Born(205);  // Yuna watching the courtyard for the day.
  ASSERT_TRUE(stroller);
  stroller->_isneedplayacg = false;
  test::StepFrames(2);
  // False means that the tap started no story, so there is nothing whose end would restart the
  // base. It must not have been paused in the first place.
  EXPECT_FALSE(god->PostMsg(stroller));
  EXPECT_TRUE(stroller->GetMainBT()->IsRunning());
}

TEST_F(CourtyardChibis, SpawnersRefuseWhatTheTablesCannotMake) {
  std::string errcode;
  // Each call writes `errcode` anew, so the text has to be checked before the next call.
  EXPECT_FALSE(god->LoadShinjuku(102, HonJinTopology::honjin, errcode)) << "an incident of the second hall";
  EXPECT_THAT(errcode, testing::HasSubstr(" current: honjin id: honjin2"));
  EXPECT_THAT(errcode, testing::HasSubstr("red"));
  EXPECT_FALSE(god->LoadShinjuku(424242, HonJinTopology::honjin, errcode));
  EXPECT_FALSE(god->NewLivingSDAgent("nobody"));

  // Row 1 is the figure of the kWalker incident. With an idle that its skeleton lacks, that chibi
  // fails, while incident 201 is still made, so one bad row does not spoil the spawner.
  SDConfig::LoadSD(1)->spineanimation = "no_such_idle";
  EXPECT_FALSE(god->LoadShinjuku(kWalker, HonJinTopology::honjin, errcode)) << "a figure without its idle";
  EXPECT_THAT(errcode, testing::HasSubstr("_sda == null"));
  EXPECT_TRUE(god->LoadShinjuku(201, HonJinTopology::honjin, errcode)) << "the others are still made";
}

TEST_F(CourtyardChibis, ASlotChibiTakesItsZoneFromItsPostAndItsFacingAndSizeFromThePostsRow) {
  const HangHonjinConfig* hang = HangHonjinConfig::_()->GetData(HangHonjinConfig::GetKey(1, 20011, 12));
  ASSERT_TRUE(hang);
  SDWayPointConfig* post = SDWayPointConfig::_()->GetData(1203);
  // The two columns are multiplied into the x scale: -1 × 0.8 gives the -0.8 expected at the end,
  // where the sign is the facing and 0.8 the size.
  post->dir = -1;
  post->scale = 0.8f;
  std::string errcode;
  using enum HonJinConfigType;
  // The hall asked for must match the zone of the post. Post 1203 belongs to the spa, so asking
  // for honjin is refused, and the same slot and post succeed below with spa.
  EXPECT_FALSE(god->LoadHangSDAgent(hang, 1203, HonJinTopology::honjin, HonjinEventType_Spa, errcode));
  EXPECT_EQ(errcode, " current: honjin id: spa") << "post 1203 is in zone 12, uncoloured";
  // There is no row for post 1299, so the call fails on the missing post even though the hall is
  // the right one.
  EXPECT_FALSE(god->LoadHangSDAgent(hang, 1299, HonJinTopology::spa, HonjinEventType_Spa, errcode));
  EXPECT_EQ(errcode, " sdw == null ");

  const Handle<SDAgent> bather = god->LoadHangSDAgent(hang, 1203, HonJinTopology::spa, HonjinEventType_Spa, errcode);
  ASSERT_TRUE(bather) << errcode;
  EXPECT_EQ(errcode, "success");
  EXPECT_TRUE(bather->_HJEvent->isactive);
  EXPECT_EQ(bather->_HJEvent->birthPost, 1203);
  EXPECT_FLOAT_EQ(bather->GetTransform()->LocalScale().x, -0.8f);
}

TEST_F(CourtyardChibis, ThePrincessIsBornFacingAsHerRowSaysPlaysWhereSheStandsAndSaysSoOnce) {
  SDEventConfig* stand = SDEventConfig::LoadSDEventCSV(HonJinConfig::_()->GetData(kStander)->SDEventID);
  // Set before she is made, because the facing is read from the row at her making and shows as a
  // negative x scale.
  stand->isflip = true;
  const Handle<SDAgent> princess = god->NewPrincessSDAgent(kStander, Vector3(0));
  ASSERT_TRUE(princess);
  // She is alive without a call to Birth, as NewPrincessSDAgent brings her to life itself. Her
  // place is given by the caller, so her birth post is -1.
  EXPECT_TRUE(princess->Alive);
  EXPECT_EQ(princess->GetGameObject()->Name(), std::to_string(kStander));
  EXPECT_LT(princess->GetTransform()->LocalScale().x, 0);
  EXPECT_EQ(princess->_HJEvent->birthPost, -1);
  const Vector3 start = princess->GetTransform()->Position();
  const Handle<SDPricessAgent> arrival = princess->GetComponent<SDPricessAgent>();
  // IsDone turns true after her first play, so it also marks the time by which a wrongly started
  // walk would have shown in her position.
  ASSERT_TRUE(test::StepUntil([&] { return arrival->IsDone; }, 5)) << "told after her first play";
  EXPECT_EQ(princess->GetTransform()->Position(), start) << "she never walks";
}

TEST_F(CourtyardChibis, AChibiWhoseTreeCannotTakeHerValuesIsStillMadeAndTheErrorIsLogged) {
  // Pairs a tree asset with a chibi that uses it. `chibi` is the object's name as it appears in
  // the logged error, and `make` is deferred so that the tree can be spoiled first.
  struct Case {
    std::string tree;
    std::string chibi;
    std::function<Handle<SDAgent>()> make;
  };
  const std::vector<Case> cases = {
      {"AI/HonJinSD", "honjin_1", [&] { return Make(kStander); }},
      {"AI/HonjinPrincess", std::to_string(kStander), [&] { return god->NewPrincessSDAgent(kStander, Vector3(0)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tree);
    const Handle<engine::BehaviourTreeAsset> tree = test::LoadAsset<engine::BehaviourTreeAsset>(c.tree);
    ASSERT_TRUE(tree);
    // The variables are replaced on the loaded asset itself, so the chibi made afterwards gets the
    // bad value through her tree.
    tree->variables = test::Yaml("{speed: {seconds: 2}}");  // a value of no kind a tree holds
    // The expectation has to be in place before the chibi is made, as the error is logged during
    // the making.
    test::ExpectError("The tree of " + c.chibi + " takes no such values");
    EXPECT_TRUE(c.make());
  }
}

TEST_F(CourtyardChibis, TheWelcomeIsDueForAnIncidentFinishedSinceTheLastLogout) {
  EXPECT_FALSE(god->IsShowWelCome()) << "nothing has happened";
  auto finished = std::make_shared<Game::HonjinFinishedDate>();
  // The finish time is compared with the last logout, and equality counts: 1000 against 1000 is
  // due, 1000 against 1001 is not. With no logout recorded it is due as well.
  finished->HonjinFinishTime = 1000;
  RedAlert::_().listhonjinfinish.push_back(finished);
  EXPECT_TRUE(god->IsShowWelCome()) << "never logged out before";
  god->_LastOfflineTime = 1000;
  EXPECT_TRUE(god->IsShowWelCome()) << "at the very time counts";
  god->_LastOfflineTime = 1001;
  EXPECT_FALSE(god->IsShowWelCome());
}

TEST_F(CourtyardChibis, AChibiAtItsPostShowsItsEffectOfTheTimeOfDayMirroredWithIt) {
  SDEventConfig* stand = SDEventConfig::LoadSDEventCSV(HonJinConfig::_()->GetData(kStander)->SDEventID);
  stand->effect = "glow";
  stand->effect_offset_x = 30;
  stand->effect_offset_y = 120;
  // Makes a new chibi on each call, since the time of day and the flip are read at her making. The
  // hours choose day or night whatever the clock says: 0 to 24 covers the whole day, and 0 to 0
  // covers no hour.
  const auto effectAt = [&](int dayBegin, int dayEnd, bool flip) {
    test::LoadConstants(fmt::format("DayBegin,{}\nDayEnd,{}", dayBegin, dayEnd));
    stand->isflip = flip;
    const Handle<SDAgent> chibi = Make(kStander);
    EXPECT_EQ(chibi->GetTransform()->LocalScale().x < 0, flip);
    return chibi->effect;
  };
  const Handle<GameObject> byDay = effectAt(0, 24, false);
  ASSERT_TRUE(byDay);
  EXPECT_THAT(byDay->Name(), testing::EndsWith("glow_d"));
  // Its effect group puts it one unit nearer the camera than the figure.
  const auto near = [](Vector3 a, Vector3 b) { return glm::all(glm::lessThan(glm::abs(a - b), Vector3(1e-4f))); };
  // The row's offsets are in hundredths of a unit: 30 becomes 0.3 and 120 becomes 1.2. Mirroring
  // changes the sign of x alone, giving -0.3 with the same height and depth.
  EXPECT_TRUE(near(byDay->GetTransform()->LocalPosition(), Vector3(0.3f, 1.2f, -1)));
  const Handle<GameObject> atNight = effectAt(0, 0, true);
  ASSERT_TRUE(atNight);
  EXPECT_THAT(atNight->Name(), testing::EndsWith("glow_n"));
  EXPECT_TRUE(near(atNight->GetTransform()->LocalPosition(), Vector3(-0.3f, 1.2f, -1))) << "mirrored with the figure";
}

// Whether it walks is written into its event row from its incident, as every chibi made from a row does before it reads
// it; a guest's pace is not, or every later chibi of that row would walk at the guest's pace.
TEST_F(CourtyardChibis, AWalkingIncidentWritesItsWalkIntoItsEventRowAndAGuestLeavesItsPace) {
  SDEventConfig* stroll = SDEventConfig::LoadSDEventCSV(2);
  // Cleared first, so that a true value found later must have been written while the walker was
  // made.
  stroll->ismove = false;
  const float speed = stroll->speed;
  const Handle<SDAgent> walker = Born(kWalker);
  EXPECT_TRUE(walker->GetMainBT()->GetVariable("ismove").Get<bool>());
  EXPECT_TRUE(stroll->ismove) << "the row takes the walk of its incident";
  // The guest is made from the same incident and so shares the event row. Only the row's speed
  // matters here, and it is compared exactly because it must not have been written at all.
  god->NewGaidenSDAgent(kWalker, Vector3(0), kWalker, HonJinConfigType::HonjinEventType_RunningMan);
  EXPECT_EQ(stroll->speed, speed);
}

TEST_F(CourtyardChibis, AStoryActorWalksAndPlaysOnCommandAndSaysWhenDone) {
  const Handle<SDAgent> actor = god->NewLivingSDAgent("yuna");
  ASSERT_TRUE(actor);
  const Handle<engine::BehaviourTree> tree = actor->GetMainBT();
  // The actor's tree is started by hand here, without a call to Birth. Commands are given to the
  // SDStageAgent once the tree is running.
  tree->Start();
  const Handle<SDStageAgent> commands = actor->GetComponent<SDStageAgent>();
  commands->defaultWalkName = "B_walk";
  std::vector<SDStageCmd> done;
  // The listener gathers the kinds of finished commands in order, so the test can tell that one
  // ended and also which one.
  commands->_SDStageAgentDone.Add([&](Handle<SDStageAgent>, SDStageCmd cmd) { done.push_back(cmd); });

  actor->GetTransform()->SetPosition(Vector3(0, -2, 0));
  // The empty name leaves the choice of animation to `defaultWalkName`, which is why that was set
  // first.
  commands->MoveTo(Vector3(1, -2, 0), 2, "");
  test::StepFrames(2);
  EXPECT_EQ(actor->AnimationController()->CurrentMoveName(), "B_walk") << "the default walk";
  ASSERT_TRUE(test::StepUntil([&] { return !done.empty(); }, 3));
  EXPECT_EQ(done, std::vector{SDStageCmd::Move});
  EXPECT_NEAR(actor->GetTransform()->Position().x, 1, 0.03);
  // The pending kind is cleared when a command ends, so the agent is free for the next one.
  EXPECT_EQ(commands->_SDStageCmd, SDStageCmd::Null);

  // The last argument asks for a return to idle after the play. Without it the idle expected below
  // would not be due.
  commands->Play("win", 0, true);
  ASSERT_TRUE(test::StepUntil([&] { return done.size() == 2; }, 3));
  EXPECT_EQ(done.back(), SDStageCmd::Action);
  EXPECT_EQ(actor->AnimationController()->CurrentIdleName(), "B_idle01") << "back to idle as asked";
}

TEST(ChibiStageCommands, AChibisIncidentShowsScriptsItsFieldsInTheirOrder) {
  std::vector<std::string_view> names;
  // ElementsAre compares the whole list and its order, so adding, removing, renaming or moving a
  // reflected field of HonJinSDCfg fails this test.
  for (const auto& member : engine::ClassOf<HonJinSDCfg>().fields) names.push_back(member.field->name);
  EXPECT_THAT(
      names, testing::ElementsAre("HeroID", "SDID", "HonJinID", "sdname", "birthPost", "point", "isactive", "EventType",
                                  "EventID", "paintingdialog", "comma", "commaoffset", "display", "sdeventid", "sdc"));
}

TEST(ChibiStageCommands, QueuedCommandsComeOutInOrderAndThenTheMarker) {
  const Handle<GameObject> object = GameObject::Create("actor");
  const Handle<SDStageAgent> agent = object->AddComponent<SDStageAgent>();
  // With `_load` off, a command is not carried out but broken into key and value entries in a
  // queue, which Pop then hands out one at a time.
  agent->_load = false;
  agent->Play("win", 2, false);
  std::vector<std::string> keys;
  // An empty queue yields a record whose key is DONE, and that ends the loop. The last real entry
  // has an empty key, so an empty key must not be taken for the end.
  for (CmdCacheData next = agent->Pop(); next.key != SDStageAgent::DONE; next = agent->Pop()) keys.push_back(next.key);
  EXPECT_THAT(keys, testing::ElementsAre("isCmd", "overtoidle", "cmdAnimation", "playCount", ""));
  // Popping once more gives the marker again: it stands for an empty queue and is not an entry
  // that is used up.
  EXPECT_EQ(agent->Pop().key, "_done");
  EXPECT_EQ(agent->_SDStageCmd, SDStageCmd::Null) << "queued commands leave the pending kind alone";
}

TEST(ChibiStageCommands, ScriptsFindTheCommandKindsAndTheRecordUnderTheOutingAgentAsUnderTheirOwnNames) {
  // The record's constructor with one argument puts the text in both `key` and `value` and leaves
  // `cmd` at Null, as the marker and the "end" record show.
  const std::vector<Any> results = VordaLua::DoString(R"(
    local marker = vorda.SDOllaAgent.CmdCacheData("_done")
    return vorda.SDOllaAgent.SDStageCmd.Move, vorda.SDStageCmd.Move, marker.cmd == vorda.SDOllaAgent.SDStageCmd.Null,
           marker.key, vorda.CmdCacheData("end").value
  )");
  ASSERT_EQ(results.size(), 5u);
  EXPECT_EQ(results[0].As<int>(), static_cast<int>(SDStageCmd::Move));
  EXPECT_EQ(results[1].As<int>(), static_cast<int>(SDStageCmd::Move));
  EXPECT_TRUE(results[2].As<bool>());
  EXPECT_EQ(results[3].As<std::string>(), "_done");
  EXPECT_EQ(results[4].As<std::string>(), "end");
  // Addresses are compared, so the nested name has to lead to the very same descriptor and not to
  // an equal copy. The enum is held to the same rule below.
  EXPECT_EQ(engine::FindClass("vorda::SDOllaAgent::CmdCacheData"), &engine::ClassOf<CmdCacheData>());
  EXPECT_EQ(engine::FindEnum("vorda::SDOllaAgent::SDStageCmd"), &engine::EnumOf<SDStageCmd>());
  EXPECT_EQ(engine::FindEnum("SDStageCmd"), &engine::EnumOf<SDStageCmd>());
}

// Odd names find nothing, or raise as any unknown member does; a record made under the second name is the record the
// queue holds.
TEST(ChibiStageCommands, OddNamesFindNothingAndTheAliasedRecordQueuesAsItsOwn) {
  const Handle<SDStageAgent> queued = GameObject::Create("actor")->AddComponent<SDStageAgent>();
  VordaLua::Globals().Set("agent", queued);
  // The script gathers whatever the odd names yield. A name that raises is caught by pcall and
  // becomes nil, so `#odd` is 0 if nothing was found. The names repeated 100000 times check that
  // looking up a very long scoped name still comes to an end. The second half queues two commands
  // and pops three times, so the third pop gives the marker.
  const std::vector<Any> results = VordaLua::DoString(R"(
    local odd = {vorda.SDOllaAgent.SDStageCmd.SDStageCmd, vorda["SDOllaAgent.CmdCacheData"], vorda["vorda::SDOllaAgent::"],
                 vorda["::"], vorda[""], vorda[string.rep("SDOllaAgent::", 100000)]}
    for _, name in ipairs({"SDOllaAgent", string.rep("CmdCacheData::", 100000), ""}) do
      local found, value = pcall(function() return vorda.SDOllaAgent[name] end)
      odd[#odd + 1] = found and value or nil
      found, value = pcall(function() return vorda.CmdCacheData[name] end)
      odd[#odd + 1] = found and value or nil
    end
    agent._load = false
    local made = vorda.SDOllaAgent.CmdCacheData("first")
    agent:Push(vorda.SDOllaAgent.SDStageCmd.Flip, made.key, made.value)
    agent:Push(vorda.SDOllaAgent.SDStageCmd.Move, "k", 3)
    local first, second, after = agent:Pop(), agent:Pop(), agent:Pop()
    return #odd, first.key, second.cmd, second.key, after.key
  )");
  ASSERT_EQ(results.size(), 5u);
  EXPECT_EQ(results[0].As<int>(), 0) << "every odd name is nil";
  EXPECT_EQ(results[1].As<std::string>(), "first");
  EXPECT_EQ(results[2].As<int>(), static_cast<int>(SDStageCmd::Move));
  EXPECT_EQ(results[3].As<std::string>(), "k");
  EXPECT_EQ(results[4].As<std::string>(), SDStageAgent::DONE);
}

}  // namespace
}  // namespace vorda
