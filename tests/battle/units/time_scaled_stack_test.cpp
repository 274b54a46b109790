/*
 * Drives a stack of timed slow-motion requests with explicit real-time steps and compares the
 * scales it reports, then checks which timeline the parts of an effect get. The request with the
 * lowest scale is the head; a report is made when the ruling scale changes, and a reset when the
 * last request ends. The effect tests call the binding functions in sequence on one object,
 * because an earlier binding decides what a later call may change.
 */
#include "battle/units/time_scaled_stack.h"

#include <gmock/gmock.h>

#include "engine/anim/curve_animation.h"
#include "engine/clock/timeline.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/game_object.h"

namespace vorda {
namespace {

using testing::ElementsAre;

/// A stack whose reports are written down: a scale, or 1 for "reset".
struct ReportingStack {
  // Both callbacks capture this, so a ReportingStack must stay where it was built; a copy would go
  // on writing to the first one's reports.
  ReportingStack() {
    stack.OnSetTimeScale = [this](float scale) { reports.push_back(scale); };
    stack.OnResetTimeScale = [this] { reports.push_back(1); };
  }
  TimeScaledStack stack;
  std::vector<float> reports;
};

TEST(TimeScaledStack, TheSlowestRequestRulesUntilItRunsOut) {
  ReportingStack slower;
  slower.stack.Push({0.5f, 2});
  slower.stack.Push({0.2f, 1});
  // This second uses up the 0.2 request, so 0.5 rules again with its full 2 seconds. The next
  // steps of 1.5 and 0.5 end it exactly, which brings the reset.
  slower.stack.UpdateWithRealTime(1);
  slower.stack.UpdateWithRealTime(1.5f);
  slower.stack.UpdateWithRealTime(0.5f);
  EXPECT_THAT(slower.reports, ElementsAre(0.5f, 0.2f, 0.5f, 1));

  ReportingStack faster;
  faster.stack.Push({0.2f, 1});
  // A faster request queues behind the head without a report, and its time stays at 2 until it
  // rules.
  faster.stack.Push({0.5f, 2});
  faster.stack.UpdateWithRealTime(1);
  EXPECT_THAT(faster.reports, ElementsAre(0.2f, 0.5f));
  EXPECT_EQ(faster.stack.Peek()->time, 2);
}

TEST(TimeScaledStack, OnlyTheHeadAgesAndItsOverrunIsNotCarriedOver) {
  ReportingStack held;
  int ranOut = 0;
  const int first = held.stack.Push({0.3f, 1, [&] { ++ranOut; }});
  const int second = held.stack.Push({0.3f, 1});
  EXPECT_LT(first, second);
  // The step exceeds the head's one second by four. The overrun is dropped, so the equal request
  // behind it still has its whole second.
  held.stack.UpdateWithRealTime(5);
  EXPECT_EQ(ranOut, 1);
  ASSERT_EQ(held.stack.Count(), 1);
  EXPECT_EQ(held.stack.Peek()->ID(), second);
  EXPECT_EQ(held.stack.Peek()->time, 1);
}

TEST(TimeScaledStack, RefusesEmptyRequestsAndCancelsWithoutCallingBack) {
  ReportingStack held;
  EXPECT_EQ(held.stack.Push({0.1f, 0}), -1);
  EXPECT_EQ(held.stack.Count(), 0);

  bool calledBack = false;
  const int head = held.stack.Push({0.1f, 1, [&] { calledBack = true; }});
  const int behind = held.stack.Push({0.4f, 1});
  held.stack.Cancel(behind);
  // -1 is what a refused Push returns, so cancelling it must be harmless.
  held.stack.Cancel(-1);
  EXPECT_THAT(held.reports, ElementsAre(0.1f));
  held.stack.Push({0.4f, 1});
  held.stack.Cancel(head);
  EXPECT_THAT(held.reports, ElementsAre(0.1f, 0.4f));
  held.stack.Clear();
  // Clearing an already empty stack reports a reset again, hence the two 1s at the end.
  held.stack.Clear();
  EXPECT_THAT(held.reports, ElementsAre(0.1f, 0.4f, 1, 1));
  EXPECT_FALSE(calledBack);
  EXPECT_EQ(TimeScaleData(0.5f, 2).ToString(), "[TimeScaleData: scale=0.5, time=2]");
  EXPECT_EQ(TimeScaleData(1e-5f, 1e7f).ToString(), "[TimeScaleData: scale=1E-05, time=1E+07]");
}

TEST(TimeScaledFx, AnEffectIsBoundOnceAndItsOwnTimelineCanBeReKeyed) {
  const Handle<GameObject> fx = GameObject::Create("fx");
  const Handle<GameObject> sparks = GameObject::Create("sparks");
  sparks->GetTransform()->SetParent(fx->GetTransform());
  // The child is inactive, so the binding has to search inactive objects too.
  sparks->SetActive(false);
  const Handle<engine::ParticleSystem> particles = sparks->AddComponent<engine::ParticleSystem>();

  TimeScaledFx::CreateIndieTimedFx(fx);
  const Handle<Timeline> own = fx->GetComponent<Timeline>();
  EXPECT_EQ(particles->GetTimeline(), own);
  EXPECT_TRUE(fx->GetComponent<MarkTimeScale>());

  Clock::Named("root")->SetLocalTimeScale(0.5f);
  TimeScaledFx::CreateNormalTimedFx(fx);
  EXPECT_EQ(own->TimeScale(), 0.5f);

  const Handle<Timeline> actorTimeline = GameObject::Create("actor")->AddComponent<Timeline>();
  // The particles already have the effect's own timeline, and a later target does not replace it.
  TimeScaledFx::CreateTimedFx(fx, actorTimeline);
  EXPECT_EQ(particles->GetTimeline(), own);
}

TEST(TimeScaledFx, ParticlesKeepTheirTemplatesTimelineButCurveAnimationsFollowTheTarget) {
  const Handle<GameObject> fx = GameObject::Create("fx");
  const Handle<Timeline> templates = GameObject::Create("template")->AddComponent<Timeline>();
  const Handle<engine::ParticleSystem> particles = fx->AddComponent<engine::ParticleSystem>();
  const Handle<engine::CurveAnimation> curve = fx->AddComponent<engine::CurveAnimation>();
  particles->SetTimeline(templates);
  curve->SetTimeline(templates);

  const Handle<Timeline> target = GameObject::Create("actor")->AddComponent<Timeline>();
  TimeScaledFx::CreateTimedFx(fx, target);
  EXPECT_EQ(particles->GetTimeline(), templates);
  EXPECT_EQ(curve->GetTimeline(), target);
}

}  // namespace
}  // namespace vorda
