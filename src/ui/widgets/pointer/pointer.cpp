/*
 * Tells clicks from holds by noting the time of each press and comparing it with the clock every
 * frame. The frame check records that a hold has been reported, and the click handler, which runs
 * after the release, reads that record to decide whether to stay silent.
 */
#include "ui/widgets/pointer/pointer.h"

#include "engine/object/time.h"

namespace vorda {

void Pointer::OnPointerDown(const UiPointerEvent& event) {
  if (event.button == engine::PointerButton::Primary) isPointerDown = true;
}

void Pointer::OnPointerUp(const UiPointerEvent& event) {
  if (event.button == engine::PointerButton::Primary) isPointerDown = false;
}

void Pointer::OnPointerEnter(const UiPointerEvent&) { isPointerInside = true; }

void Pointer::OnPointerExit(const UiPointerEvent&) { isPointerInside = false; }

void Pointer::OnPointerClick(const UiPointerEvent&) {}

void ButtonPointer::OnPointerDown(const UiPointerEvent& event) {
  Pointer::OnPointerDown(event);
  status = State::None;
  preseTime = Time::Now();
}

void ButtonPointer::OnPointerClick(const UiPointerEvent&) {
  if (status != State::None) return;
  status = State::Click;
  onClick.Raise();
}

void ButtonPointer::OnFrame() {
  if (status != State::None || !IsPressed() || Time::Now() <= preseTime + delayTime) return;
  status = State::Press;
  onPress.Raise();
}

void LongPressListener::ResetState() {
  isPointerDown = false;
  longPressTriggered = false;
}

void LongPressListener::OnPointerDown(const UiPointerEvent&) {
  timePressStarted = Time::Now();
  isPointerDown = true;
  longPressTriggered = false;
}

void LongPressListener::OnPointerUp(const UiPointerEvent&) { isPointerDown = false; }

// Leaving the object ends the hold for good: no enter handler resumes it, so coming back takes a
// new press.
void LongPressListener::OnPointerExit(const UiPointerEvent&) { isPointerDown = false; }

void LongPressListener::OnPointerClick(const UiPointerEvent&) {
  if (!longPressTriggered) onClick.Raise();
}

void LongPressListener::OnFrame() {
  if (!isPointerDown || Time::Now() - timePressStarted <= durationThreshold) return;
  // Moving the start on by `interval` spaces the repeats: for a press at 5.0 with the default
  // values they fall due just after 5.2, 5.3 and 5.4, at most one per frame.
  timePressStarted += interval;
  longPressTriggered = true;
  onLongPress.Raise();
}

// A hidden object never hears of the release, and would go on repeating when it is shown again.
void LongPressListener::OnDisable() { isPointerDown = false; }

}  // namespace vorda
