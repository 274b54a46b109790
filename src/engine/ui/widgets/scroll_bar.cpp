/*
 * Turns a pointer's place on the track into a value and lays the thumb over the matching stretch.
 * A press sets the grip that later drags subtract.
 */
#include "engine/ui/widgets/scroll_bar.h"

namespace engine {

void ScrollBar::SetValue(float newValue) {
  if (std::exchange(value, Clamp01(newValue)) == Clamp01(newValue)) return;
  ShowValue();
  onValueChanged.Raise(value);
}

void ScrollBar::SetSize(float fraction) {
  size = Clamp01(fraction);
  ShowValue();
}

void ScrollBar::OnPointerDown(const UiPointerEvent& event) {
  Selectable::OnPointerDown(event);
  const std::optional<float> place = SlideTrack::PlaceOf(event, thumb, direction);
  if (!place) return;
  // A press beside the thumb brings its middle there.
  grip = *place - ThumbStart();
  if (grip < 0 || grip > size) grip = size / 2;
  OnDrag(event);
}

bool ScrollBar::OnPotentialDrag(const UiPointerEvent&) { return true; }

void ScrollBar::OnDrag(const UiPointerEvent& event) {
  const std::optional<float> place = SlideTrack::PlaceOf(event, thumb, direction);
  // Inverts ThumbStart: with size 0.2 and grip 0.1, place 0.5 gives 0.4 / 0.8 = 0.5. A thumb that
  // fills the track has nowhere to go, and would divide by zero.
  if (Accepts(event) && place && size < 1) SetValue((*place - grip) / (1 - size));
}

void ScrollBar::OnEnable() {
  Selectable::OnEnable();
  ShowValue();
}

void ScrollBar::ShowValue() {
  if (thumb) SlideTrack::Cover(thumb, direction, ThumbStart(), ThumbStart() + size);
}

}  // namespace engine
