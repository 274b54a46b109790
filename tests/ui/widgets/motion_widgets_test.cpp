/*
 * Plays animations and effects on small scene objects, steps frames, then reads back positions,
 * angles, scales and callback notes. The animator tests share a fixture whose callbacks append to
 * one string, so a single comparison shows both the order and the number of calls. The effect
 * tests build their own objects.
 */
#include <gmock/gmock.h>

#include "core/ports.h"
#include "engine/anim/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "support/frames.h"
#include "support/ui.h"
#include "ui/widgets/animation/animation_event_controller.h"
#include "ui/widgets/animation/animator_event.h"
#include "ui/widgets/effects/decorations.h"
#include "ui/widgets/effects/keep_scale.h"

namespace vorda {
namespace {

using test::StepSeconds;

class AnimatorCallbacksTest : public testing::Test {
 protected:
  Action<> Note(const std::string& what) {
    return [=, this] { heard += what; };
  }
  float X() const { return RectTransform::Of(object)->AnchoredPosition().x; }

  // Both clips last one second over ranges that do not meet, so X tells which state poses the
  // object. `slide` is the state that runs before a test plays anything.
  Handle<GameObject> object = test::ShowUiFrom(R"(
size: 10
components:
  Animator:
    machine:
      floats: {pace: 0}
      states:
        - {name: slide, tracks: [{property: anchoredPosition.x, keys: [[0, 0], [1, 100]]}]}
        - {name: sway, tracks: [{property: anchoredPosition.x, keys: [[0, 200], [1, 300]]}]}
)");
  std::string heard;
};

TEST_F(AnimatorCallbacksTest, OnlyTheLatestCallbackRunsAndItMayPlayOn) {
  const auto events = object->AddComponent<AnimatorEvent>();
  events->autoCompleteDisable = true;
  events->SetState("sway", 0);
  StepSeconds(0.5);
  // 200 is the first key of `sway`: half a second has not moved it on, so SetState poses without
  // playing.
  EXPECT_EQ(X(), 200);

  events->Play("slide", Note("replaced"));
  events->Play(
      "", [&] { events->Play("sway", Note("swayed")); }, 0);
  // Two one-second clips run back to back, so 1.9 s falls just short of the second one's end.
  StepSeconds(1.9);
  EXPECT_EQ(heard, "");
  StepSeconds(3);
  EXPECT_EQ(heard, "swayed");
  EXPECT_FALSE(events->animator()->IsEnabled());
}

TEST_F(AnimatorCallbacksTest, ReplayGoesFromItsTimeAndAnEndThatHidesTheObjectStopsTheAnimator) {
  const auto events = object->AddComponent<AnimatorEvent>();
  events->autoCompleteDisable = true;
  events->Play("slide");
  StepSeconds(0.5);
  events->RePlay("slide", -1, Note("replayed"));
  // Half a second of `slide` had already played. A replay that went on from there would end within
  // 0.5 s, so silence at 0.9 s rules that out.
  StepSeconds(0.9);
  EXPECT_EQ(heard, "");

  events->Play(
      "slide", [&] { object->SetActive(false); }, 0);
  StepSeconds(1.5);
  EXPECT_FALSE(events->animator()->IsEnabled());
}

TEST_F(AnimatorCallbacksTest, FrameEventsFireOnceForEachPlay) {
  const auto events = object->AddComponent<AnimationEventController>();
  events->AddFrameEvent("sway", 0.7f, Note("b"));
  events->AddFrameEvent("sway", 0.2f, Note("a"));
  events->AddFrameEvent("slide", 0.5f, Note("s"));
  StepSeconds(1);
  events->Play("sway");
  StepSeconds(3);
  EXPECT_EQ(heard, "sab");
  // Starting at 0.9 passes both marks at once, and they are heard as they were added, "ba". The
  // full play before it reported them by time, "ab".
  events->Play("sway", 0.9f);
  test::StepFrames();
  EXPECT_EQ(heard, "sabba");

  events->SetParam<float>("pace", 2.5f);
  // Writing an int leaves a float parameter as it was.
  events->SetParam<int>("pace", 7);
  EXPECT_EQ(events->Anim()->GetFloat("pace"), 2.5f);
}

// A state that the animator is in by itself is watched from the check that finds it listened to, and its listeners
// are due from the check after.
TEST_F(AnimatorCallbacksTest, AStateListenedToLateIsWatchedFirst) {
  const auto events = object->AddComponent<AnimationEventController>();
  events->AddFrameEvent("sway", 0.5f, Note("w"));
  test::StepFrames(3);
  events->AddFrameEvent("slide", 0.01f, Note("s"));
  test::StepFrames();
  EXPECT_EQ(heard, "");
  test::StepFrames();
  EXPECT_EQ(heard, "s");
}

TEST(EffectWidgetsTest, ScalingStartsFromTheAuthoredSizesEveryTime) {
  const auto root = GameObject::Create("root");
  root->GetTransform()->SetLocalScale(Vector3(0.0075f));
  engine::Global<UiPort>().root = [=] { return root; };
  const auto effect = GameObject::Create("effect", GameObject::Create("holder")->GetTransform());
  const auto sparks = effect->AddComponent<ParticleSystem>();
  sparks->startSize = sparks->startLifetime = {2};
  effect->AddComponent<AdjustParticleRange>();
  const auto mesh = GameObject::Create("mesh", effect->GetTransform())->AddComponent<engine::MeshRenderer>();

  // The root's 0.0075 comes out as a factor of 0.75, so 2 becomes 1.5. The second pass must start
  // from 2 again: scaling the result would give 1.125.
  for (int i = 0; i < 2; ++i) effect->AddComponent<KeepScale>()->UpdateScale(effect->GetTransform());
  EXPECT_FLOAT_EQ(sparks->startSize.multiplier, 1.5f);
  EXPECT_FLOAT_EQ(sparks->startLifetime.multiplier, 1.5f);
  EXPECT_FLOAT_EQ(mesh->GetTransform()->LocalScale().x, 0.75f);
  EXPECT_EQ(mesh->GetTransform()->LocalScale().z, 0);
}

TEST(EffectWidgetsTest, RotationSpinsClockwiseOrSwings) {
  const auto object = GameObject::Create("fan");
  const auto rotation = object->AddComponent<UIRotation>();
  // Brings the angle into -180 to 180, so that 350 reads as -10.
  const auto angle = [&] { return std::remainder(object->GetTransform()->LocalEulerAngles().z, 360.0f); };
  rotation->RotateSpeed = 50;
  StepSeconds(0.2);
  EXPECT_NEAR(angle(), -10, 0.1);

  rotation->isYoyo = true;
  rotation->yoyoAngle = 30;
  // At 50 degrees a second, -10 to 30 takes 0.8 s, 30 to -30 takes 1.2 s, and -30 to 0 takes 0.6
  // s.
  for (const auto [seconds, expected] : {std::pair(0.8, 30), {1.2, -30}, {0.6, 0}}) {
    StepSeconds(seconds);
    EXPECT_NEAR(angle(), expected, 4.5);
  }

  rotation->RotateSpeed = 60;
  // The swing was on its way up, so 0.5 s at 60 adds 30 to 180, and 210 reads as -150.
  object->GetTransform()->SetLocalRotation(engine::FromEuler({0, 0, 180}));
  StepSeconds(0.5);
  EXPECT_NEAR(angle(), -150, 4.5) << "half a turn out is past neither side, so it goes on";
}

}  // namespace
}  // namespace vorda
