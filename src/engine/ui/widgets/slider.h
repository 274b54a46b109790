#pragma once

#include "engine/ui/events/ui_event.h"
#include "engine/ui/widgets/selectable.h"
#include "engine/ui/widgets/track.h"

namespace engine {

/// A value in a range, shown by a fill and a knob. Either may be missing; one that is not interactable is a gauge.
class Slider : public Selectable, public IDragHandler {
 public:
  float Value() const { return value; }
  /// Clamps and, for whole numbers, rounds. A change is reported before this returns.
  void SetValue(float newValue);
  void SetValueWithoutNotify(float newValue);
  float NormalizedValue() const;
  void SetNormalizedValue(float fraction);

  float MinValue() const { return minValue; }
  float MaxValue() const { return maxValue; }
  void SetRange(float min, float max);

  SlideDirection Direction() const { return direction; }
  /// Turning from horizontal to vertical, or back, also turns the rectangles of the slider and its parts.
  void SetDirection(SlideDirection newDirection);

  void OnPointerDown(const UiPointerEvent& event) override;
  bool OnPotentialDrag(const UiPointerEvent& event) override;
  void OnDrag(const UiPointerEvent& event) override;

  FloatEvent onValueChanged;

 protected:
  void OnEnable() override;

 private:
  void ShowValue();

  SERIALIZED float value = 0;
  SERIALIZED float minValue = 0;
  SERIALIZED float maxValue = 1;
  SERIALIZED bool wholeNumbers = false;
  SERIALIZED SlideDirection direction = SlideDirection::LeftToRight;
  SERIALIZED Handle<RectTransform> fill;
  SERIALIZED Handle<RectTransform> knob;
};

}  // namespace engine
