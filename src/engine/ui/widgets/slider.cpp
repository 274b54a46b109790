/*
 * Turns presses and drags into a limited value and shows that value as a knob position and a fill.
 * Changes of value pass through SetValueWithoutNotify, which limits and redraws; SetValue wraps it
 * to raise the event. SlideTrack converts between the pointer, anchors and fractions of the track.
 */
#include "engine/ui/widgets/slider.h"

#include "engine/ui/canvas/image.h"

namespace engine {
namespace {

Vector2 Swapped(Vector2 vector) { return {vector.y, vector.x}; }

void SwapAxes(RectTransform& rect) {
  rect.SetAnchors(Swapped(rect.AnchorMin()), Swapped(rect.AnchorMax()));
  rect.SetPivot(Swapped(rect.Pivot()));
  rect.SetSizeDelta(Swapped(rect.SizeDelta()));
  rect.SetAnchoredPosition(Swapped(rect.AnchoredPosition()));
}

}  // namespace

void Slider::SetValue(float newValue) {
  // Compared with the limited value, so dragging on past an end raises nothing more.
  const float before = value;
  SetValueWithoutNotify(newValue);
  if (value != before) onValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
  value = std::isnan(newValue) ? minValue : Clamp(newValue, minValue, maxValue);
  // In the default rounding mode halves go to the even neighbour: 2.5 becomes 2.
  if (wholeNumbers) value = std::nearbyint(value);
  ShowValue();
}

float Slider::NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }

void Slider::SetNormalizedValue(float fraction) { SetValue(Lerp(minValue, maxValue, fraction)); }

void Slider::SetRange(float min, float max) {
  // Both ends must be stored before the value is limited again: 8 in a new range of 0 to 5 becomes
  // 5 and is reported.
  minValue = min;
  maxValue = max;
  SetValue(value);
}

void Slider::SetDirection(SlideDirection newDirection) {
  // The exchange stores the new direction and yields the old one. A reversal along the same axis
  // needs only the redraw.
  if (SlideTrack::AxisOf(std::exchange(direction, newDirection)) != SlideTrack::AxisOf(newDirection)) {
    GetRectTransform()->SetSize(Swapped(GetRectTransform()->Size()));
    for (const Handle<RectTransform> part : GetComponentsInChildren<RectTransform>(true)) {
      if (part != GetRectTransform()) SwapAxes(*part);
    }
  }
  ShowValue();
}

void Slider::OnPointerDown(const UiPointerEvent& event) {
  Selectable::OnPointerDown(event);
  OnDrag(event);
}

bool Slider::OnPotentialDrag(const UiPointerEvent&) { return true; }

void Slider::OnDrag(const UiPointerEvent& event) {
  if (!Accepts(event)) return;
  if (const std::optional<float> place = SlideTrack::PlaceOf(event, knob ? knob : fill, direction)) {
    SetNormalizedValue(*place);
  }
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  SetValueWithoutNotify(value);
}

void Slider::ShowValue() {
  const float place = NormalizedValue();
  // Equal ends shrink the knob's anchors to one point along the track.
  if (knob) SlideTrack::Cover(knob, direction, place, place);
  if (!fill) return;
  const Handle<Image> image = fill->GetComponent<Image>();
  // An image with a fill method shows the value by its fill amount, so its anchors stay untouched.
  if (image && image->Fill() != FillMethod::None) return image->SetFillAmount(place);
  SlideTrack::Cover(fill, direction, 0, place);
}

}  // namespace engine
