/*
 * Checks tweens by stepping frames of known length and comparing values and callbacks with ones
 * worked out by hand. The fixture holds one node to move and a string to which callbacks add a
 * character, so the string shows both which callbacks ran and in what order. The tests go from
 * single easings over delays, loops and killing to sequences, widgets and shakes.
 */
#include <gtest/gtest.h>

#include "engine/object/time.h"
#include "engine/scene/game_object.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/rect_transform.h"
#include "support/frames.h"
#include "support/isolation.h"

namespace engine {
namespace {

class TweenTest : public testing::Test {
 protected:
  /// Each frame is a quarter of a second.
  static void Frames(int count) { test::StepFrames(count, 0.25); }
  float X() const { return node->LocalPosition().x; }
  // Linear, so that positions are plain fractions of the way; a tween without an ease would follow
  // a curve.
  Handle<Tween> SlideTo(float x, float seconds) { return Tweens::LocalMoveX(node, x, seconds)->SetEase(Ease::Linear); }
  // The callback keeps a pointer to the fixture, so it must not run after the test has ended.
  Action<> Note(char mark) {
    return [this, mark] { notes += mark; };
  }

  Handle<Transform> node = GameObject::Create("node")->GetTransform();
  std::string notes;
};

TEST_F(TweenTest, EasingsHaveTheirStandardValues) {
  // Unset behaves as a quadratic ease out: 1 - 0.5 * 0.5 = 0.75.
  const std::tuple<Ease, float, float> cases[] = {
      {Ease::Unset, 0.5f, 0.75f},         {Ease::InSine, 0.5f, 0.29289f},      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InOutQuint, 0.75f, 0.98438f}, {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutCirc, 0.5f, 0.86603f},    {Ease::OutElastic, 0.15f, 1.35355f}, {Ease::OutBack, 0.5f, 1.08770f},
      {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::OutBounce, 0.95f, 0.98453f},  {Ease::InOutFlash, 0.5f, 0.5f}};
  for (const auto& [ease, time, expected] : cases) EXPECT_NEAR(EvaluateEase(ease, time), expected, 1e-4) << int(ease);

  // Counts through the enum's numbers, so it covers the easings only as long as they have no gaps
  // and InOutFlash is the last.
  for (int number = 0; number <= int(Ease::InOutFlash); ++number) {
    EXPECT_NEAR(EvaluateEase(Ease(number), 1e-9f), 0, 0.01) << number;
    EXPECT_NEAR(EvaluateEase(Ease(number), 0.999999f), 1, 0.01) << number;
  }
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndCompletesOnce) {
  const Handle<Tween> tween = SlideTo(10, 1)->SetDelay(0.5f)->OnUpdate(Note('u'))->OnComplete(Note('c'));
  Frames(1);
  // Moved while the delay still runs: the slide must start from 2, not from 0. Halfway it is at 2
  // + 8 / 2 = 6, and y keeps its 7.
  node->SetLocalPosition({2, 7, 0});
  Frames(3);
  EXPECT_EQ(node->LocalPosition(), Vector3(6, 7, 0));
  EXPECT_TRUE(tween);
  Frames(4);
  EXPECT_EQ(X(), 10);
  // Updates begin with the frame that ends the delay, at 0, and go on at 0.25, 0.5, 0.75 and 1,
  // which makes five. Completion follows the last update.
  EXPECT_EQ(notes, "uuuuuc");
  EXPECT_FALSE(tween);
}

TEST_F(TweenTest, LoopsRestartOrTurnBack) {
  int number = 0;
  Tweens::FromTo(nullptr, 1, 5, 1, [&](int value) { number = value; })
      ->SetEase(Ease::Linear)
      ->SetLoops(Tween::kForever);
  SlideTo(4, 1)->SetLoops(2, LoopType::Yoyo)->OnComplete(Note('c'));
  Frames(5);
  // After 1.25 seconds both are a quarter into their second loop: the restarted one at 1 + 4 / 4 =
  // 2, the returning one at 4 - 1 = 3.
  EXPECT_EQ(number, 2);
  EXPECT_EQ(X(), 3);
  Frames(6);
  EXPECT_EQ(number, 4);
  EXPECT_EQ(X(), 0);
  // Completion is told once for all loops, not once for each.
  EXPECT_EQ(notes, "c");
}

TEST_F(TweenTest, KillingNeverCompletes) {
  const Handle<GameObject> doomed = GameObject::Create("doomed");
  Tweens::Scale(doomed->GetTransform(), Vector3(2), 0.5f)->OnComplete(Note('d'));
  SlideTo(4, 0.5f)->OnComplete(Note('t'));
  Tweens::DelayedCall(0.5f, Note('1'))->SetId("twin");
  Tweens::DelayedCall(0.5f, Note('2'))->SetId("twin");
  Tweens::DelayedCall(0.5f, Note('+'));
  Frames(1);
  DestroyNow(doomed);
  Tweens::Kill(node);
  Tweens::KillById("twin");
  Tweens::KillById("");
  // The '+' call was given no target, yet killing by a null target leaves it running.
  Tweens::Kill(nullptr);
  Frames(2);
  EXPECT_EQ(notes, "+");
  // The killed slide stays where its one frame had brought it, halfway to 4.
  EXPECT_EQ(X(), 2);
}

TEST_F(TweenTest, CallbacksMayThrowKillAndStartTweens) {
  test::ExpectError("boom");
  Tweens::DelayedCall(0, [] { throw std::runtime_error("boom"); });
  // KillAll takes the 'k' call due in this same frame, but not the call started after it, which
  // has to wait for the next frame. The exception thrown before is reported and does not keep this
  // callback from running.
  Tweens::DelayedCall(0, [&] {
    Tweens::KillAll();
    Tweens::DelayedCall(0, Note('n'));
  });
  Tweens::DelayedCall(0, Note('k'));
  Frames(1);
  EXPECT_EQ(notes, "");
  Frames(1);
  EXPECT_EQ(notes, "n");
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTheGameIsPaused) {
  Time::SetScale(0);
  Tweens::DelayedCall(0.5f, Note('s'));
  Tweens::DelayedCall(0.5f, Note('u'))->SetUnscaledTime();
  Frames(3);
  EXPECT_EQ(notes, "u");
}

TEST_F(TweenTest, SequenceChainsJoinsAndLoops) {
  // One loop takes 0.5 + 0.25 + 0.5 = 1.25 seconds, or five frames. The joined call starts along
  // with the first slide, so it adds no time.
  Tweens::MakeSequence(node)
      ->AppendCallback(Note('a'))
      ->Append(SlideTo(2, 0.5f))
      ->Join(Tweens::DelayedCall(0.25f, Note('b')))
      ->AppendInterval(0.25f)
      ->Append(SlideTo(10, 0.5f))
      ->AppendCallback(Note('c'))
      ->SetLoops(2)
      ->OnComplete(Note('!'));
  std::vector<float> path;
  for (int frame = 0; frame < 10; ++frame) {
    Frames(1);
    path.push_back(X());
  }
  // The fifth frame falls on the loop's end and already shows the start of the next one, 0. The
  // tenth has no loop after it and stays at 10.
  EXPECT_EQ(path, (std::vector<float>{1, 2, 2, 6, 0, 1, 2, 2, 6, 10}));
  EXPECT_EQ(notes, "abcabc!");
}

TEST_F(TweenTest, WidgetTweensOfOneValueShareItByMember) {
  const Handle<GameObject> card = GameObject::Create<RectTransform>("card");
  const auto rect = card->GetComponent<RectTransform>();
  const auto image = card->AddComponent<Image>();
  const auto group = card->AddComponent<CanvasGroup>();
  image->SetColor({1, 0, 0, 1});
  // Both tweens write the same position, so each may set only its own coordinate. The x tween ends
  // a frame earlier, and its 40 must survive the y tween's last step.
  Tweens::AnchoredMoveX(rect, 40, 0.25f);
  Tweens::AnchoredMoveY(rect, 80, 0.5f);
  Tweens::Fade(image, 0, 0.5f);
  Tweens::Fade(group, 0, 0.5f);
  Frames(1);
  Tweens::Kill(group);
  Frames(1);
  EXPECT_EQ(rect->AnchoredPosition(), Vector2(40, 80));
  EXPECT_EQ(image->GetColor(), (Color{1, 0, 0, 0}));
  // Killed at half its time, where the default ease has covered 0.75 of the way: 1 - 0.75 = 0.25.
  // The image's fade on the same object runs on.
  EXPECT_EQ(group->alpha, 0.25f);
}

TEST_F(TweenTest, ShakeStaysWithinItsStrengthAndComesHome) {
  const Vector3 home(5, 5, 5);
  node->SetLocalPosition(home);
  Tweens::ShakeLocalPosition(node, 1, {.strength = {2, 2, 0}, .vibrato = 20});
  float farthest = 0;
  for (int frame = 0; frame < 100; ++frame) {
    test::StepFrames(1, 0.01);
    farthest = std::max(farthest, glm::distance(node->LocalPosition(), home));
    EXPECT_EQ(node->LocalPosition().z, 5);
  }
  // With 2 in both x and y the node gets 2 away in all, not the 2.83 that two full offsets at once
  // would give.
  EXPECT_NEAR(farthest, 2, 0.01);
  EXPECT_EQ(node->LocalPosition(), home);
}

}  // namespace
}  // namespace engine
