// The chibi figures that act a story out in the home base: made, walked, animated and given effects by the story's
// steps, through the commands that their trees carry out.
#include "story/actions/figure_actions.h"

#include <gmock/gmock.h>

#include <set>

#include "core/containers/hash_code.h"
#include "core/events/world_event.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data.h"
#include "home/chibi/sd_agent.h"
#include "home/chibi/sd_shadow.h"
#include "home/chibi/sd_stage_agent.h"
#include "story/runner/living_process.h"
#include "story/story_fixture.h"
#include "support/courtyard.h"
#include "ui/effects/cb_effect_pool.h"

namespace vorda {
namespace {

using testing::Contains;
using testing::ElementsAre;

// The name serves as both source and playerName. The step is parallel, so the story does not wait
// for it, and more goes in as raw XML, for elements such as Dir and cloth.
std::string Create(std::string_view name, Vector3 at, std::string_view animation, std::string_view more = "") {
  return fmt::format(
      "<CreatePlayerMeta><source>{0}</source><playerName>{0}</playerName>"
      "<position><x>{1}</x><y>{2}</y><z>{3}</z></position><animation>{4}</animation>{5}<parallel>true</parallel>"
      "</CreatePlayerMeta>",
      name, at.x, at.y, at.z, animation, more);
}

// The walk holds the story unless parallel is set. The z of the goal ends up in the figure's
// sorting order, not in its position.
std::string Move(std::string_view name, Vector3 to, float moveTime, bool parallel = false) {
  return fmt::format(
      "<MovePlayerMeta><playerName>{}</playerName><to><x>{}</x><y>{}</y><z>{}</z></to><moveTime>{}</moveTime>"
      "<parallel>{}</parallel></MovePlayerMeta>",
      name, to.x, to.y, to.z, moveTime, parallel);
}

// A playCount of -1 plays without end. Once a count is played, overToIdle chooses between going
// back to the idle and holding the animation.
std::string Animate(std::string_view name, std::string_view animation, int playCount, bool overToIdle = true,
                    bool parallel = false) {
  return fmt::format(
      "<PlayAnimationMeta><playerName>{}</playerName><animation>{}</animation><playCount>{}</playCount>"
      "<overToIdle>{}</overToIdle><parallel>{}</parallel></PlayAnimationMeta>",
      name, animation, playCount, overToIdle, parallel);
}

class FigureActions : public testing::Test {
 protected:
  // A constructor cannot use the ASSERT macros, which return from the function, so a failure here
  // is noted and the test body still runs.
  FigureActions() { EXPECT_TRUE(test::EnterCourtyard()); }

  /// Runs a script in the home base as the story model starts a living story.
  Handle<LivingProcess> Play(const std::string& list) {
    auto story = StoryItem::FromXml(fmt::format("<StoryItem><list>{}</list></StoryItem>", list));
    const Handle<GameObject> holder = GameObject::Create("LivingProcess_0");
    holder->MakePersistent();
    // Each call replaces runner, which Figure and Done read, so a test that plays several stories
    // stops one before it starts the next.
    runner = holder->AddComponent<LivingProcess>();
    const Handle<StoryPanel> panel =
        CBGameUIManager::Instance()->OpenWindow("StoryPanel", false, true, nullptr, false, -1).As<StoryPanel>();
    // Init takes the panel, so the window is opened first, and the runner is attached to the panel
    // before StartProcess sets the steps going.
    runner->Init(panel, Game::StoryClass::StoryClass_None, 0, std::move(story), true, nullptr, nullptr, false);
    panel->AttachProcess(runner);
    runner->StartProcess();
    return runner;
  }

  // Gives null as long as the story has not made the figure, so tests wait for it with StepUntil
  // before they use it.
  Handle<GameObject> Figure(const std::string& name) const {
    const Handle<SDStageAgent> figure = runner->GetPlayer(name);
    return figure ? figure->GetGameObject() : nullptr;
  }

  // Steps count from 0 in the order of the script, parallel ones included: after a single Create,
  // the next step is 1.
  bool Done(int step) const { return runner->GetActionAt(step)->IsComplete(); }

  /// Notes from now on what the figure's tree reports done, in order.
  std::shared_ptr<std::vector<SDStageCmd>> ReportsOf(Handle<GameObject> figure) {
    // The handler stays on the figure and may outlive the caller's pointer, so the two share
    // ownership of the list.
    auto reports = std::make_shared<std::vector<SDStageCmd>>();
    figure->GetComponent<SDStageAgent>()->_SDStageAgentDone.Add(
        [reports](Handle<SDStageAgent>, SDStageCmd cmd) { reports->push_back(cmd); });
    return reports;
  }

  /// The animations that the figure's tracks hold now.
  static std::set<std::string> Showing(Handle<GameObject> figure) {
    std::set<std::string> names;
    const auto state = figure->GetComponent<engine::SkeletonAnimation>()->GetState();
    for (int track = 0; track < state->TrackCount(); ++track) {
      // Empty tracks are passed over, and tracks with the same animation fold into one name. A
      // single expected name therefore also says that no other animation is on a track.
      if (const engine::TrackEntryPtr entry = state->GetCurrent(track)) names.insert(entry->AnimationName());
    }
    return names;
  }

  static int OrderOf(Handle<GameObject> figure) {
    return figure->GetComponent<engine::SkeletonAnimation>()->sortingOrder;
  }

  static int ShadowOrderOf(Handle<GameObject> figure) {
    return figure->GetComponent<SDAgent>()->Shadow()->Renderer()->sortingOrder;
  }

  Handle<LivingProcess> runner;
};

TEST_F(FigureActions, AFigureStandsWhereTheStoryPutsItSortedByItsLayerAndLoopsItsAnimationThroughItsTree) {
  // mio is given a direction, a cloth and an animation. akari has no cloth and an empty animation,
  // which shows the defaults, Clothes_A and B_idle01.
  Play(Create("mio", {1.5f, 2, 3.7f}, "B_sit01", "<Dir>-1</Dir><cloth>Clothes_B</cloth>") +
       Create("akari", {-1, 0, 0}, "", "<Dir>0</Dir>") + Clock(10, false));
  ASSERT_TRUE(test::StepUntil([this] { return static_cast<bool>(Figure("mio")); }));
  const Handle<GameObject> mio = Figure("mio");
  // Noting starts as soon as the figure is found, since a report made before the handler is added
  // would be missed.
  const auto reports = ReportsOf(mio);
  test::StepSeconds(3);

  // The 3.7 given as z does not stay in the position, which gets 0. Its whole part, 3, goes into
  // the sorting order instead.
  EXPECT_EQ(mio->GetTransform()->Position(), Vector3(1.5f, 2, 0));
  // Turning the x axis by the rotation gives x = -1 for a figure that faces the other way. This
  // holds for either sign of the quaternion, which a direct comparison would not allow.
  EXPECT_NEAR((mio->GetTransform()->LocalRotation() * Vector3(1, 0, 0)).x, -1, 1e-5) << "faces the other way";
  EXPECT_EQ(OrderOf(mio), 803) << "1000 + layer 3 - 100 x height 2";
  EXPECT_EQ(ShadowOrderOf(mio), 802) << "the shadow lies just under its figure";
  const auto body = mio->GetComponent<engine::SkeletonAnimation>()->GetSkeleton();
  EXPECT_EQ(body->skin->Name(), "Clothes_B");
  EXPECT_THAT(Showing(mio), ElementsAre("B_sit01")) << "still looping after its length";
  EXPECT_THAT(*reports, ElementsAre(SDStageCmd::Action)) << "its tree poses it";

  const Handle<GameObject> akari = Figure("akari");
  EXPECT_EQ(akari->GetTransform()->LocalRotation(), Quaternion(1, 0, 0, 0)) << "Dir 0 faces the unrotated way";
  EXPECT_EQ(akari->GetComponent<engine::SkeletonAnimation>()->GetSkeleton()->skin->Name(), "Clothes_A");
  EXPECT_THAT(Showing(akari), ElementsAre("B_idle01")) << "no animation: its own idle";
}

TEST_F(FigureActions, AWalkHoldsTheStoryUntilTheFigureIsThereAndSortsItAsItComesDown) {
  Play(Create("mio", {0, 0, 0}, "") + Move("mio", {3, -4, 2}, 2) + Clock(10, false));
  ASSERT_TRUE(test::StepUntil([this] { return static_cast<bool>(Figure("mio")); }));
  const Handle<GameObject> mio = Figure("mio");
  test::StepSeconds(1);
  EXPECT_FALSE(Done(1));
  // The way is measured in x and y alone: 3 and -4 make 5 units, and 5 / 2 = 2.5. With the z of 2
  // it would be about 5.4 units.
  EXPECT_FLOAT_EQ(mio->GetComponent<SDAgent>()->GetMainBT()->GetVariable("speed").Get<float>(), 2.5f)
      << "5 units in 2 seconds";
  // y is read after the tree has moved the figure, while the order stems from before that step. In
  // one frame the figure goes at most 2.5 * kFrame units, worth 100 orders each, and cutting to a
  // whole number can cost one more: that is the tolerance used below.
  const float y = mio->GetTransform()->Position().y;
  EXPECT_NEAR(y, -2, 0.2f);
  // Sorted each frame before the tree takes that frame's step.
  EXPECT_NEAR(OrderOf(mio), 1002 - 100 * y, 100 * 2.5 * test::kFrame + 1);
  EXPECT_EQ(ShadowOrderOf(mio), OrderOf(mio) - 1);
  EXPECT_THAT(Showing(mio), ElementsAre("B_walk"));

  ASSERT_TRUE(test::StepUntil([this] { return Done(1); }, 1.5));
  EXPECT_NEAR(mio->GetTransform()->Position().y, -4, 0.05f);
  // The figure has stopped, so its order now matches its place exactly: near y = -4 it is about
  // 1002 + 400 = 1402.
  EXPECT_EQ(OrderOf(mio), static_cast<int>(1002 - 100 * mio->GetTransform()->Position().y));
  test::StepFrames(2);
  EXPECT_THAT(Showing(mio), ElementsAre("B_idle01"));
}

// Skipped before it began, a walk puts the figure at its goal, facing its way, and sends it to its own idle.
TEST_F(FigureActions, ASkippedWalkPutsTheFigureAtItsGoalInItsIdle) {
  Play(Create("mio", {0, 0, 0}, "B_sit01") + Talk("Mio", "Wait.") +
       "<MovePlayerMeta><playerName>mio</playerName><to><x>2</x><y>-1</y><z>4</z></to><Dir>-1</Dir>"
       "<moveTime>3</moveTime></MovePlayerMeta>" +
       Talk("Mio", "Here.", false));
  ASSERT_TRUE(test::StepUntil([this] { return static_cast<bool>(Figure("mio")); }));
  const Handle<GameObject> mio = Figure("mio");
  // The first Talk still holds the story at this point, so the walk, which is step 2, has not
  // begun when the skip comes.
  test::StepSeconds(0.5);
  runner->StartRoutine(runner->Skip(nullptr));
  // Three frames are far too few for a walk of 3 seconds, so the figure can only have been put at
  // its goal.
  test::StepFrames(3);
  EXPECT_TRUE(Done(2));
  EXPECT_EQ(mio->GetTransform()->Position(), Vector3(2, -1, 0));
  // 1000 + layer 4 + 100 for y = -1 makes 1104.
  EXPECT_EQ(OrderOf(mio), 1104);
  EXPECT_NEAR((mio->GetTransform()->LocalRotation() * Vector3(1, 0, 0)).x, -1, 1e-5) << "faces the other way";
  EXPECT_THAT(Showing(mio), ElementsAre("B_idle01"));
}

TEST_F(FigureActions, AnAnimationPlaysItsCountThroughTheTreeAndGoesBackToTheFiguresIdleOrHolds) {
  for (const bool overToIdle : {true, false}) {
    Play(Create("akari", {0, 0, 0}, "") + Animate("akari", "win", 1, overToIdle) + Clock(10, false));
    ASSERT_TRUE(test::StepUntil([this] { return static_cast<bool>(Figure("akari")); }));
    const Handle<GameObject> akari = Figure("akari");
    // After 1 second win is still in its single round, and the step must then end within the
    // second that follows.
    test::StepSeconds(1);
    EXPECT_FALSE(Done(1)) << overToIdle;
    EXPECT_THAT(Showing(akari), ElementsAre("win")) << overToIdle;
    ASSERT_TRUE(test::StepUntil([this] { return Done(1); }, 1)) << overToIdle;
    test::StepFrames(2);
    EXPECT_THAT(Showing(akari), ElementsAre(overToIdle ? "B_idle01" : "win")) << overToIdle;
    // The next turn makes an akari again, so this story is stopped and given two frames first.
    runner->StopProcess();
    test::StepFrames(2);
  }
}

// An animation that is counted holds the story until its figure reports the action done, the same figure's same
// animation is cut short, or the figure is taken away.
TEST_F(FigureActions, ACountedAnimationEndsOnItsFiguresActionReportOrInterruptionOrRemoval) {
  // The interruption carries one number, made from the figure's name and then the animation's. The
  // case with run differs from the one with win in the animation alone.
  const auto key = [](const std::string& figure, const std::string& animation) {
    return HashCodeHelper::CombineHashCodes(HashCodeOf(figure), HashCodeOf(animation));
  };
  const struct {
    std::string what;
    std::function<void(Handle<SDStageAgent>)> raise;
    bool ends;
  } cases[] = {
      {"its action reported done", [](auto agent) { agent->Done(agent, SDStageCmd::Action); }, true},
      {"a walk reported done", [](auto agent) { agent->Done(agent, SDStageCmd::Move); }, false},
      {"its animation cut short",
       [&](auto) { WorldEvent::Dispatcher(EventConfig::STORY_INTERRUPT_SD_ANIMATION, key("akari", "win")); }, true},
      {"another animation cut short",
       [&](auto) { WorldEvent::Dispatcher(EventConfig::STORY_INTERRUPT_SD_ANIMATION, key("akari", "run")); }, false},
      {"the figure taken away",
       [](auto) { WorldEvent::Dispatcher(EventConfig::STORY_REMOVE_SD, Any(std::string("akari"))); }, true},
      {"another figure taken away",
       [](auto) { WorldEvent::Dispatcher(EventConfig::STORY_REMOVE_SD, Any(std::string("mio"))); }, false},
  };
  for (const auto& c : cases) {
    // Five rounds of win last far longer than the half second below, so a step that is done cannot
    // have run out by itself.
    Play(Create("akari", {0, 0, 0}, "") + Animate("akari", "win", 5) + Clock(10, false));
    ASSERT_TRUE(test::StepUntil([this] { return static_cast<bool>(Figure("akari")); }));
    test::StepSeconds(0.5);
    ASSERT_FALSE(Done(1)) << c.what;
    c.raise(Figure("akari")->GetComponent<SDStageAgent>());
    // No frame passes between the event and this check, so the step has to end while the event is
    // being handled, not at a later update.
    EXPECT_EQ(Done(1), c.ends) << c.what;
    runner->StopProcess();
    test::StepFrames(2);
  }
}

TEST_F(FigureActions, AWalkEndsWithAnAnimationOfTheSameFigureStartedBesideIt) {
  // 8 units in 10 seconds are 0.8 a second. Within the 3 seconds allowed below the figure covers
  // about 2.4 units, so arriving cannot be what ends the walk.
  Play(Create("mio", {0, 0, 0}, "") + Move("mio", {8, 0, 0}, 10, true) + Animate("mio", "win", 0) + Clock(10, false));
  ASSERT_TRUE(test::StepUntil([this] { return Done(2); }, 3));
  EXPECT_TRUE(Done(1)) << "the figure's report ends the walk too";
}

TEST_F(FigureActions, AnEndlessAnimationLetsTheStoryGoOnAtOnce) {
  Play(Create("akari", {0, 0, 0}, "") + Animate("akari", "win", -1) + Clock(10, false));
  // The step is done as soon as the animation has begun, as there is no last round to wait for.
  // win itself goes on, which the look 3 seconds later confirms.
  ASSERT_TRUE(test::StepUntil([this] { return Done(1); }, 0.2));
  test::StepSeconds(3);
  EXPECT_THAT(Showing(Figure("akari")), ElementsAre("win"));
}

TEST_F(FigureActions, ASkippedAnimationLeavesTheFigureAsItWouldHaveEnded) {
  // With one round and overToIdle, a skip ends in base_01, while the same step played through ends
  // in B_idle01. Without overToIdle, or with an endless count, win stays.
  const struct {
    int playCount;
    bool overToIdle;
    const char* shows;
  } cases[] = {{1, true, "base_01"}, {1, false, "win"}, {-1, true, "win"}};
  for (const auto& c : cases) {
    Play(Create("akari", {0, 0, 0}, "") + Talk("Akari", "Look.") + Animate("akari", "win", c.playCount, c.overToIdle) +
         Talk("Akari", "There.", false));
    ASSERT_TRUE(test::StepUntil([this] { return static_cast<bool>(Figure("akari")); }));
    const Handle<GameObject> akari = Figure("akari");
    test::StepSeconds(0.5);
    // Noting starts just before the skip, so an Action report from when the figure was made cannot
    // satisfy the check below.
    const auto reports = ReportsOf(akari);
    runner->StartRoutine(runner->Skip(nullptr));
    // Long enough for a single round of win to be over, so what shows afterwards is where the
    // figure settles and not a passing state.
    test::StepSeconds(3);
    EXPECT_TRUE(Done(2)) << c.playCount << c.overToIdle;
    EXPECT_THAT(Showing(akari), ElementsAre(c.shows)) << c.playCount << c.overToIdle;
    EXPECT_THAT(*reports, Contains(SDStageCmd::Action)) << "its tree poses it";
    runner->StopProcess();
    test::StepFrames(2);
  }
}

// The effect sits at the figure's head, over the figure, and stays over it while the figure walks on.
TEST_F(FigureActions, AFiguresEffectStandsAtItsHeadAboveItWhileItWalks) {
  // The effect step is parallel, so the walk after it starts without waiting for the effect to
  // end.
  Play(Create("mio", {1, 0, 0}, "") +
       "<PlayerEffectMeta><playerName>mio</playerName><source>Effect/Prefabe/uieffect_dianji</source>"
       "<effectID>spark</effectID><offset><x>0.5</x><y>0</y><z>2</z></offset><parallel>true</parallel>"
       "</PlayerEffectMeta>" +
       Move("mio", {1, -3, 0}, 2) + Clock(10, false));
  ASSERT_TRUE(test::StepUntil([this] { return static_cast<bool>(runner->GetEffect("spark")); }));
  const Handle<GameObject> mio = Figure("mio");
  const Handle<GameObject> effect = runner->GetEffect("spark")->Effect();
  const engine::BoneData* head =
      mio->GetComponent<engine::SkeletonAnimation>()->GetSkeleton()->GetData().FindBone("headTop");
  ASSERT_TRUE(head);
  // The head bone's place is in the figure's own space, so the offset is added there before the
  // transform takes the sum into the world. The offset's z of 2 does not enter the position.
  EXPECT_EQ(effect->GetTransform()->Position(), mio->GetTransform()->TransformPoint({head->x + 0.5f, head->y, 0}));
  std::vector<int> orders;
  for (const auto renderer : effect->GetComponentsInChildren<engine::Renderer>())
    orders.push_back(renderer->sortingOrder);
  ASSERT_FALSE(orders.empty());
  // The effect may have several renderers, each with its own order. Even the lowest must lie at
  // least 7 above the figure, hence the minimum.
  EXPECT_GE(*std::ranges::min_element(orders), OrderOf(mio) + 7);

  test::StepSeconds(1);
  // Guards the comparison below: unless the walk has raised the figure's order above 1000,
  // unchanged orders on the effect would prove nothing.
  ASSERT_GT(OrderOf(mio), 1000) << "walking down";
  std::vector<int> walking;
  for (const auto renderer : effect->GetComponentsInChildren<engine::Renderer>())
    walking.push_back(renderer->sortingOrder);
  EXPECT_EQ(walking, orders) << "the walk sorts the figure and its shadow, not what hangs on it";
}

// A skip passes over an effect that is still playing on a figure and lets it play out its life.
TEST_F(FigureActions, AnEffectPassedOverWhileItPlaysPlaysOutItsLife) {
  Play(Create("mio", {1, 0, 0}, "") +
       "<PlayerEffectMeta><playerName>mio</playerName><source>Effect/Prefabe/uieffect_dianji</source>"
       "<effectID>spark</effectID><lifeTime>3</lifeTime><isFollow>true</isFollow></PlayerEffectMeta>"
       "<ClockMeta><delay>10</delay><pass>false</pass></ClockMeta>");
  ASSERT_TRUE(test::StepUntil([this] { return static_cast<bool>(runner->GetEffect("spark")); }));
  runner->StartRoutine(runner->Skip(nullptr));
  test::StepFrames(2);
  // Two frames are far less than the effect's life of 3 seconds, so it is the skip that completed
  // this step.
  EXPECT_TRUE(Done(1));
  EXPECT_TRUE(runner->GetEffect("spark")) << "the skip does not cut it short";
  // 3.5 seconds are past the effect's life but well short of the clock's 10, so the effect goes by
  // its own life and not with the end of the story.
  test::StepSeconds(3.5);
  EXPECT_FALSE(runner->GetEffect("spark")) << "it ends with its life";
}

}  // namespace
}  // namespace vorda
