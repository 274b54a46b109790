/*
 * Plays the sample rig's animations on numbered tracks and checks the resulting pose together with
 * the order of the events. The fixture subscribes to the state's events and collects them as text
 * in heard, while Step advances the tracks and then applies them to the skeleton. At the times
 * probed, "run" puts the root at (20, 4) and "idle" at (10, 0), so blends can be read off its
 * position.
 */
#include "engine/skeleton/animation_state.h"

#include <gmock/gmock.h>

#include "support/sample_rig.h"

namespace engine {
namespace {

using testing::ElementsAre;

class SkeletonTracks : public testing::Test {
 protected:
  SkeletonTracks() {
    const auto note = [this](std::string what) {
      // The listener outlives this call, so it keeps its own copy of the prefix.
      return [=, this](TrackEntry& entry) { heard.push_back(what + entry.AnimationName()); };
    };
    state.started.Add(note("start "));
    state.interrupted.Add(note("interrupt "));
    state.completed.Add(note("complete "));
    state.ended.Add(note("end "));
    state.fired.Add([this](TrackEntry&, const SkeletonEvent& event) { heard.push_back(event.text); });
  }

  // A delta of 0 still applies the pose, which is how the tests show a newly set animation without
  // letting time pass.
  void Step(float delta, int times = 1) {
    for (int i = 0; i < times; ++i) {
      state.Update(delta);
      state.Apply(skeleton);
    }
  }

  Vector2 Root() const { return skeleton.FindBone("root")->WorldPosition(); }
  // Reads through the attachment pointer, so the slot must hold an attachment when this is called.
  std::string Face() { return skeleton.FindSlot("face")->attachment->name; }

  std::shared_ptr<SkeletonData> data = test::SampleSkeletonData();
  Skeleton skeleton{data};
  AnimationState state{data};
  std::vector<std::string> heard;
};

// After 0.25 of 0.5 seconds the weight is one half: (20 + 10) / 2 = 15 and (4 + 0) / 2 = 2. The
// old entry is interrupted at once but ends only when the fade is over.
TEST_F(SkeletonTracks, ACrossFadeBlendsSharedChannelsAndReleasesTheOthers) {
  state.SetAnimation(0, "run", true);
  Step(0);
  state.SetAnimation(0, "idle", true)->mixDuration = 0.5f;
  Step(0.25f);
  EXPECT_EQ(Root(), Vector2(15, 2));
  Step(0.25f);
  EXPECT_EQ(Root(), Vector2(10, 0));
  EXPECT_THAT(heard, ElementsAre("start run", "interrupt run", "start idle", "end run"));
}

// The newest entry begins its fade at weight 0, so the pose must still be the half blend (15, 2)
// that was on show when the first fade was cut short.
TEST_F(SkeletonTracks, InterruptingACrossFadeDoesNotJump) {
  state.SetAnimation(0, "run", true);
  Step(0);
  state.SetAnimation(0, "idle", true)->mixDuration = 0.5f;
  Step(0.25f);
  state.SetAnimation(0, "smile", true);
  state.SetAnimation(0, "raise", true)->mixDuration = 0.5f;
  Step(0);
  EXPECT_EQ(Root(), Vector2(15, 2));
}

// The upper track fades out towards what track 0 shows, from (20, 4) to (10, 0), and its entry is
// dropped once the fade is done.
TEST_F(SkeletonTracks, AnEmptyAnimationFadesToTheTrackBelow) {
  state.SetAnimation(0, "idle", true);
  state.SetAnimation(1, "run", true);
  Step(0);
  EXPECT_EQ(Root(), Vector2(20, 4));
  state.SetEmptyAnimation(1, 0.5f);
  Step(0.25f);
  EXPECT_EQ(Root(), Vector2(15, 2));
  Step(0.25f, 2);
  EXPECT_EQ(Root(), Vector2(10, 0));
  EXPECT_EQ(state.GetCurrent(1), nullptr);
}

// The end of the entry does not restore the face: "glad" stays until another animation is applied,
// even one set up later on the same track.
TEST_F(SkeletonTracks, AFinishedAnimationEndsAndLeavesItsLastFrameUntilTheNext) {
  state.SetAnimation(0, "smile", false);
  Step(0.25f);
  EXPECT_EQ(Face(), "calm");
  Step(0.25f, 5);
  EXPECT_THAT(heard, ElementsAre("start smile", "complete smile", "end smile"));
  EXPECT_EQ(Face(), "glad");
  state.SetAnimation(0, "idle", true);
  Step(0);
  EXPECT_EQ(Face(), "calm");
}

// The step runs through the first pass and well into the second, so both events must be heard
// twice with the completion between them. The empty step afterwards must not repeat any.
TEST_F(SkeletonTracks, ALongStepMissesNoEventOfALoop) {
  state.SetAnimation(0, "raise", true);
  Step(1.75f);
  Step(0);
  EXPECT_THAT(heard, ElementsAre("start raise", "begin", "hard", "complete raise", "begin", "hard"));
}

// "run" lasts one second. A delay of 0 waits for its end, a negative one counts back from there
// and a positive one counts from its start. With -0.25 the switch is due at 0.75, between two
// steps of 0.2, and the surplus must be carried over: after 2 seconds the queued entry stands at
// 1.25.
TEST_F(SkeletonTracks, QueueDelaysCountFromTheStartOrBackFromTheEnd) {
  for (const auto& [delay, startsAt] : {std::pair{0.0f, 1.0f}, {-0.25f, 0.75f}, {0.5f, 0.5f}, {1.5f, 1.5f}}) {
    state.SetAnimation(0, "run", false);
    const TrackEntryPtr queued = state.AddAnimation(0, "idle", true, delay);
    Step(0.2f, 10);
    EXPECT_EQ(state.GetCurrent(0), queued);
    EXPECT_NEAR(queued->trackTime, 2 - startsAt, 1e-4) << delay;
  }
}

// Queued at 1.25, the entry waits for the second pass to end at 2.0. Three steps reach exactly
// that point and "run" is still current; the next step hands over.
TEST_F(SkeletonTracks, AnEntryQueuedBehindALoopWaitsForThePassToEnd) {
  state.SetAnimation(0, "run", true);
  Step(1.25f);
  const TrackEntryPtr queued = state.AddAnimation(0, "idle", true);
  Step(0.25f, 3);
  EXPECT_NE(state.GetCurrent(0), queued);
  Step(0.25f);
  EXPECT_EQ(state.GetCurrent(0), queued);
}

// The listener changes the tracks while the state is still updating them, even adding one at an
// index far above the cleared ones.
TEST_F(SkeletonTracks, ListenersMayPlayAndStop) {
  state.SetAnimation(0, "run", false)->completed.Add([&](TrackEntry&) {
    state.ClearTracks();
    state.SetAnimation(9, "idle", true);
  });
  Step(1);
  EXPECT_THAT(heard, ElementsAre("start run", "complete run", "end run", "start idle"));
  EXPECT_EQ(state.GetCurrent(0), nullptr);
}

TEST_F(SkeletonTracks, AnUnknownAnimationIsNamedAndChangesNothing) {
  const TrackEntryPtr running = state.SetAnimation(0, "run", true);
  EXPECT_THAT([&] { state.SetAnimation(0, "fly", true); },
              testing::ThrowsMessage<SkeletonError>(testing::HasSubstr("fly")));
  // The name must be looked up before the running entry is touched, or a failed call would stop
  // it.
  EXPECT_EQ(state.GetCurrent(0), running);
}

}  // namespace
}  // namespace engine
