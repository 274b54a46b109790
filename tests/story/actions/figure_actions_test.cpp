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

std::string Create(std::string_view name, Vector3 at, std::string_view animation, std::string_view more = "") {
  return fmt::format(
      "<CreatePlayerMeta><source>{0}</source><playerName>{0}</playerName>"
      "<position><x>{1}</x><y>{2}</y><z>{3}</z></position><animation>{4}</animation>{5}<parallel>true</parallel>"
      "</CreatePlayerMeta>",
      name, at.x, at.y, at.z, animation, more);
}

std::string Move(std::string_view name, Vector3 to, float moveTime, bool parallel = false) {
  return fmt::format(
      "<MovePlayerMeta><playerName>{}</playerName><to><x>{}</x><y>{}</y><z>{}</z></to><moveTime>{}</moveTime>"
      "<parallel>{}</parallel></MovePlayerMeta>",
      name, to.x, to.y, to.z, moveTime, parallel);
}

class FigureActions : public testing::Test {
 protected:
  FigureActions() { EXPECT_TRUE(test::EnterCourtyard()); }

  /// Runs a script in the home base as the story model starts a living story.
  Handle<LivingProcess> Play(const std::string& list) {
    auto story = StoryItem::FromXml(fmt::format("<StoryItem><list>{}</list></StoryItem>", list));
    const Handle<GameObject> holder = GameObject::Create("LivingProcess_0");
    holder->MakePersistent();
    runner = holder->AddComponent<LivingProcess>();
    const Handle<StoryPanel> panel =
        CBGameUIManager::Instance()->OpenWindow("StoryPanel", false, true, nullptr, false, -1).As<StoryPanel>();
    runner->Init(panel, Game::StoryClass::StoryClass_None, 0, std::move(story), true, nullptr, nullptr, false);
    panel->AttachProcess(runner);
    runner->StartProcess();
    return runner;
  }

  Handle<GameObject> Figure(const std::string& name) const { return runner->GetPlayer(name); }

  bool Done(int step) const { return runner->GetActionAt(step)->IsComplete(); }

  /// Notes from now on what the figure's tree reports done, in order.
  std::shared_ptr<std::vector<SDStageCmd>> ReportsOf(Handle<GameObject> figure) {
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

TEST_F(FigureActions, AWalkHoldsTheStoryUntilTheFigureIsThereAndSortsItAsItComesDown) {
  Play(Create("mio", {0, 0, 0}, "") + Move("mio", {3, -4, 2}, 2) + Clock(10, false));
  ASSERT_TRUE(test::StepUntil([this] { return static_cast<bool>(Figure("mio")); }));
  const Handle<GameObject> mio = Figure("mio");
  test::StepSeconds(1);
  EXPECT_FALSE(Done(1));
  EXPECT_FLOAT_EQ(mio->GetComponent<SDAgent>()->GetMainBT()->GetVariable("speed").Get<float>(), 2.5f)
      << "5 units in 2 seconds";
  const float y = mio->GetTransform()->Position().y;
  EXPECT_NEAR(y, -2, 0.2f);
  // Sorted each frame before the tree takes that frame's step.
  EXPECT_NEAR(OrderOf(mio), 1002 - 100 * y, 100 * 2.5 * test::kFrame + 1);
  EXPECT_EQ(ShadowOrderOf(mio), OrderOf(mio) - 1);
  EXPECT_THAT(Showing(mio), ElementsAre("B_walk"));

  ASSERT_TRUE(test::StepUntil([this] { return Done(1); }, 1.5));
  EXPECT_NEAR(mio->GetTransform()->Position().y, -4, 0.05f);
  EXPECT_EQ(OrderOf(mio), static_cast<int>(1002 - 100 * mio->GetTransform()->Position().y));
  test::StepFrames(2);
  EXPECT_THAT(Showing(mio), ElementsAre("B_idle01"));
}

// The effect sits at the figure's head, over the figure, and stays over it while the figure walks on.
TEST_F(FigureActions, AFiguresEffectStandsAtItsHeadAboveItWhileItWalks) {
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
  EXPECT_EQ(effect->GetTransform()->Position(), mio->GetTransform()->TransformPoint({head->x + 0.5f, head->y, 0}));
  std::vector<int> orders;
  for (const auto renderer : effect->GetComponentsInChildren<engine::Renderer>())
    orders.push_back(renderer->sortingOrder);
  ASSERT_FALSE(orders.empty());
  EXPECT_GE(*std::ranges::min_element(orders), OrderOf(mio) + 7);

  test::StepSeconds(1);
  ASSERT_GT(OrderOf(mio), 1000) << "walking down";
  std::vector<int> walking;
  for (const auto renderer : effect->GetComponentsInChildren<engine::Renderer>())
    walking.push_back(renderer->sortingOrder);
  EXPECT_EQ(walking, orders) << "the walk sorts the figure and its shadow, not what hangs on it";
}

}  // namespace
}  // namespace vorda
