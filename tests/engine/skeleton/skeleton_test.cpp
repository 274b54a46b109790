/*
 * Checks the skeleton without any scene: bone transforms, curve evaluation, skins, colours,
 * animations loaded on demand and the rejection of bad rigs. Tests build a skeleton from the
 * shared sample data, change it and read bones, slots or quads back. References to bones and slots
 * are kept across those changes, so they show the current state. Faulty rigs are given as small
 * pieces of JSON.
 */
#include "engine/skeleton/skeleton.h"

#include <gmock/gmock.h>

#include "support/sample_rig.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Skeleton, ChildrenFollowTheirParentsAndTheFlip) {
  Skeleton skeleton(test::SampleSkeletonData());
  const Bone& hand = *skeleton.FindBone("hand");
  EXPECT_EQ(hand.WorldPosition(), Vector2(2, 1));
  EXPECT_EQ(skeleton.GetQuad(1).corners[2], Vector2(4, 1.5f));

  skeleton.flipX = true;
  // The hand rests at (2, 1). Turning its offset of 2 by 45 degrees about (0, 1) gives (√2, 1 +
  // √2), and the flip negates x.
  skeleton.Pose(*skeleton.GetData().GetAnimation("raise"), 0.5f);
  EXPECT_NEAR(hand.worldX, -std::sqrt(2.0f), 1e-5);
  EXPECT_NEAR(hand.worldY, 1 + std::sqrt(2.0f), 1e-5);
  EXPECT_EQ(skeleton.FindBone("foot"), nullptr);
}

// The curve climbs from 0 to 1 in a quarter second, a slope of 4, so it reads about 0.04 at 0.01.
// Reading -0.04 at 0.99 means that it arrives at the loop's seam with the same slope and passes
// without a kink. The scan allows a tiny excess over 1 for rounding.
TEST(Skeleton, CurvesMeetTheirKeysWithoutOvershootAndLoopSmoothly) {
  const AnimationPtr sway = test::SampleSkeletonData()->GetAnimation("base_01");
  const ChannelTimeline& curve = sway->channelTimelines.at(0);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 1);
  for (float time = 0; time < 1; time += 0.01f) EXPECT_LE(std::abs(curve.Evaluate(time)), 1.0001f);
  EXPECT_NEAR(curve.Evaluate(0.01f), 0.04f, 0.005f);
  EXPECT_NEAR(curve.Evaluate(0.99f), -0.04f, 0.005f);
}

// The held item's width tells the skins apart: 3 in "festive", 2 in "default". The face is the
// same in both.
TEST(Skeleton, ASkinDressesSlotsButLeavesWhatWasSetByHand) {
  Skeleton skeleton(test::SampleSkeletonData());
  const Slot& held = *skeleton.FindSlot("held");
  skeleton.SetSkin("festive");
  EXPECT_EQ(held.attachment->size.x, 3);
  EXPECT_EQ(skeleton.FindSlot("face")->attachment->name, "calm");
  skeleton.SetSkin("default");
  EXPECT_EQ(held.attachment->size.x, 2);

  skeleton.SetAttachment("held", "");
  skeleton.SetSkin("festive");
  skeleton.Pose(*skeleton.GetData().GetAnimation("smile"), 1);
  // Once the slot was emptied by hand, neither changing the skin nor posing an animation may fill
  // it again.
  EXPECT_EQ(held.attachment, nullptr);
  EXPECT_THAT([&] { skeleton.SetAttachment("held", "axe"); }, ThrowsMessage<SkeletonError>(HasSubstr("axe")));
}

// Red is 0.5 * 0.5 = 0.25 and green 1 * 0.5 = 0.5. The two colours set here give an alpha of 0.5,
// so the remaining factor of one half comes from the posed rig.
TEST(Skeleton, TintsMultiply) {
  Skeleton skeleton(test::SampleSkeletonData());
  skeleton.color = {0.5f, 1, 1, 0.5f};
  skeleton.FindSlot("held")->color = {0.5f, 0.5f, 1, 1};
  skeleton.Pose(*skeleton.GetData().GetAnimation("smile"), 0);
  EXPECT_EQ(skeleton.GetQuad(1).color, (Color{0.25f, 0.5f, 1, 0.25f}));
}

// The count is taken before the first lookup, which adds one animation; the second lookup must
// return the same pointer. The name stays on the on-demand list after loading.
TEST(Skeleton, AnOnDemandAnimationLoadsOnceWhenLookedUp) {
  const auto data = test::SampleSkeletonData();
  const std::size_t loaded = data->Animations().size();
  const AnimationPtr rare = data->FindAnimation("rare");
  ASSERT_NE(rare, nullptr);
  EXPECT_EQ(data->FindAnimation("rare"), rare);
  EXPECT_EQ(data->Animations().size(), loaded + 1);
  EXPECT_THAT(data->OnDemandAnimationNames(), testing::ElementsAre("rare"));
}

TEST(Skeleton, AFaultyRigIsRefusedByName) {
  // Each rig has a single fault, and the error must mention the text beside it. In the "must rise"
  // case the key at time 1 is written before the key at time 0, so key order is taken as written.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"bones": {"a": {"parent": "b"}, "b": {"parent": "a"}}})", "its own ancestor"},
      {R"({"bones": {"a": {"parent": "ghost"}}})", "ghost"},
      {R"({"slots": {"s": {"bone": "ghost"}}})", "ghost"},
      {R"({"animations": {"go": {"length": 1, "ghost.x": 1}}})", "ghost"},
      {R"({"bones": {"a": {}}, "animations": {"go": {"length": 1, "a.spin": 1}}})", "spin"},
      {R"({"bones": {"a": {}}, "animations": {"go": {"length": 1, "a.x": {"1": 0, "0": 1}}}})", "must rise"},
      {R"({"animations": {"go": {"length": 0}}})", "\"go\""},
  };
  for (const auto& fault : cases) {
    EXPECT_THAT([&] { SkeletonData{Json::Parse(fault.first)}; }, ThrowsMessage<SkeletonError>(HasSubstr(fault.second)));
  }
}

}  // namespace
}  // namespace engine
