/*
 * Checks that time scales multiply up a chain of clocks, and that a timeline runs its plans and
 * routines on the scaled time. Each test ties a timeline to a clock, sets scales and steps frames
 * of 0.25 seconds. A scale changed after the clocks were linked still counts at the next step.
 */
#include <gtest/gtest.h>

#include "engine/clock/timeline.h"
#include "engine/object/time.h"
#include "engine/scene/frame.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

TEST(ClockTree, ScalesMultiplyAlongTheCurrentParents) {
  Clock actor;
  actor.SetParent(Clock::Named("root"));
  actor.SetLocalTimeScale(3);
  Clock::Named("root")->SetLocalTimeScale(0.5f);
  const auto timeline = GameObject::Create("actor")->AddComponent<Timeline>();
  timeline->Follow(&actor);
  Frame::Step(0.25);
  // 0.25 * 3 * 0.5 = 0.375; the fixed step is scaled by the same 1.5.
  EXPECT_FLOAT_EQ(timeline->DeltaTime(), 0.375f);
  EXPECT_FLOAT_EQ(timeline->FixedDeltaTime(), Time::kFixedDelta * 1.5f);

  actor.SetParent(Clock::Named("indie"));
  EXPECT_EQ(timeline->TimeScale(), 3);
  // This clock is already the actor's parent, so the link would close a loop.
  EXPECT_THROW(Clock::Named("indie")->SetParent(&actor), std::invalid_argument);
}

Routine NoteAfter(Handle<Timeline> timeline, float seconds, std::string* notes) {
  co_await timeline->WaitForSeconds(seconds);
  *notes += 'w';
}

TEST(ClockTree, PlansAndWaitsRunOnTheClocksTime) {
  const auto timeline = GameObject::Create("battle")->AddComponent<Timeline>();
  timeline->FollowGlobal("root");
  std::string notes;
  timeline->Plan(0.5f, [&] { notes += 'b'; });
  timeline->Plan(0.4f, [&] {
    notes += 'a';
    timeline->Plan(0, [&] { notes += 'c'; });
  });
  timeline->StartRoutine(NoteAfter(timeline, 0.5f, &notes));

  for (const float scale : {0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f}) {
    Clock::Named("root")->SetLocalTimeScale(scale);
    Frame::Step(0.25);
    notes += '.';
  }
  // Three frames stand still and the fourth brings the clock to 0.25. The fifth reaches 0.5: plans
  // run by due time, not by order of planning, and the routine follows. A plan made within a plan
  // waits for the next frame, even with no delay.
  EXPECT_EQ(notes, "....abw.c.");
}

}  // namespace
}  // namespace engine
