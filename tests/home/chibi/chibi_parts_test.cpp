// The parts of a chibi on their own: its animation, walk, bubbles, head effects, marker, scale and offsets.
#include <gmock/gmock.h>

#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "core/text/format.h"
#include "design/home/hon_jin_config.h"
#include "design/home/sd_configs.h"
#include "design/home/sd_way_point_config.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/io/json.h"
#include "engine/object/random.h"
#include "engine/object/reflection.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/layers.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "home/chibi/motion_agent.h"
#include "home/chibi/sd_agent.h"
#include "home/chibi/sd_agent_bubble.h"
#include "home/chibi/sd_nav_mesh_agent.h"
#include "home/chibi/sd_shadow.h"
#include "home/chibi/sd_spine_animation_controller.h"
#include "home/chibi/sd_stage_agent.h"
#include "home/chibi/sd_tasks.h"
#include "home/chibi/task_agent.h"
#include "home/hub/hon_jin_cache.h"
#include "home/hub/hon_jin_god.h"
#include "home/incidents/red_alert.h"
#include "home/scene/map_parallax.h"
#include "home/walk/mahatten.h"
#include "home/walk/wow.h"
#include "net/records/enums.h"
#include "script/vorda_lua.h"
#include "support/courtyard.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/tables.h"

namespace vorda {
namespace {

// Puts one chibi into the courtyard for each test. It is loaded but not yet born, so the tests
// that need it placed call Birth themselves.
class ChibiParts : public testing::Test {
 protected:
  ChibiParts() {
    // An ASSERT cannot be used in a constructor, as it returns on failure, so a courtyard that
    // fails to open is reported and the loading goes on.
    EXPECT_TRUE(test::EnterCourtyard());
    std::string errcode;
    chibi = god->LoadShinjuku(103, HonJinTopology::honjin, errcode);
    controller = chibi->AnimationController();
  }

  std::shared_ptr<engine::AnimationState> State() const {
    return chibi->GetComponent<engine::SkeletonAnimation>()->GetState();
  }

  Handle<HonJinGod> god = HonJinGod::Instance();
  Handle<SDAgent> chibi;
  Handle<SDSpineAnimationController> controller;
};

TEST(ChibiMainTree, IsTheLastControlTreeOfTheChibiAndItsParents) {
  const Handle<GameObject> holder = GameObject::Create("holder");
  const Handle<GameObject> figure = GameObject::Create("figure");
  figure->GetTransform()->SetParent(holder->GetTransform());
  const auto tree = [](Handle<GameObject> object, const char* name) {
    const Handle<engine::BehaviourTree> made = object->AddComponent<engine::BehaviourTree>();
    made->behaviourName = name;
    return made;
  };
  // Three trees bear the control name and one does not. The expected one is added last to the
  // parent, so a search that stops at the figure's own tree, or at the parent's first, would
  // return the wrong one.
  tree(figure, "ControlB");
  tree(figure, "Other");
  tree(holder, "ControlB");
  const Handle<engine::BehaviourTree> last = tree(holder, "ControlB");
  EXPECT_EQ(figure->AddComponent<SDAgent>()->GetMainBT(), last);
  engine::Destroy(holder);
}

TEST_F(ChibiParts, CountedPlaysFreezeAfterTheLastAndLoopsNever) {
  ASSERT_TRUE(controller->Play("win", 3));
  const float length = controller->GetPlayDuring("win");
  EXPECT_GT(length, 0);
  // Two and a half lengths complete two plays of three, and one more length completes the third,
  // at which the time scale drops to 0.
  test::StepSeconds(length * 2.5);
  EXPECT_EQ(controller->GetPlayCount("win"), 2);
  EXPECT_EQ(State()->timeScale, 1);
  test::StepSeconds(length);
  EXPECT_EQ(controller->GetPlayCount("win"), 3);
  EXPECT_EQ(State()->timeScale, 0) << "frozen on the last frame of the last play";
  EXPECT_EQ(controller->GetPlayCount("idle"), -1);

  ASSERT_TRUE(controller->Play("win", -1));
  EXPECT_EQ(State()->timeScale, 1) << "a new play unfreezes";
  // Four and a half loops run well past the 3 of the earlier play, so an old count left behind
  // would show as a freeze.
  test::StepSeconds(length * 4.5);
  EXPECT_EQ(State()->timeScale, 1) << "a loop never freezes";
}

TEST_F(ChibiParts, ACountedPlayOfTheIdleFreezesOnceAndTheIdleAfterItLoopsOn) {
  const std::string idle = controller->EditorIdleName;
  // The counted play and the idle after it are the same animation. With a count of 1, a rule of "1
  // or more" would freeze the figure again when the resumed idle completes its next round.
  ASSERT_TRUE(controller->Play(idle, 1));
  const float length = controller->GetPlayDuring(idle);
  test::StepSeconds(length * 1.5);
  ASSERT_EQ(State()->timeScale, 0);
  controller->Continue();
  test::StepSeconds(length * 2.5);
  EXPECT_EQ(State()->timeScale, 1) << "only the completion that reaches the count freezes the figure";
}

TEST_F(ChibiParts, AStoryCompanionFollowsEveryAnimationOfTheFigure) {
  // Any second skeleton of the figure's rig will do as the companion.
  const Handle<GameObject> yan = GameObject::Create("yan");
  const auto figure = chibi->GetComponent<engine::SkeletonAnimation>();
  const auto companion = yan->AddComponent<engine::SkeletonAnimation>();
  companion->skeletonDataAsset = figure->skeletonDataAsset;
  controller->SetIdleWalk("B_idle01", "B_walk");
  controller->Initialize(yan);
  ASSERT_TRUE(controller->_isStoryMode());
  EXPECT_EQ(yan->GetTransform()->Parent(), chibi->GetTransform());
  const auto on = [&](int track) {
    const auto entry = companion->GetState()->GetCurrent(track);
    return entry ? entry->AnimationName() : std::string();
  };
  EXPECT_EQ(on(0), "B_idle01");

  controller->Move("B_walk", 2 * controller->EditorMoveSpeed);
  EXPECT_EQ(on(0), "B_walk");
  EXPECT_EQ(companion->GetState()->GetCurrent(0)->timeScale, 2) << "as fast as the figure";
  // A play runs on track 1 while idle and walk use track 0, so track 0 must be emptied in both
  // skeletons or the walk would keep running beneath it.
  controller->Play("win", 2);
  EXPECT_EQ(on(1), "win");
  EXPECT_EQ(on(0), "") << "the walk is cleared with the figure's";
  controller->Stop();
  EXPECT_EQ(companion->GetState()->timeScale, 0);
  controller->Continue();
  EXPECT_EQ(companion->GetState()->timeScale, 1);
  EXPECT_EQ(on(0), "B_idle01");

  engine::Destroy(chibi->GetGameObject());
  // The companion is a child of the figure; the frame lets the destruction take effect, after
  // which its handle reads as empty.
  test::StepFrames(1);
  EXPECT_FALSE(yan) << "the companion goes with the figure";
}

TEST_F(ChibiParts, AMissingAnimationFailsBackToIdle) {
  // A play that fails returns false and leaves the figure idling; the name asked for then reads as
  // 0 plays and length 0, not as an error.
  EXPECT_FALSE(controller->Play("no_such", 1));
  EXPECT_EQ(controller->CurrentIdleName(), "B_idle01");
  EXPECT_EQ(controller->GetPlayCount("no_such"), 0);
  EXPECT_EQ(controller->GetPlayDuring("no_such"), 0);
  EXPECT_FALSE(controller->IsHaveAnimation(""));

  controller->SetIdleWalk("missing", "B_walk");
  EXPECT_EQ(controller->EditorIdleName, "B_idle01") << "the old names stay";
}

TEST_F(ChibiParts, AFailedPlayForgetsThatAnEarlierOneWasOver) {
  ASSERT_TRUE(controller->Play("win", 2));
  test::StepSeconds(controller->GetPlayDuring("win") * 1.5);
  // Over refers to the repetition that just ended, not to the whole count: one of two plays is
  // done here.
  ASSERT_TRUE(controller->IsPlayingOver()) << "the entry of the first repetition has ended";
  // Without the reset, a caller that waits for IsPlayingOver would take the end of the earlier
  // play for the end of this one.
  EXPECT_FALSE(controller->Play("no_such", false, 1, false));
  EXPECT_FALSE(controller->IsPlayingOver());
}

TEST_F(ChibiParts, IdleAndWalkApplyOnlyWhatChanged) {
  controller->Idle("B_idle01");
  // Setting an animation makes a new entry, so the same entry afterwards shows that nothing was
  // restarted.
  const auto idle = State()->GetCurrent(0);
  controller->Idle("B_idle01");
  EXPECT_EQ(State()->GetCurrent(0), idle) << "the same idle again does nothing";

  // The walk's pace is speed over editor speed, never below 1: 1 / 2 is held at 1, while 6 / 2
  // gives 3. A speed of 0 is no walk and leads back to idle.
  controller->EditorMoveSpeed = 2;
  controller->Move("B_walk", 1);
  EXPECT_EQ(State()->GetCurrent(0)->timeScale, 1) << "a slow walk still plays at its own pace";
  const auto walk = State()->GetCurrent(0);
  controller->Move("B_walk", 1);
  EXPECT_EQ(State()->GetCurrent(0), walk);
  controller->Move("B_walk", 6);
  EXPECT_EQ(State()->GetCurrent(0)->timeScale, 3);
  controller->MoveTo("B_walk", 0);
  EXPECT_EQ(controller->CurrentIdleName(), "B_idle01");
}

TEST_F(ChibiParts, AnEndedPlayTellsTheStoryWithTheFiguresNameAndTheAnimations) {
  std::vector<int> heard;
  WorldEvent::RegisterEvent(EventConfig::STORY_INTERRUPT_SD_ANIMATION,
                            [&](const CBEvent& e) { heard.push_back(e.IntBody); });
  std::vector<std::string> ended;
  controller->AddListener([&](const std::string& name) { ended.push_back(name); });
  test::StepSeconds(1);
  EXPECT_TRUE(heard.empty()) << "idling alone tells nothing";
  controller->Play("win", 1);
  // The second play cuts the first off at once, so the end of win is told by interruption and two
  // frames are enough.
  controller->Play("victory", 1);
  test::StepFrames(2);
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard[0],
            HashCodeHelper::CombineHashCodes(HashCodeOf(std::string("honjin_1")), HashCodeOf(std::string("win"))));
  EXPECT_EQ(ended[0], "win");
}

TEST(ChibiFields, KeepTheStateThatScriptsReadUnderItsOwnNames) {
  for (const char* name : {"_onAnimationEvent", "_State_End"}) {
    EXPECT_TRUE(engine::ClassOf<SDSpineAnimationController>().FindField(name)) << name;
  }
  EXPECT_TRUE(engine::ClassOf<SDNavMeshAgent>().FindField("path")) << "the walk still to go";
  EXPECT_TRUE(engine::ClassOf<MotionEffectPool>().FindField("m_transformCache")) << "where idle effects wait";
  for (const char* name : {"EndScale", "_CurScale"}) {
    EXPECT_TRUE(engine::ClassOf<tasks::SDScale>().FindField(name)) << "the scaling's " << name;
  }
}

TEST_F(ChibiParts, ScaleFollowsHeightAndKeepsTheFacing) {
  chibi->Birth();
  // Sets height and facing, scales, and reads the result. The scale is put back to 1 or -1 each
  // time, so one case does not build on another.
  const auto at = [&](float y, float facing) {
    chibi->GetTransform()->SetPosition({0, y, 0});
    chibi->GetTransform()->SetLocalScale({facing, 1, 1});
    chibi->SetScale();
    return chibi->GetTransform()->LocalScale();
  };
  EXPECT_EQ(at(0, 1), Vector3(1)) << "the courtyard's scale at the horizon";
  // The scale drops by 0.05 for each unit away from the horizon, up or down: 2 units give 0.9, and
  // 6 count as 4 and give 0.8.
  EXPECT_NEAR(at(2, 1).y, 0.9f, 1e-6);
  EXPECT_NEAR(at(-6, 1).y, 0.8f, 1e-6) << "held beyond four units";
  EXPECT_LT(at(-2, -1).x, 0) << "a chibi facing the other way stays so";
}

TEST_F(ChibiParts, OffsetsWaitForThePositionAndThePeakStaysAboveTheFloor) {
  EXPECT_EQ(chibi->topheightoffset, Vector3(1));
  chibi->Birth();
  EXPECT_EQ(chibi->taskheightoffset, Vector3(0)) << "nothing is worked out at birth";
  chibi->UpdatePosition();
  EXPECT_GT(chibi->topheightoffset.y, 1) << "the head of a two-unit chibi";
  EXPECT_GE(chibi->peakheightoffset.y, 0.6f);
  // The centre is half of what is left of the top after 0.1 is taken off, so a top at 2.1 puts the
  // centre at 1.
  EXPECT_EQ(chibi->centerheightoffset.y * 2 + 0.1f, chibi->topheightoffset.y);

  // An open task sets the task offset 0.1 above the top and the peak 0.6 above it: with a top at
  // 2.1 they are 2.2 and 2.7.
  chibi->SetIsOpenTask(true);
  chibi->UpdatePosition();
  EXPECT_NEAR(chibi->taskheightoffset.y, chibi->topheightoffset.y + 0.1f, 1e-5);
  EXPECT_NEAR(chibi->peakheightoffset.y, chibi->topheightoffset.y + 0.6f, 1e-5);
}

TEST_F(ChibiParts, OpacityHidesFigureAndShadowAndListenersHearAtOnce) {
  chibi->Birth();
  std::vector<bool> heard;
  chibi->AddCompleteEvent([&](bool shown) { heard.push_back(shown); });
  EXPECT_EQ(heard, std::vector{true}) << "told at once";
  // 0.1 still counts as hidden and 0.11 as shown; the figure, its shadow and the listeners change
  // together.
  chibi->SetfTargetAlpha(0.1f);
  EXPECT_FALSE(chibi->GetComponent<engine::SkeletonAnimation>()->IsEnabled());
  EXPECT_FALSE(chibi->Shadow()->Renderer()->IsEnabled());
  EXPECT_FALSE(heard.back());
  chibi->SetfTargetAlpha(0.11f);
  EXPECT_TRUE(heard.back());
  // Asking uses the offer up, so the answer has to be kept by whoever asks.
  EXPECT_TRUE(chibi->IsNeedPlayAVG());
  EXPECT_FALSE(chibi->IsNeedPlayAVG()) << "offered once";
}

TEST_F(ChibiParts, TheShadowIsAsWideAsTheFeet) {
  const auto skeleton = chibi->GetComponent<engine::SkeletonAnimation>()->GetSkeleton();
  // The bone may lie on the negative side, so its distance is taken; a distance of
  // s_base_half_width gives a scale of 1.
  const float feet = std::abs(skeleton->FindBone("down_right")->data->x);
  EXPECT_NEAR(chibi->Shadow()->GetTransform()->LocalScale().x, feet / SDShadow::s_base_half_width, 1e-5);
}

// Without the bone at the feet there is no shadow to show, but the width is still taken from the feet's edge.
TEST(ChibiShadow, FeetWithoutTheirMiddleBoneAreMeasuredAndCastNothing) {
  engine::SkeletonDataAsset rig{engine::Json::Parse(R"({"bones": {"root": {}, "down_right": {"parent": "root",
                                                                           "at": [-3.4, 0]}}})")};
  const Handle<GameObject> figure = GameObject::Create("figure");
  const Handle<engine::SkeletonAnimation> skeleton = figure->AddComponent<engine::SkeletonAnimation>();
  skeleton->skeletonDataAsset = &rig;
  const Handle<SDShadow> shadow = SDShadow::CreateShadow(figure->GetTransform(), skeleton);
  // The bone lies 3.4 from the middle and the scale is that over the base half width, so 2 stands
  // for a base of 1.7.
  EXPECT_NEAR(shadow->GetTransform()->LocalScale().x, 2, 1e-5);
  EXPECT_FALSE(shadow->GetGameObject()->IsActiveSelf());
  // There is no renderer at all in this case, so callers of Renderer() have to allow for an empty
  // handle.
  EXPECT_FALSE(shadow->Renderer());
  engine::Destroy(figure);
}

TEST(ChibiGaidenAgent, KeepsTheTaskStateOfTheHomeBaseRecords) {
  const Handle<GameObject> guest = GameObject::Create("guest");
  const Handle<SDGaidenAgent> agent = guest->AddComponent<SDGaidenAgent>();
  // The addresses of the type descriptions are compared, so another enum with the same values
  // would not do.
  EXPECT_EQ(engine::GetClass("SDGaidenAgent").FindField("_HonjinTaskState")->field->type,
            &engine::TypeOf<Game::HonjinTaskState>());
  agent->SDGaidenAgent_Msg_Start(HonJinConfigType::HonjinEventType_RunningMan, 7, -1, -1);
  EXPECT_EQ(static_cast<int>(agent->_HonjinTaskState), 1) << "received";
  engine::Destroy(guest);
}

TEST_F(ChibiParts, ABirthPostAtAPropSortsJustBehindOrInFrontOfItAndAnExchangeLeavesTheOrder) {
  // A table drawn at the orders 10 to 12.
  const Handle<GameObject> map = GameObject::Create("map");
  god->mp = map->AddComponent<MapParallax>();
  const Handle<GameObject> table =
      GameObject::Create("table", GameObject::Create("props", map->GetTransform())->GetTransform());
  table->AddComponent<engine::SpriteRenderer>()->sortingOrder = 10;
  GameObject::Create("leg", table->GetTransform())->AddComponent<engine::SpriteRenderer>()->sortingOrder = 12;
  SDWayPointConfig* post = SDWayPointConfig::_()->GetData(chibi->_HJEvent->birthPost);
  post->propsid = 1;
  chibi->Birth();
  // The table's lowest order is 10 and its highest 12, so behind it is 9 and in front 13. Exchange
  // expects the 9 left by the case before it, so the order of the cases matters.
  const std::pair<HJPropOp, int> cases[] = {
      {HJPropOp::AddBehind, 9}, {HJPropOp::Exchange, 9}, {HJPropOp::AddBefore, 13}};
  for (const auto& [op, order] : cases) {
    post->lbstype = op;
    chibi->UpdateRoot();
    EXPECT_EQ(chibi->GetSortingOrder(), order) << static_cast<int>(op);
  }
}

TEST_F(ChibiParts, ADelegationTargetWithoutAHeroineShowsOnceBegunAndNotWhereTheSpaHidesIt) {
  // Without a heroine, visibility is left to the record: none hides the chibi, one at state 0 does
  // too, and state 1 shows it.
  HonJinConfig::_()->GetData(chibi->_HJEvent->HonJinID)->HID = -1;
  chibi->_HJEvent->EventType = HonJinConfigType::HonjinEventType_DelegationMove;
  EXPECT_FALSE(god->GetVisible(chibi)) << "no record of it";
  auto record = std::make_shared<Game::HonjinDate>();
  record->HonjinID = chibi->_HJEvent->HonJinID;
  record->HonjinArea = 1;
  RedAlert::_().HHHonJin(record);
  EXPECT_FALSE(god->GetVisible(chibi)) << "not begun";
  // The registered record is shared by pointer, so this change is seen without registering it
  // again.
  record->HonjinState = 1;
  EXPECT_TRUE(god->GetVisible(chibi));
  god->Set_HonJinTopology(HonJinTopology::spa);
  god->RefreshSpa(HonJinConfigType::HonjinEventType_Spa);
  EXPECT_FALSE(god->GetVisible(chibi)) << "the spa's slot screen shows only the spa's own chibis";
}

TEST_F(ChibiParts, AnEmptyWalkKeepsTheChibiWhereItStands) {
  const auto nav = chibi->GetComponent<SDNavMeshAgent>();
  const Vector3 here = chibi->GetTransform()->Position();
  // With no path the target is the chibi's own position, so a distance check passes at once; the
  // origin would make it seem far away.
  EXPECT_EQ(nav->GetTargetPos(), here) << "not the origin of the world";
  EXPECT_FALSE(nav->TargetCell());
  EXPECT_TRUE(nav->IsCloset(here + Vector3(0.05f, 0, 0), 0.1f));
  nav->Release();

  // A wanderer whose draw falls on the cell it stands on has nowhere to go; this seed draws another.
  engine::Random::Seed(1);
  ASSERT_TRUE(nav->RePath());
  const std::vector<Point> walk = nav->Path();
  ASSERT_FALSE(walk.empty());
  // True means that there is a walk, not that a new one was drawn, so the path must stay the same.
  EXPECT_TRUE(nav->RePath()) << "a wanderer finishes its walk first";
  EXPECT_EQ(nav->Path(), walk);
  std::string text;
  for (const Point& cell : walk) text += "(" + std::to_string(cell.x) + "," + std::to_string(cell.y) + ")\n";
  EXPECT_EQ(nav->GetPathDes(), text);
}

TEST_F(ChibiParts, BubblesComeInOrderOrAtRandomAndTheFirstWaitIsUsedOnce) {
  const auto bubble = chibi->GetComponent<SDAgentBubble>();
  bubble->SetsSDBubble("akari");
  bubble->SDBubbleType = 1;
  bubble->predelay = 1500;
  EXPECT_EQ(bubble->GetPreDelay(), 1500);
  std::vector<int> order;
  for (int i = 0; i < 4; ++i) order.push_back(bubble->GetBubble()->id);
  EXPECT_THAT(order, testing::ElementsAre(101, 102, 101, 102));
  // The first read gave 1500 and this later one gives 0, so the wait can be applied only once.
  EXPECT_EQ(bubble->GetPreDelay(), 0);
  bubble->SetsSDBubble("nobody");
  EXPECT_EQ(bubble->GetBubble(), nullptr);
}

TEST_F(ChibiParts, AMotionGroupPicksAnEffectShowsItAtTheHeadAndRepeatsIt) {
  const auto motion = chibi->GetComponent<MotionAgent>();
  EXPECT_FALSE(motion->LoadMotion(""));
  ASSERT_TRUE(motion->LoadMotion("glad"));
  // 1 x 1800 x 2 is 3600 milliseconds, which the four seconds stepped below outlast.
  EXPECT_EQ(motion->PlayMotion(), 1 * (1200 + 600) * 2) << "its times, (shown + rest), the group's times";
  test::StepFrames(2);
  ASSERT_TRUE(motion->Shown());
  EXPECT_EQ(motion->Shown()->Name(), "Effect/Motion/heart");
  EXPECT_TRUE(chibi->IsOpenMotionAgent());
  motion->FreshShow(false);
  EXPECT_FALSE(motion->Shown()) << "back to the pool while the chibi is hidden";
  EXPECT_FALSE(chibi->IsOpenMotionAgent());
  motion->FreshShow(true);
  test::StepSeconds(4);
  EXPECT_EQ(motion->PlayTimes, 0);
  EXPECT_FALSE(motion->Shown());

  // Loading refuses an empty name but accepts an unknown one; only the play time of 0 tells that
  // there is nothing to show.
  EXPECT_TRUE(motion->LoadMotion("unknown"));
  EXPECT_EQ(motion->PlayMotion(), 0);
}

TEST_F(ChibiParts, ScriptsReadTheRendererThatAMotionOrAMarkerTakesItsOrderFrom) {
  ASSERT_TRUE(chibi->GetComponent<engine::Renderer>());
  VordaLua::Globals().Set("motion", chibi->GetComponent<MotionAgent>());
  VordaLua::Globals().Set("marker", chibi->GetComponent<TaskAgent>());
  for (const char* script : {"return motion._MeshRenderer", "return marker._MeshRenderer"}) {
    const auto read = VordaLua::DoString(script);
    ASSERT_FALSE(read.empty()) << script;
    EXPECT_EQ(read.at(0).As<Handle<engine::Renderer>>(), chibi->GetComponent<engine::Renderer>()) << script;
  }
}

TEST_F(ChibiParts, AMotionsTextOfTwoNumbersIsReadFromItsFirstTwoParts) {
  const auto motion = chibi->GetComponent<MotionAgent>();
  // A third part is ignored, a missing second one throws, and so does a part that is no number.
  EXPECT_EQ(motion->string2Vector2("12|-0.5|7", '|'), Vector2(12, -0.5f));
  EXPECT_THROW(motion->string2Vector2("12", '|'), std::out_of_range);
  EXPECT_THROW(motion->string2Vector2("12,x", ','), FormatError);
}

TEST_F(ChibiParts, TheMarkerFollowsTheRecordAndHidesWithTheChibi) {
  chibi->Birth();
  const auto task = chibi->GetComponent<TaskAgent>();
  chibi->_HJEvent->comma.clear();
  chibi->SetIsOpenTask(true);
  task->PlayOneShot();
  EXPECT_FALSE(chibi->IsOpenTask()) << "the first empty marker clears the flag";

  chibi->_HJEvent->comma = "Effect/Motion/note";
  // A marker with a name sets the flag again by itself, without another SetIsOpenTask.
  task->PlayOneShot();
  ASSERT_TRUE(task->Marker());
  EXPECT_TRUE(chibi->IsOpenTask());
  EXPECT_EQ(task->Marker()->GetTransform()->Parent(), chibi->GetTransform());
  task->FreshShow(false);
  // The marker changes layer and stays in being, unlike a motion's effect, which goes back to the
  // pool.
  EXPECT_EQ(task->Marker()->Layer(), engine::Layers::Index("IngorRenderLayer")) << "kept, but out of sight";
  task->FreshShow(true);
  EXPECT_EQ(task->Marker()->Layer(), engine::Layers::Index("HonJin"));
}

}  // namespace
}  // namespace vorda
