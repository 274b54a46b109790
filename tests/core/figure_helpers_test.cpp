/*
 * Checks helpers that pose an animator or attach a behaviour tree to a figure, using small assets
 * packed as text for each test.
 */
#include <gtest/gtest.h>

#include "core/visuals/figures.h"
#include "engine/anim/animator.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/scene/template.h"
#include "support/content.h"
#include "support/frames.h"

namespace vorda {
namespace {

using namespace ExtentionNorra;

TEST(FigureHelpers, AnimatorShortcutsPoseAtOnce) {
  test::PackContent({{"templates/props/Door.yaml", R"(
components:
  Animator:
    machine:
      states: [{name: open, tracks: [{property: localScale, keys: [[0, 2], [4, 6]]}]}]
)"}});
  const Handle<GameObject> door = engine::Instantiate(test::LoadAsset<GameObject>("props/Door"));
  // The track runs from scale 2 at time 0 to scale 6 at time 4, so half way gives 4 and a quarter
  // gives 3. No frame is stepped: the pose must be applied by the call.
  PlayProgress(door->GetComponent<Animator>(), "open", 0.5f);
  EXPECT_FLOAT_EQ(door->GetTransform()->LocalScale().x, 4);
  PlayAnimator(door, "open");
  EXPECT_FLOAT_EQ(door->GetTransform()->LocalScale().x, 2);
  PlayProgress(door->GetComponent<Animator>(), Animator::StringToHash("open"), 0.25f);
  EXPECT_FLOAT_EQ(door->GetTransform()->LocalScale().x, 3);
}

TEST(FigureHelpers, AnAddedTreeRunsOnlyWhenAskedTo) {
  test::PackContent({{"data/trees/Rest.yaml", "{type: BehaviourTreeAsset, root: {task: Wait, seconds: 9}}"}});
  const auto asset = test::LoadAsset<engine::BehaviourTreeAsset>("trees/Rest");
  for (const bool autoEnable : {false, true}) {
    const auto tree = AddBehaviorTree(GameObject::Create("figure")->GetTransform(), asset, autoEnable);
    // The tree waits nine seconds, so after two frames it is still running if it was started at
    // all.
    test::StepFrames(2);
    EXPECT_EQ(tree->IsRunning(), autoEnable);
  }
}

}  // namespace
}  // namespace vorda
