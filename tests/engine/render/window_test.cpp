#include "engine/render/window.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>
#include <vector>

#include "engine/input/input.h"
#include "support/frames.h"
#include "support/virtual_display.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// What the window takes in, frame by frame, each frame a few milliseconds after the one before in real time, as the
/// system's own clock runs: the phases and places of the fingers, and the keyboard's coming and going.
struct TakenIn {
  TakenIn() {
    Window::OnFocus().Add([this](bool gained) { focus.push_back(gained); });
  }

  void Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      Window::TakeSystemEvents();
      test::StepFrames();
      for (const Touch& touch : Input::Touches()) {
        phases.push_back(touch.phase);
        places.push_back(touch.position / Screen::Size());
      }
    }
  }

  void Forget() {
    phases.clear();
    places.clear();
    focus.clear();
  }

  std::vector<TouchPhase> phases;
  /// As fractions of the screen, from its lower left.
  std::vector<Vector2> places;
  std::vector<bool> focus;
};

// A player who comes back to the game from another window clicks it once: the click that gives it the keyboard is her
// first tap, and only one.
TEST(SystemWindow, TheClickThatBringsItToTheFrontIsOneTap) {
  const test::VirtualDisplay desktop;
  ASSERT_TRUE(Window::Open({.title = "Focus", .width = 400, .height = 300}));
  const Window::SystemPlace place = Window::GetSystemPlace().value();
  TakenIn taken;
  desktop.FocusElsewhere();
  taken.Frames(30);
  taken.Forget();

  desktop.FocusingClick(place.x11Window, 100, 225);
  taken.Frames(30);
  // The system may still be telling of the keyboard's loss before it tells of its return.
  ASSERT_FALSE(taken.focus.empty());
  EXPECT_TRUE(taken.focus.back());
  EXPECT_THAT(taken.phases, ElementsAre(TouchPhase::Began, TouchPhase::Ended));
  for (const Vector2 where : taken.places) EXPECT_EQ(where, Vector2(0.25f, 0.25f));
}

}  // namespace
}  // namespace engine
