/*
 * Raises one signal per finger and frame from the touches that Input holds. OnFrame walks the
 * list, EventFor picks the signal by phase and Describe builds its argument. The signals and
 * switches sit in a global State, which every instance shares, so a second active instance would
 * raise everything twice.
 */
#include "engine/input/touch_gestures.h"

#include "engine/input/input.h"
#include "engine/object/global.h"
#include "engine/object/log.h"
#include "engine/object/time.h"

namespace engine {
namespace {

struct State {
  // Moved and Stationary both count as touchDown, so it is raised even when the finger rests.
  const Signal<const Gesture&>& EventFor(const Touch& touch) const {
    if (touch.phase == TouchPhase::Began) return touchStart;
    return touch.IsLifted() ? touchUp : touchDown;
  }

  Gesture Describe(const Touch& touch) const {
    // The hit test runs only in UI mode, once for each finger described, at its current position
    // rather than where it landed.
    return {.fingerIndex = touch.fingerId,
            .startPosition = touch.startPosition,
            .position = touch.position,
            .deltaPosition = touch.deltaPosition,
            .actionTime = static_cast<float>(Time::RealNow() - touch.startTime),
            .isOverUi = uiMode && uiHitTest(touch.position)};
  }

  Signal<const Gesture&> touchStart, touchDown, touchUp;
  bool switchedOn = true;
  bool uiMode = true;
  Func<bool(Vector2)> uiHitTest;
};

}  // namespace

Signal<const Gesture&>& TouchGestures::TouchStart() { return Global<State>().touchStart; }
Signal<const Gesture&>& TouchGestures::TouchDown() { return Global<State>().touchDown; }
Signal<const Gesture&>& TouchGestures::TouchUp() { return Global<State>().touchUp; }

bool TouchGestures::IsSwitchedOn() { return Global<State>().switchedOn; }
void TouchGestures::SwitchOn(bool on) { Global<State>().switchedOn = on; }

bool TouchGestures::IsUiMode() { return Global<State>().uiMode; }
void TouchGestures::SetUiMode(bool on) { Global<State>().uiMode = on; }
void TouchGestures::SetUiHitTest(Func<bool(Vector2)> hitTest) { Global<State>().uiHitTest = std::move(hitTest); }

void TouchGestures::OnFrame() {
  const State& state = Global<State>();
  for (const Touch& touch : Input::Touches()) {
    // The switch is read anew for each finger, so a handler that switches gestures off silences
    // the fingers after it in the same frame. Handlers may call Input::Post here: it only queues,
    // leaving the touches being walked unchanged.
    if (state.switchedOn) Guarded("Touch handler", [&] { state.EventFor(touch)(state.Describe(touch)); });
  }
}

}  // namespace engine
