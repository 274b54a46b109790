/*
 * Plays state machines written as YAML on small objects and compares the animated properties with
 * values worked out by hand. Most tests share one door object: they start a state, step frames of
 * a quarter second and read the leaf's transform and the lamp, whose text collects the events
 * raised. Others load their own controller, packed clips or curve animation to cover layers,
 * widgets and replay. The steps are binary fractions, so exact comparison of floats works.
 */
#include "engine/anim/animator.h"

#include <gmock/gmock.h>

#include "engine/anim/curve_animation.h"
#include "engine/clock/timeline.h"
#include "engine/object/serializer.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/rect_transform.h"
#include "fixtures/animation_probes.h"
#include "support/content.h"
#include "support/frames.h"
#include "support/isolation.h"

namespace engine {
namespace {

// The first state, "shut", is where the machine starts. A state's length follows from its last key
// unless given, so "open" lasts 1 second and "flash" 0.5. The states from "far" on serve single
// tests: a constant to blend with, a slot without a clip, and tracks that name things that do not
// exist.
constexpr char kDoor[] = R"(
name: door
children: [{name: leaf}]
components:
  Lamp: {}
  Animator:
    machine:
      floats: {direction: 1}
      flags: {knocked: false}
      states:
        - name: shut
          transitions: [{to: flash, when: knocked}]
        - name: open
          speedParameter: direction
          tracks:
            - {path: leaf, property: localPosition, keys: [[0, [0, 0]], [1, [8, 4]]]}
            - {path: leaf, property: active, keys: [[0, true], [0.75, false]]}
            - {property: Lamp.tint.a, keys: [[0, 0], [1, 1, InQuad]]}
          events: [[0, OnTag, a], [0.5, OnNumber, 7], [1, OnTag, z]]
        - name: flash
          tracks: [{property: Lamp.glow, keys: [[0, 0], [0.5, 2]]}]
          transitions: [{to: spin}]
        - name: spin
          wrapMode: Loop
          length: 1
          events: [[0, OnTag, s]]
        - name: far
          tracks: [{path: leaf, property: localPosition.x, keys: [[0, 100]]}]
        - {name: slot, speed: -1}
        - name: broken
          tracks:
            - {path: hinge, property: localScale, keys: [[0, 1]]}
            - {property: Lamp.heard, keys: [[0, 1]]}
            - {property: Lamp.glow, keys: [[0, 5]]}
)";

class AnimatorTest : public testing::Test {
 protected:
  static void Frames(int count) { test::StepFrames(count, 0.25); }

  // The order of declaration matters: the door is instantiated from the template, and the handles
  // below are looked up in the door.
  Owned<Template> source = Template::Load("door", test::Yaml(kDoor));
  Handle<GameObject> door = Instantiate(source->Root());
  Handle<Animator> animator = door->GetComponent<Animator>();
  Handle<test::Lamp> lamp = door->GetComponent<test::Lamp>();
  Handle<Transform> leaf = door->GetTransform()->Find("leaf");
};

TEST_F(AnimatorTest, AnimatesPropertiesRaisesEventsAndLetsGoAtTheEnd) {
  // The position keys give x and y only, so the z of 3 must survive the animation.
  leaf->SetLocalPosition({0, 0, 3});
  animator->Play("open");
  Frames(2);
  EXPECT_EQ(leaf->LocalPosition(), Vector3(4, 2, 3));
  // InQuad squares the progress: halfway gives 0.5 x 0.5 = 0.25. The active flag does not blend;
  // it stays true until its key at 0.75.
  EXPECT_EQ(lamp->Tint(), Color::kWhite.WithAlpha(0.25f));
  EXPECT_TRUE(leaf->GetGameObject()->IsActiveSelf());
  EXPECT_EQ(lamp->heard, "a7");

  Frames(2);
  EXPECT_FALSE(leaf->GetGameObject()->IsActiveSelf());
  // Moved by hand once the clip has reached its end. The animator no longer writes the pose,
  // though its time runs on: six frames make 1.5 lengths. The last event is not repeated either.
  leaf->SetLocalPosition(Vector3(0));
  Frames(2);
  EXPECT_EQ(leaf->LocalPosition(), Vector3(0));
  EXPECT_EQ(animator->CurrentState().normalizedTime, 1.5f);
  EXPECT_EQ(lamp->heard, "a7z");
}

TEST_F(AnimatorTest, ZeroStepPosesSilentlyAndDisabledHolds) {
  animator->Play("open", 0, 0.5f);
  // A step of zero applies the pose at the starting point, x = 8 x 0.5 = 4, but raises no events,
  // not even the one that lies exactly at 0.5.
  animator->Update(0);
  animator->SetEnabled(false);
  Frames(2);
  EXPECT_EQ(leaf->LocalPosition().x, 4);
  EXPECT_EQ(lamp->heard, "");

  animator->speed = 2;
  // Disabling stops the frame updates, not a direct call. 0.125 s at double speed moves from 0.5
  // to 0.75, where x is 6.
  animator->Update(0.125f);
  EXPECT_EQ(leaf->LocalPosition().x, 6);
}

TEST_F(AnimatorTest, NegativeSpeedParameterRunsBackwards) {
  // The state takes its speed from this parameter, so it runs from the end back to 0, holds there
  // and raises its events in reverse order.
  animator->SetFloat("direction", -1);
  animator->Play("open", 0, 1);
  Frames(1);
  EXPECT_EQ(leaf->LocalPosition().x, 6);
  Frames(5);
  EXPECT_EQ(leaf->LocalPosition().x, 0);
  EXPECT_EQ(lamp->heard, "z7a");
}

TEST_F(AnimatorTest, FollowsTransitionsAndStartsOverAfterDeactivation) {
  Frames(2);
  EXPECT_EQ(animator->CurrentState().name, "shut");
  animator->SetBool("knocked", true);
  // "flash" takes 0.5 of these 0.75 seconds and moves on by itself at its end. "spin" has no track
  // for the glow, so the last value, 2, stays.
  Frames(3);
  EXPECT_EQ(animator->CurrentState().name, "spin");
  EXPECT_EQ(lamp->glow, 2);
  // One large step passes two loop ends. With the event on entry this makes three, for the starts
  // at 0, 1 and 2.
  animator->Update(2.5f);
  EXPECT_EQ(lamp->heard, "sss");

  door->SetActive(false);
  door->SetActive(true);
  EXPECT_EQ(animator->CurrentState().name, "shut");
}

TEST_F(AnimatorTest, CrossFadeBlendsOverAFractionOfTheOldState) {
  animator->Play("open");
  // The fade lasts half of the old state's length, 0.5 s. After one frame the weight is 0.5,
  // "open" stands at x = 2 and "far" at 100, so the blend is (2 + 100) / 2 = 51.
  animator->CrossFade("far", 0.5f);
  Frames(1);
  EXPECT_EQ(leaf->LocalPosition().x, 51);
  EXPECT_EQ(animator->NextState().name, "far");
  ASSERT_EQ(animator->Pose().size(), 2u);
  EXPECT_EQ(animator->Pose()[1].weight, 0.5f);
  Frames(1);
  EXPECT_EQ(leaf->LocalPosition().x, 100);
  EXPECT_EQ(animator->CurrentState().name, "far");
  EXPECT_EQ(animator->NextState().name, "");
}

TEST_F(AnimatorTest, OverriddenClipPlaysReversedOnItsTimeline) {
  AnimationClip run("run", {.length = 2});
  const auto timeline = door->AddComponent<Timeline>();
  timeline->FollowGlobal("root");
  // The clock doubles the frame to 0.5 s, a quarter of the 2-second clip. The state's speed of -1
  // plays it from the end, so the clip is sampled at 2 - 0.5 = 1.5.
  Clock::Named("root")->SetLocalTimeScale(2);
  animator->SetTimeline(timeline);
  animator->OverrideClip("slot", &run);
  animator->Play("slot");
  Frames(1);
  EXPECT_EQ(animator->CurrentState().normalizedTime, 0.25f);
  EXPECT_EQ(animator->Pose().at(0).clip->ClipName(), "run");
  EXPECT_EQ(animator->Pose().at(0).time, 1.5f);
}

TEST_F(AnimatorTest, HigherLayersBlendOverLowerOnes) {
  const auto controller = LoadDataAsset("layered", test::Yaml(R"(
    type: AnimatorController
    states: [{name: base, tracks: [{property: Lamp.glow, keys: [[0, 4]]}]}]
    layers: [{weight: 0.25, states: [{name: rest}, {name: flare, tracks: [{property: Lamp.glow, keys: [[0, 8]]}]}]}])"));
  animator->SetController(Handle<Asset>(controller).As<AnimatorController>());
  animator->Play("flare", 1);
  Frames(3);
  // The upper layer pulls the glow a quarter of the way from 4 to 8.
  EXPECT_EQ(lamp->glow, 5);
}

TEST_F(AnimatorTest, UnknownNamesAreReportedAndTheRestPlaysOn) {
  // Errors are announced before the calls that cause them. The lamp does have a member "heard",
  // but it is not a property that a track can drive.
  for (const char* name : {"state \"ajar\"", "float \"pace\"", "object \"hinge\"", "Lamp has no \"heard\""}) {
    test::ExpectError(name);
  }
  animator->Play("broken");
  animator->Play("ajar");
  animator->SetFloat("pace", 2);
  Frames(1);
  EXPECT_EQ(lamp->glow, 5);

  // A transition to a missing state is stricter than an unknown name at play time: the controller
  // is refused on loading.
  const Data deadEnd = test::Yaml("{type: AnimatorController, states: [{name: a, transitions: [{to: b}]}]}");
  EXPECT_THAT([&] { LoadDataAsset("x", deadEnd); }, testing::ThrowsMessage<DataError>(testing::HasSubstr("\"b\"")));
}

TEST_F(AnimatorTest, PackedClipsAnimateWidgets) {
  // The clip is a file of its own that the template names by path. At 0.25 s each track is halfway
  // between its two keys. The clip is later found by the last part of its path.
  test::PackContent({{"data/Clips/Enter.yaml", R"(
type: AnimationClip
tracks:
  - {property: anchoredPosition.y, keys: [[0, -40], [0.5, 0]]}
  - {property: CanvasGroup.alpha, keys: [[0, 0], [0.5, 1]]}
  - {property: Image.color, keys: [[0, "#000"], [0.5, "#f00"]]}
)"},
                     {"templates/Ui/Card.yaml", R"(
components:
  RectTransform: {}
  CanvasGroup: {}
  Image: {}
  Animator: {machine: {states: [{name: enter, clip: Clips/Enter}]}}
)"}});
  const Handle<GameObject> card = Instantiate(test::LoadAsset<Template>("Ui/Card")->Root());
  Frames(1);
  EXPECT_EQ(card->GetComponent<RectTransform>()->AnchoredPosition().y, -20);
  EXPECT_EQ(card->GetComponent<CanvasGroup>()->alpha, 0.5f);
  EXPECT_EQ(card->GetComponent<Image>()->GetColor(), (Color{0.5f, 0, 0, 1}));
  EXPECT_TRUE(card->GetComponent<Animator>()->Controller()->FindClip("Enter"));
}

TEST_F(AnimatorTest, CurveAnimationPausesAndReplaysWhenEnabled) {
  const auto effect = Template::Load("effect", test::Yaml(R"(
    name: effect
    components: {Lamp: {}, CurveAnimation: {tracks: [{property: Lamp.glow, keys: [[0, 1], [1, 5]]}]}})"));
  const Handle<GameObject> object = Instantiate(effect->Root());
  Frames(1);
  object->GetComponent<CurveAnimation>()->Pause();
  Frames(1);
  EXPECT_EQ(object->GetComponent<test::Lamp>()->glow, 2);
  object->SetActive(false);
  object->SetActive(true);
  // Enabling applies the first key at once, before a frame passes, and also lifts the earlier
  // pause: two frames later the glow is 1 + 4 x 0.5 = 3.
  EXPECT_EQ(object->GetComponent<test::Lamp>()->glow, 1);
  Frames(2);
  EXPECT_EQ(object->GetComponent<test::Lamp>()->glow, 3);
}

}  // namespace
}  // namespace engine
