// The chibis' own tree tasks, each run alone in a small tree on an object of its own.
#include <gmock/gmock.h>

#include "core/text/format.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/object/serializer.h"
#include "engine/render/sprite_renderer.h"
#include "home/chibi/sd_agent.h"
#include "home/chibi/sd_spine_animation_controller.h"
#include "home/hub/hon_jin_god.h"
#include "home/scene/map_parallax.h"
#include "support/content.h"
#include "support/courtyard.h"
#include "support/frames.h"
#include "support/isolation.h"
#include "support/panels.h"
#include "support/warnings.h"

namespace vorda {
namespace {

// Each task under test is put in a Sequence ahead of a SetVariable that turns "ok" true, so the
// flag changes only if the task succeeds. Tests start a tree with Run, fill in variables that hold
// objects, step frames and then read "ok" or the object's transform. The tree sits on a bare
// object, so a task that needs a component finds none unless the test adds it.
class ChibiTasks : public testing::Test {
 protected:
  /// Runs `task` as the whole tree on `object`; "ok" turns true when it succeeds.
  Handle<engine::BehaviourTree> Run(const std::string& task, const std::string& variables = "",
                                    Handle<GameObject> on = nullptr) {
    const Handle<GameObject> owner = on ? on : object;
    // `variables` is spliced in right after "ok: false", so it has to begin with a comma, as in ",
    // goal: [0, 0, 0]". The fixture owns the asset, and the next Run replaces it.
    asset = engine::LoadDataAsset("AI/TaskTest", test::Yaml("type: BehaviourTreeAsset\nvariables: {ok: false" +
                                                            variables + "}\nroot: {task: Sequence, children: [" + task +
                                                            ", {task: SetVariable, variable: $ok, value: "
                                                            "true}]}"));
    const Handle<engine::BehaviourTree> tree = owner->AddComponent<engine::BehaviourTree>();
    tree->SetAsset(Handle<engine::Asset>(asset).As<engine::BehaviourTreeAsset>());
    // Tests set object variables after this call and before the first frame. That works because
    // the tasks first run in a frame step and not inside Start.
    tree->Start();
    return tree;
  }

  // False does not tell a failed task from one still running, so tests that care also check
  // IsRunning().
  static bool Succeeded(const Handle<engine::BehaviourTree>& tree) { return tree->GetVariable("ok").Get<bool>(); }

  /// A patrol of the chibi, standing at `x`, over points at 5, 1 and 9 on the x axis, kept in `points`.
  Handle<engine::BehaviourTree> Patrol(float x) {
    // The points are deliberately out of order along the axis, so that the nearest one is not
    // simply the first in the list.
    for (const float at : {5.0f, 1.0f, 9.0f}) {
      points.push_back(GameObject::Create("point")->GetTransform());
      points.back()->SetPosition({at, 0, 0});
    }
    object->GetTransform()->SetPosition({x, 0, 0});
    // The Repeater runs SearchPoint again and again, so `goal` follows the object as the test
    // moves it.
    const auto tree = Run("{task: Repeater, child: {task: SearchPoint, waypoints: $points, destination: $goal}}",
                          ", points: [], goal: [0, 0, 0]");
    // Transforms cannot be written in the YAML text, so the list starts empty there and is filled
    // here before the first frame.
    tree->SetVariable("points", engine::Any(points));
    return tree;
  }

  Vector3 Position() const { return object->GetTransform()->Position(); }

  Handle<GameObject> object = GameObject::Create("chibi");
  Owned<engine::Asset> asset;
  std::vector<Handle<Transform>> points;
};

TEST_F(ChibiTasks, MovesGoStraightOrAlongACurveAndStopWhereTheyShould) {
  // A straight move at one unit a second in the picture's plane, ignoring the depth.
  object->GetTransform()->SetPosition({0, 0, 3});
  auto tree = Run("{task: MoveDirection, targetEndPos: [2, 0, 9], speed: 1.0, arriveDistance: 0.01}");
  // At one unit a second these frames cover about 0.48 units, so the move is checked on its way
  // and not just at its end.
  test::StepFrames(25);
  EXPECT_NEAR(Position().x, 0.48, 0.03);
  EXPECT_EQ(Position().z, 3) << "the depth stays";
  ASSERT_TRUE(test::StepUntil([&] { return !tree->IsRunning(); }, 3));
  EXPECT_TRUE(Succeeded(tree));
  EXPECT_NEAR(Position().x, 2, 0.01);

  // Along the depth axis alone the step has no bound: there in one tick.
  engine::Destroy(tree);
  object->GetTransform()->SetPosition({1, 1, 0});
  tree = Run("{task: MoveDirection, targetEndPos: [1, 1, 5], speed: 1.0, IsIngoreZ: false, arriveDistance: 0.01}");
  test::StepFrames(1);
  EXPECT_EQ(Position(), Vector3(1, 1, 0)) << "the depth is held at the start";

  // A curve move covers its length whatever the direction, then succeeds.
  engine::Destroy(tree);
  object->GetTransform()->SetPosition({0, 0, 0});
  // The distance travelled is `arriveDistance`, and `targetDir` gives only the direction: its
  // length is 3, yet the object ends near y = -2.
  tree = Run("{task: MoveCurver, targetDir: [0, -3, 0], speed: 4.0, arriveDistance: 2.0, AC: 1}");
  ASSERT_TRUE(test::StepUntil([&] { return !tree->IsRunning(); }, 3));
  EXPECT_TRUE(Succeeded(tree));
  EXPECT_NEAR(Position().y, -2, 0.1);
  EXPECT_EQ(Position().x, 0);
}

TEST_F(ChibiTasks, AValueThatTheTreeLeavesUnsetIsZero) {
  const Handle<GameObject> near = GameObject::Create("lantern");
  near->SetTag("Light");
  near->GetTransform()->SetPosition({1, 0, 0});
  // The lantern is one unit away. With `magnitude` left out the reach is 0, so the search fails
  // although the tag matches.
  auto tree = Run("{task: SDWithinDistance, objectTag: Light}");
  test::StepFrames(1);
  EXPECT_FALSE(Succeeded(tree)) << "nothing lies within no distance";

  engine::Destroy(tree);
  tree = Run("{task: MoveDirection, targetEndPos: [2, 0, 0]}");
  test::StepFrames(5);
  EXPECT_EQ(Position(), Vector3(0)) << "no speed";
  engine::Destroy(tree);
  // `targetScale` is left out and counts as 0, which the object's scale takes on in the first
  // frame.
  tree = Run("{task: SDScale, targetEndPos: [2, 0, 0], arriveDistance: 0}");
  test::StepFrames(1);
  EXPECT_EQ(object->GetTransform()->LocalScale().y, 0) << "scaled to no size";
}

TEST_F(ChibiTasks, ScalingRunsOnAfterArrivalAndKeepsTheFacing) {
  object->GetTransform()->SetLocalScale({-1, 1, 1});
  const auto tree = Run("{task: SDScale, targetScale: 2.0, targetEndPos: [4, 0, 0], arriveDistance: 0.1}");
  // The first frame lets the task note its start at x = 0. Progress is measured from there: at x =
  // 2 of 4 it is one half, and the scale from 1 to 2 stands at 1.5.
  test::StepFrames(1);
  object->GetTransform()->SetPosition({2, 0, 0});
  test::StepFrames(1);
  EXPECT_NEAR(object->GetTransform()->LocalScale().x, -1.5, 1e-5) << "half way, still facing the other way";
  EXPECT_NEAR(object->GetTransform()->LocalScale().y, 1.5, 1e-5);
  // The object jumps from half way straight to the end, so the last scale written is 1.5. Within
  // the arrival distance the task writes nothing more, which leaves it short of 2.
  object->GetTransform()->SetPosition({4, 0, 0});
  test::StepFrames(3);
  EXPECT_TRUE(tree->IsRunning()) << "the tree ends it, not the arrival";
  EXPECT_NEAR(object->GetTransform()->LocalScale().y, 1.5, 1e-5) << "untouched once there";
}

TEST_F(ChibiTasks, ScalingFromItsEndPointKeepsTheStartScaleOnceItMovesAway) {
  object->GetTransform()->SetPosition({4, 0, 0});
  // Start and end coincide, so the length that progress is measured against is 0. Moving away must
  // then leave the scale at 1 and not give a division by zero.
  const auto tree = Run("{task: SDScale, targetScale: 2.0, targetEndPos: [4, 0, 0], arriveDistance: 0.1}");
  test::StepFrames(1);
  object->GetTransform()->SetPosition({5, 0, 0});
  test::StepFrames(1);
  EXPECT_NEAR(object->GetTransform()->LocalScale().y, 1, 1e-5) << "no way to go: no progress made";
  engine::Destroy(tree);

  // The object stands on the end point again, now with an arrival distance of 0. It does not count
  // as already arrived, so the full target scale of 2 is written.
  Run("{task: SDScale, targetScale: 2.0, targetEndPos: [5, 0, 0], arriveDistance: 0}");
  test::StepFrames(1);
  EXPECT_NEAR(object->GetTransform()->LocalScale().y, 2, 1e-5) << "standing on it, without an arrival distance";
}

TEST_F(ChibiTasks, PatrolPointsStartAtTheNearestAndAdvanceWithinTheSquaredDistance) {
  // From 1.4 the points at 5, 1 and 9 are 3.6, 0.4 and 7.6 away, so the patrol begins with the
  // second. The square of 0.4 is 0.16, not below 0.1, so it does not move on yet.
  const auto tree = Patrol(1.4f);
  test::StepFrames(2);
  EXPECT_EQ(tree->GetVariable("goal").Get<Vector3>(), Vector3(1, 0, 0)) << "the nearest first";
  // Now 0.3 away, and the square, 0.09, is below 0.1. The plain distance would not be. The next
  // goal is the one that follows in the list, 9, although 5 is nearer.
  object->GetTransform()->SetPosition({1.3f, 0, 0});
  test::StepFrames(2);
  EXPECT_EQ(tree->GetVariable("goal").Get<Vector3>(), Vector3(9, 0, 0)) << "0.09 is below 0.1: on to the next";
}

// Points that the tree's variable loses after the patrol has passed them: the patrol goes on among those left.
TEST_F(ChibiTasks, PatrolPointsThatShrinkBehindThePatrolLeaveItAmongThoseLeft) {
  // Starting right on the point at 1 makes the patrol pass it at once, so its place in the list is
  // already the third entry, 9.
  const auto tree = Patrol(1.0f);
  test::StepFrames(2);
  ASSERT_EQ(tree->GetVariable("goal").Get<Vector3>(), Vector3(9, 0, 0));
  // Only the point at 5 is kept, so the patrol's place now lies beyond the end of the list. It has
  // to come back to an entry that exists.
  tree->SetVariable("points", engine::Any(std::vector<Handle<Transform>>(points.begin(), points.begin() + 1)));
  test::StepFrames(2);
  EXPECT_EQ(tree->GetVariable("goal").Get<Vector3>(), Vector3(5, 0, 0));
}

TEST_F(ChibiTasks, TaggedObjectsAreLookedUpAtEachStartAndForgottenAtTheEnd) {
  const Handle<GameObject> near = GameObject::Create("lantern");
  near->SetTag("Light");
  near->GetTransform()->SetPosition({1, 0, 0});
  // The reach of 2 takes in the lantern one unit away. Both results go to variables: the found
  // object stays readable after the task ends, while the list of candidates is emptied.
  const auto tree =
      Run("{task: SDWithinDistance, magnitude: 2.0, objectTag: Light, objects: $seen, foundObject: $found}",
          ", seen: [], found: null");
  test::StepFrames(1);
  EXPECT_TRUE(Succeeded(tree));
  EXPECT_EQ(tree->GetVariable("found").Get<Handle<GameObject>>(), near);
  EXPECT_TRUE(tree->GetVariable("seen").Get<std::vector<Handle<Transform>>>().empty()) << "cleared at the end";
}

TEST_F(ChibiTasks, TheDepthFollowsTheSlopedGroundAndFailsWithoutOne) {
  const Handle<GameObject> ground = GameObject::Create("ground");
  const Handle<MapHeightCurver> curver = ground->AddComponent<MapHeightCurver>();
  curver->_Root = Vector3(-5, 1, 0);
  curver->_Width = 10;
  curver->_Height = 2;
  object->GetTransform()->SetPosition({0, 0.5f, 7});
  auto tree = Run("{task: MapHeightAjust, go: $ground}", ", ground: null");
  tree->SetVariable("ground", engine::Any(ground));
  test::StepFrames(1);
  EXPECT_TRUE(Succeeded(tree));
  // Worked out from the curver itself: the ground's height at x = 0 is tilted, and the object
  // takes the negated z. Its x and y stay as they were, and only the old depth of 7 is replaced.
  const float expected = -curver->Tilt(Vector3(0, curver->GetYOffset(0), 0)).z;
  // Guards the setup: on flat ground the expected depth would be 0, and the test could not tell
  // following the slope from resetting the depth.
  EXPECT_NE(expected, 0);
  EXPECT_EQ(Position(), Vector3(0, 0.5f, expected));

  engine::Destroy(tree);
  tree = Run("{task: MapHeightAjust}");
  test::StepFrames(1);
  EXPECT_FALSE(Succeeded(tree)) << "no ground to follow";
}

TEST_F(ChibiTasks, AMissingPartIsLoggedAsPlainInformation) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"{task: MapHeightAjust}", "mhc == null"},
      {"{task: SDBubbleRefresh}", "sda == null"},
      {"{task: SDRefresh}", "sda == null"},
      {"{task: SDActiveDisplay}", "sda == null"},
      {"{task: SDExchangeCharacterWB}", "sda == null"},
      {"{task: SDStageAction}", "sdsa == null"},
      {"{task: SDOllaAction}", "sdsa == null"},
      {"{task: SDDazeRoot}", "sdadaze == null"},
      {"{task: MoveCurver}", "Error: A MoveTowards target value is not set."}};
  for (const auto& [task, line] : cases) {
    // Both logs are made anew for each case, so a line from an earlier task cannot satisfy a later
    // one. The line must turn up at the Info level while the warnings stay empty.
    test::WarningLog info(engine::LogLevel::Info);
    test::WarningLog warnings;
    const auto tree = Run(task);
    test::StepFrames(1);
    EXPECT_THAT(info.messages, testing::Contains(line)) << task;
    EXPECT_THAT(warnings.messages, testing::IsEmpty()) << task;
    engine::Destroy(tree);
  }
}

TEST_F(ChibiTasks, AMapTriggerSucceedsOnlyWhenItsMapHasMadeSomething) {
  const Handle<GameObject> map = GameObject::Create("map");
  map->AddComponent<MapParallax>();
  auto tree = Run("{task: MapParallaxGetTrigger, _MapParallaxGo: $map}", ", map: null");
  tree->SetVariable("map", engine::Any(map));
  test::StepFrames(1);
  EXPECT_FALSE(Succeeded(tree)) << "nothing made yet";

  // The trigger is queued through the class and not through this map object. The tree has already
  // ended with a failure, so it is started again to run the task a second time.
  MapParallax::QueneTrigger(GameObject::Create("zone")->AddComponent<MapZone>());
  tree->Start();
  test::StepFrames(1);
  EXPECT_TRUE(Succeeded(tree));
}

TEST_F(ChibiTasks, ACopyTakesThePlaceAndTheTurnItIsGiven) {
  const auto tree =
      Run("{task: Instantiate, target: $original, position: [1, 2, 0], rotation: [0, 0, 90], "
          "storeResult: $copy}",
          ", original: null, copy: null");
  // The original is created after Run but still before the first frame, so the task finds the
  // variable filled when it runs.
  const Handle<GameObject> original = GameObject::Create("lantern");
  tree->SetVariable("original", engine::Any(original));
  test::StepFrames(1);
  const Handle<GameObject> copy = tree->GetVariable("copy").Get<Handle<GameObject>>();
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->GetTransform()->Position(), Vector3(1, 2, 0));
  // The rotation is in degrees. Turning the x axis by 90 about z points it along y, so its y part
  // becomes 1.
  const Vector3 right = copy->GetTransform()->Rotation() * Vector3(1, 0, 0);
  EXPECT_NEAR(right.y, 1, 1e-5) << "a quarter turn about the depth axis";

  // A target left unset is the tree's own object.
  const auto own = Run("{task: Instantiate, position: [3, 0, 0], storeResult: $copy}", ", copy: null");
  test::StepFrames(1);
  const Handle<GameObject> ownCopy = own->GetVariable("copy").Get<Handle<GameObject>>();
  ASSERT_TRUE(ownCopy);
  EXPECT_NE(ownCopy, object);
  EXPECT_EQ(ownCopy->GetTransform()->Position(), Vector3(3, 0, 0));
}

TEST_F(ChibiTasks, TheSortingTasksOrderTheRendererTheyFindAndPassOverAnObjectWithout) {
  const Handle<engine::SpriteRenderer> sprite = object->AddComponent<engine::SpriteRenderer>();
  auto tree = Run("{task: SetOrder, targetLayer: 7}");
  test::StepFrames(1);
  EXPECT_EQ(sprite->sortingOrder, 7);
  // SetLayer writes the same `sortingOrder` as SetOrder, so the 3 here replaces the 7 set before.
  tree = Run("{task: SetLayer, targetLayer: 3}");
  test::StepFrames(1);
  EXPECT_EQ(sprite->sortingOrder, 3) << "a sprite is a renderer too";

  // This object has no renderer. The task passes over it and still succeeds, so the rest of a
  // sequence goes on.
  tree = Run("{task: SetOrder, targetLayer: 5}", "", GameObject::Create("bare"));
  test::StepFrames(1);
  EXPECT_TRUE(Succeeded(tree));

  // A target left unset orders the own object, and stays unset for the tasks that share it.
  for (const char* task : {"SetOrder", "SetLayer"}) {
    tree = Run(std::string("{task: ") + task + ", target: $spot, targetLayer: 9}", ", spot: null");
    test::StepFrames(1);
    EXPECT_EQ(sprite->sortingOrder, 9) << task;
    // Falling back to the own object must not write it into the variable, or other tasks that
    // share `spot` would then work on this object.
    EXPECT_FALSE(tree->GetVariable("spot").Get<Handle<GameObject>>()) << task;
    // Reset between the passes, so that the 9 left by SetOrder cannot make SetLayer pass.
    sprite->sortingOrder = 0;
  }
}

// Runs the tasks on a real chibi, because playing needs her skeleton and controller. She is made
// but not born, so her own tree is not running and does not choose animations while the tree under
// test plays.
class ChibiPlayTask : public ChibiTasks {
 protected:
  ChibiPlayTask() {
    EXPECT_TRUE(test::EnterCourtyard());
    std::string errcode;
    chibi = god->LoadShinjuku(103, HonJinTopology::honjin, errcode)->GetGameObject();
    // Waits are given in multiples of the length of one "win" play, so the tests do not depend on
    // how long the animation is.
    length = chibi->GetComponent<SDSpineAnimationController>()->GetPlayDuring("win");
  }

  // The count and the duration are tree variables and not plain values, because the task writes to
  // both and the tests read them back.
  Handle<engine::BehaviourTree> Play(int count) {
    return Run("{task: SDPlaySpine, animationName: win, playcount: $count, playduringanimation: $during}",
               Format(", count: {0}, during: 0.0", count), chibi);
  }

  // Set before the constructor's body runs, which uses it to make the chibi.
  Handle<HonJinGod> god = HonJinGod::Instance();
  Handle<GameObject> chibi;
  float length = 0;
};

TEST_F(ChibiPlayTask, ACountedPlayWaitsForItsLastPlayAndALoopWaitsForNothing) {
  auto tree = Play(3);
  test::StepFrames(1);
  EXPECT_NEAR(tree->GetVariable("during").Get<float>(), 3 * length, 1e-5);
  // After two and a half lengths the third play is under way, so a task that stopped waiting after
  // its first or second play would already have ended.
  test::StepSeconds(length * 2.5);
  EXPECT_TRUE(tree->IsRunning()) << "two of three plays done";
  ASSERT_TRUE(test::StepUntil([&] { return !tree->IsRunning(); }, length * 2));
  EXPECT_TRUE(Succeeded(tree));

  // Any of these negative counts means a loop, which has no last play to wait for, so the task
  // succeeds within a single frame.
  for (const int count : {-100, -5}) {
    engine::Destroy(tree);
    tree = Play(count);
    test::StepFrames(1);
    EXPECT_TRUE(Succeeded(tree)) << count << " does not wait";
  }
  EXPECT_EQ(tree->GetVariable("count").Get<int>(), -1) << "a loop is written back as -1";
}

TEST_F(ChibiPlayTask, AWaitingMotionRunsAsLongAsItsGroupShowsAndAnotherGoesOnAtOnce) {
  // The group "glad" shows its one effect twice, each time 1.2 s and a rest of 0.6 s.
  auto tree =
      Run("{task: SDPlayMotion, MotionName: glad, isWaiting: true, MotionDuring: $during}", ", during: 0.0", chibi);
  test::StepFrames(1);
  // Two showings of 1.2 s plus 0.6 s make 3.6 s, which is 3600 in milliseconds.
  EXPECT_FLOAT_EQ(tree->GetVariable("during").Get<float>(), 3600);
  // 3.4 s is just short of the 3.6 s, so the task must still be waiting. The remaining 0.2 s fits
  // in the half second allowed below.
  test::StepSeconds(3.4);
  EXPECT_TRUE(tree->IsRunning()) << "the frames so far make less than its length";
  ASSERT_TRUE(test::StepUntil([&] { return !tree->IsRunning(); }, 0.5));
  EXPECT_TRUE(Succeeded(tree));

  engine::Destroy(tree);
  tree = Run("{task: SDPlayMotion, MotionName: glad}", "", chibi);
  test::StepFrames(1);
  EXPECT_TRUE(Succeeded(tree)) << "without waiting";
}

TEST_F(ChibiPlayTask, AnAnimationThatTheSkeletonLacksIsAnErrorOfThePlay) {
  // Registered before the tree runs, as the error is logged when the task tries to play. The task
  // then does not succeed, so "ok" stays false.
  test::ExpectError("Play: The skeleton has no animation \"nowhere\"");
  const auto tree = Run("{task: Play, animationName: nowhere}", "", chibi);
  test::StepFrames(1);
  EXPECT_FALSE(Succeeded(tree));
}

}  // namespace
}  // namespace vorda
