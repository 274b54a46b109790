/*
 * Checks the component through which game code and scripts play animations on a skeleton, hide its
 * slots and ask what is running. Direct calls act on the animation state at once, whereas the
 * WaitTo calls are held until the next frame and depend on the component still existing then. The
 * cases also fix what happens with unknown names, idle tracks and an object that has no skeleton.
 */
#include "features/portrait/skeleton/spine_animation_mono.h"

#include <gtest/gtest.h>

#include "engine/skeleton/skeleton_animation.h"
#include "script/binding/lua_env.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/sample_rig.h"

namespace vorda {
namespace {

class SkeletonMono : public testing::Test {
 protected:
  test::SampleFigures figures;
  Handle<engine::GameObject> object = figures.Create<engine::SkeletonAnimation>()->GetGameObject();
  // Added to an object that already carries a skeleton; the case without one builds its own bare
  // object.
  Handle<SpineAnimationMono> mono = object->AddComponent<SpineAnimationMono>();
};

TEST_F(SkeletonMono, OnlyTheBaseAnimationOnTheBaseTrackKeepsRunning) {
  const auto base = mono->Play("base_01", true, 0, 0);
  EXPECT_EQ(mono->Play("base_01", true, 0), base);
  // The repeated call named no mix time, yet the 0 stays instead of the default 0.2 seen below:
  // the running entry was left untouched.
  EXPECT_EQ(base->mixDuration, 0);
  EXPECT_NE(mono->Play("base_01", true, 1), base);
  const auto idle = mono->Play("idle", true, 0);
  EXPECT_NE(mono->Play("idle", true, 0), idle);
  EXPECT_FLOAT_EQ(idle->mixDuration, 0.2f);
}

TEST_F(SkeletonMono, OnDemandAnimationsAreListedAndOthersAreIgnored) {
  EXPECT_FLOAT_EQ(mono->PlayQueue("rare", false), 1.99f);
  EXPECT_EQ(mono->Play("fly"), nullptr);
  EXPECT_EQ(mono->PlayQueue("fly", true), 0);
  EXPECT_EQ(mono->GetAniamtionTime("fly"), 0);
  // The refused "fly" calls did not disturb the animation that was already playing.
  EXPECT_TRUE(mono->IsPlaying("rare"));

  // PlayIdle goes by this list: with "idle" struck from it, "run" plays on track 1.
  std::erase(mono->animationList, "idle");
  mono->PlayIdle();
  EXPECT_EQ(mono->GetCurrentAnimation(1), "run");
  // The two lookups differ: this one misses a name that is no longer listed, the next still finds
  // it in the skeleton.
  EXPECT_EQ(mono->GetAniamtion("idle"), nullptr);
  EXPECT_NE(mono->GetAnimation("idle"), nullptr);
}

TEST_F(SkeletonMono, AQueuedEntryStartsAtNormalSpeedFromItsFirstFrame) {
  // On an idle track the queued entry starts at once, and a listener may retime it as it starts.
  mono->AnimationState()->started.Add([](engine::TrackEntry& entry) {
    // Neither value is the one expected below, so the test passes only if the entry is reset after
    // its start has been announced.
    entry.timeScale = 3;
    entry.trackTime = 0.5f;
  });
  mono->PlayQueue("idle", true, 0, 1, 0.1f);
  const auto entry = mono->AnimationState()->GetCurrent(1);
  ASSERT_NE(entry, nullptr);
  EXPECT_FLOAT_EQ(entry->timeScale, 1);
  EXPECT_FLOAT_EQ(entry->trackTime, 0);
  EXPECT_FLOAT_EQ(entry->mixDuration, 0.1f);
}

TEST_F(SkeletonMono, DeferredCallsRunInOrderInTheNextFrameEvenWhileHidden) {
  test::StartUi();
  object->SetActive(false);
  mono->WaitToPlay("raise", 3, false, 0);
  mono->WaitToAdd("idle", 1, true, 0);
  // Nothing has been played yet: both calls are still waiting for the frame.
  EXPECT_EQ(mono->CurrentAnimationName(), std::nullopt);
  test::StepFrames();
  EXPECT_TRUE(mono->IsPlaying("raise"));
  object->SetActive(true);
  test::StepSeconds(1.1);
  // The added animation follows once "raise", which does not loop, has run out.
  EXPECT_TRUE(mono->IsPlaying("idle"));
}

TEST_F(SkeletonMono, ADeferredCallDiesWithItsComponent) {
  test::StartUi();
  // Taken beforehand, since the component cannot be asked for its state once it is destroyed.
  const auto state = mono->AnimationState();
  mono->WaitToPlay("raise");
  engine::DestroyNow(mono);
  test::StepFrames(2);
  EXPECT_EQ(state->GetCurrent(1), nullptr);
}

TEST_F(SkeletonMono, OneForcedStepAndAStopFreezeThePose) {
  mono->Play("run", true, 0, 0);
  mono->ForceUpdateOneFrame();
  // Stopping comes after the forced step, which has already posed the bones; it ends the animation
  // but leaves the root at 20.
  mono->Stop();
  test::StepFrames(3);
  EXPECT_EQ(mono->skeleton()->FindBone("root")->worldX, 20);
}

TEST_F(SkeletonMono, SlotsAreHiddenAndShownButTheFirstWhichStaysAsSetUp) {
  const engine::Slot& face = mono->skeleton()->Slots()[0];
  const engine::Slot& held = mono->skeleton()->Slots()[1];
  mono->HideBone("face");
  mono->ShowBone("face", "glad");
  // Slot 0 ignores both calls, so neither the hiding nor the "glad" face reaches it.
  EXPECT_EQ(face.attachment->name, "calm");
  mono->HideBone("held");
  EXPECT_EQ(held.attachment, nullptr);
  mono->ShowBone("held", "sword");
  mono->ShowBone("held", "missing");
  mono->ShowBone("missing", "sword");
  mono->HideBone("missing");
  ASSERT_NE(held.attachment, nullptr);
  // An unknown attachment or slot name is passed over and does not empty the slot.
  EXPECT_EQ(held.attachment->name, "sword");
}

TEST_F(SkeletonMono, WithoutASkeletonItPlaysNothingAndRefusesQuestions) {
  const auto unbound = engine::GameObject::Create("bare")->AddComponent<SpineAnimationMono>();
  EXPECT_EQ(unbound->Play("idle"), nullptr);
  unbound->ClearTrack(0);
  unbound->ShowBone("face", "glad");
  unbound->ForceUpdateOneFrame();
  // From here on a missing skeleton is an error: hiding a slot throws although showing one does
  // not, so callers need a skeleton for these.
  EXPECT_THROW(unbound->Stop(), engine::NullError);
  EXPECT_THROW(unbound->IsPlaying("idle"), engine::NullError);
  EXPECT_THROW(unbound->HideBone("face"), engine::NullError);
}

// Scripts test the names for nil: an idle track and an idle skeleton have none.
TEST_F(SkeletonMono, AnIdleTrackNamesNoAnimation) {
  // Played on track 1 so that track 0 stays idle, while CurrentAnimationName still finds it.
  mono->Play("idle", true, 1);
  LuaEnv lua;
  lua.Global().Set("mono", mono.Get());
  lua.DoString("baseIsNil = mono:GetCurrentAnimation(0) == nil; current = mono:CurrentAnimationName()", "test");
  EXPECT_TRUE(lua.Global().Get<bool>("baseIsNil"));
  EXPECT_EQ(lua.Global().Get<std::string>("current"), "idle");
  mono->Stop();
  // In Lua an empty string counts as true, so the missing name has to arrive as nil.
  lua.DoString("nothing = mono:CurrentAnimationName() == nil", "test");
  EXPECT_TRUE(lua.Global().Get<bool>("nothing"));
}

}  // namespace
}  // namespace vorda
