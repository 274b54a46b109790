/*
 * Feeds pointer, key and SDL events into the static Input and reads back what a frame makes of
 * them. Events wait after Post until a frame is stepped, so the tests alternate posting and
 * stepping, and the state they then read is that of the last frame. The last test listens to
 * TouchGestures, which turns the same touches into start, down and up reports.
 */
#include "engine/input/input.h"

#include <SDL_events.h>

#include "engine/input/detail/system_events.h"
#include "engine/input/touch_gestures.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "support/fingers.h"
#include "support/frames.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Type = PointerEvent::Type;

TEST(Input, ATapWithinOneFrameShowsBothOfItsPhases) {
  for (const Type type : {Type::Down, Type::Up, Type::Down, Type::Cancel}) Input::Post(PointerEvent{type, {5, 6}});

  std::vector<TouchPhase> phases;
  // Four events need four frames, and the fifth shows that nothing more follows. Were a frame to
  // take in all that is queued, a Down and its Up would merge and a quick tap would be lost.
  for (int frame = 0; frame < 5; ++frame) {
    test::StepFrames();
    for (const Touch& touch : Input::Touches()) phases.push_back(touch.phase);
  }
  EXPECT_THAT(phases, ElementsAre(TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Canceled));
}

TEST(Input, FingersKeepTheirNumbersAndReuseFreeOnes) {
  Input::Post(PointerEvent{Type::Down, {10, 10}, 700});
  Input::Post(PointerEvent{Type::Down, {20, 20}, 800});
  test::StepFrames();
  Input::Post(PointerEvent{Type::Up, {10, 10}, 700});
  test::StepFrames();
  EXPECT_TRUE(Input::PointerUp());

  // The lift of 700 has freed number 0, which 900 now takes, while 800 keeps number 1. The list
  // runs by age and not by number, so finger 1 comes first.
  Input::Post(PointerEvent{Type::Move, {22, 20}, 800});
  Input::Post(PointerEvent{Type::Move, {25, 21}, 800});
  Input::Post(PointerEvent{Type::Down, {30, 30}, 900});
  test::StepFrames();
  ASSERT_EQ(Input::Touches().size(), 2);
  EXPECT_EQ(Input::Touches()[0].fingerId, 1);
  // Both moves of the frame add up: from (20, 20) by way of (22, 20) to (25, 21) makes (5, 1).
  EXPECT_EQ(Input::Touches()[0].deltaPosition, Vector2(5, 1));
  EXPECT_EQ(Input::Touches()[1].fingerId, 0);
  EXPECT_EQ(Input::PointerPosition(), Vector2(30, 30));
}

TEST(Input, AHoveringMouseIsNoFinger) {
  test::MoveTo({40, 50});
  EXPECT_TRUE(Input::Touches().empty());
  EXPECT_EQ(Input::PointerPosition(), Vector2(40, 50));
}

TEST(Input, ARepeatingKeyGoesDownOnce) {
  for (const bool isFirst : {true, false}) {
    Input::Post(KeyEvent{Key::Escape});
    test::StepFrames();
    EXPECT_EQ(Input::KeyDown(Key::Escape), isFirst);
    EXPECT_TRUE(Input::KeyHeld(Key::Escape));
    EXPECT_EQ(Input::Events().size(), 1);
  }
}

TEST(Input, SystemEventsBecomeScreenPointsAndKeys) {
  Screen::Resize(200, 100);
  const Vector2 window(100, 50);

  // The screen is twice the window's size and counts y from the bottom: x = 25 * 2 = 50, y = (50 -
  // 0) * 2 = 100.
  SDL_Event click{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 25, .y = 0}};
  EXPECT_EQ(std::get<PointerEvent>(TranslateSystemEvent(click, window).value()).position, Vector2(50, 100));
  // SDL marks with this id the mouse events that it makes up from touches. Taken as well, they
  // would count a finger twice.
  click.button.which = SDL_TOUCH_MOUSEID;
  EXPECT_FALSE(TranslateSystemEvent(click, window));

  const std::pair<SDL_Keycode, Key> keys[] = {{SDLK_AC_BACK, Key::Escape}, {SDLK_k, Key{'k'}}, {SDLK_F3, Key::F3}};
  for (const auto& [code, key] : keys) {
    const SDL_Event press{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code}}};
    EXPECT_EQ(std::get<KeyEvent>(TranslateSystemEvent(press, window).value()).key, key);
  }
}

TEST(TouchGestures, ReportsAFingerFromLandingToLiftWhileSwitchedOn) {
  GameObject::Create("Touch")->AddComponent<TouchGestures>();
  std::string events;
  Gesture last;
  TouchGestures::TouchStart().Add([&](const Gesture&) { events += "start "; });
  TouchGestures::TouchDown().Add([&](const Gesture&) { events += "down "; });
  TouchGestures::TouchUp().Add([&](const Gesture& gesture) {
    events += "up";
    last = gesture;
  });

  test::Press({10, 10});
  test::StepFrames();
  test::MoveTo({14, 10});
  test::Release({15, 12});
  EXPECT_EQ(events, "start down down up");
  EXPECT_EQ(last.startPosition, Vector2(10, 10));
  // The delta is that of the last step alone, (15, 12) - (14, 10), while the start stays where the
  // finger landed.
  EXPECT_EQ(last.deltaPosition, Vector2(1, 2));
  EXPECT_NEAR(last.actionTime, 3 * test::kFrame, 1e-5);

  events.clear();
  TouchGestures::SwitchOn(false);
  test::Tap({10, 10});
  EXPECT_EQ(events, "");
}

}  // namespace
}  // namespace engine
