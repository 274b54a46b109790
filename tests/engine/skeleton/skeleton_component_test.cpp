/*
 * Puts the sample skeleton on scene objects and checks drawing, reinitialising, bone following and
 * control by an Animator. The expected positions combine the rig's own coordinates with the
 * object's transform. The fixture supplies one figure with a skeleton asset, and tests step frames
 * or call Update to bring poses up to date.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/render/draw_list.h"
#include "engine/scene/template.h"
#include "engine/skeleton/bone_follower.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_animator.h"
#include "support/frames.h"
#include "support/sample_rig.h"

namespace engine {
namespace {

class SkeletonComponents : public testing::Test {
 protected:
  test::SampleFigures figures;
  Handle<SkeletonAnimation> figure = figures.Create<SkeletonAnimation>();
};

// The figure's own bounds run from (-0.5, -0.5) to (4, 1.5); moving the object by 10 in x gives
// 9.5 to 14.
TEST_F(SkeletonComponents, AFigureIsOneBatchPlacedByItsTransform) {
  Texture atlas(Bitmap(4, 4));
  figures.asset.atlas = &atlas;
  figure->GetTransform()->SetPosition({10, 0, 0});
  DrawList list;
  figure->Draw(list, nullptr);
  EXPECT_EQ(list.Batches().size(), 1u);
  EXPECT_EQ(list.Geometry().Bounds(), Rect::FromMinMax({9.5f, -0.5f}, {14, 1.5f}));
}

// At double speed 0.6 seconds play 1.2 seconds of "raise", enough to end it and call the listener.
// The root pointer is taken before Initialize and read after it, so the bones must keep their
// addresses.
TEST_F(SkeletonComponents, AListenerMayInitialiseTheComponentAnew) {
  figure->animationName = "raise";
  figure->timeScale = 2;
  const Bone* root = figure->GetSkeleton()->FindBone("root");
  figure->GetState()->ended.Add([&](TrackEntry&) {
    figure->animationName = "run";
    figure->Initialize(true);
  });
  test::StepSeconds(0.6);
  EXPECT_EQ(root->worldX, 20);
}

// "run" puts the root at (20, 4) and the hand sits (2, 1) from it; the object's scale of 2 turns
// (22, 5) into (44, 10). Without a slot name Follow has no target and returns false.
TEST_F(SkeletonComponents, AFollowerStaysOnTheBoneOfItsSlot) {
  figure->GetTransform()->SetLocalScale({2, 2, 1});
  figure->GetState()->SetAnimation(0, "run", true);
  const auto follower = GameObject::Create("spark")->AddComponent<SlotFollower>();
  follower->skeletonRenderer = figure;
  EXPECT_FALSE(follower->Follow());
  follower->slotName = "held";
  test::StepFrames();
  EXPECT_EQ(follower->GetTransform()->Position(), Vector3(44, 10, 0));
}

// The machine's state names match the skeleton's animations. A quarter second into a half-second
// fade, the root is midway between (10, 0) and (20, 4).
TEST_F(SkeletonComponents, AnAnimatorPosesAndCrossFadesTheSkeleton) {
  const auto source = Template::Load("actor", Json::Parse(R"({"components": {"SkeletonAnimator": {}, "Animator": {
    "machine": {"states": [{"name": "idle", "length": 1}, {"name": "run", "length": 1}]}}}})"));
  const auto actor = Instantiate(source->Root())->GetComponent<SkeletonAnimator>();
  actor->skeletonDataAsset = &figures.asset;
  const Bone& root = *actor->GetSkeleton()->FindBone("root");
  const auto animator = actor->GetComponent<Animator>();
  animator->Update(0);
  EXPECT_EQ(root.WorldPosition(), Vector2(10, 0));
  animator->CrossFade("run", 0.5f);
  animator->Update(0.25f);
  EXPECT_EQ(root.WorldPosition(), Vector2(15, 2));
}

}  // namespace
}  // namespace engine
