#pragma once

#include "engine/ui/events/ui_event.h"
#include "engine/ui/widgets/selectable.h"
#include "engine/ui/widgets/track.h"

namespace engine {

/// A thumb on a track. The value runs from 0 to 1.
class ScrollBar : public Selectable, public IDragHandler {
 public:
  float Value() const { return value; }
  /// A change is reported before this returns.
  void SetValue(float newValue);

  /// The part of the track that the thumb covers.
  float Size() const { return size; }
  void SetSize(float fraction);

  void OnPointerDown(const UiPointerEvent& event) override;
  bool OnPotentialDrag(const UiPointerEvent& event) override;
  void OnDrag(const UiPointerEvent& event) override;

  FloatEvent onValueChanged;

 protected:
  void OnEnable() override;

 private:
  float ThumbStart() const { return value * (1 - size); }
  void ShowValue();

  SERIALIZED float value = 0;
  SERIALIZED float size = 0.2f;
  SERIALIZED SlideDirection direction = SlideDirection::BottomToTop;
  SERIALIZED Handle<RectTransform> thumb;

  /// How far into the thumb the pointer holds it.
  float grip = 0;
};

}  // namespace engine
