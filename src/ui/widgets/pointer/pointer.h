// Components that tell a click from a hold. They go by game time, so nothing counts as held while that stands still.
#pragma once

#include "engine/scene/game_object.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/events/ui_event.h"

namespace vorda {

/// Knows whether its object is being pressed with the primary button.
class Pointer : public Component,
                public engine::IPointerDownHandler,
                public engine::IPointerUpHandler,
                public engine::IPointerEnterHandler,
                public engine::IPointerExitHandler,
                public engine::IPointerClickHandler {
 public:
  bool IsPressed() const { return isPointerDown && isPointerInside; }

  void OnPointerDown(const UiPointerEvent& event) override;
  void OnPointerUp(const UiPointerEvent& event) override;
  void OnPointerEnter(const UiPointerEvent& event) override;
  void OnPointerExit(const UiPointerEvent& event) override;
  void OnPointerClick(const UiPointerEvent& event) override;

 private:
  bool isPointerInside = false;
  bool isPointerDown = false;
};

/// Makes of each press either one `onPress`, once it has lasted `delayTime`, or one `onClick`. A hold past the delay
/// is a press whether or not anyone listens to `onPress`, and the click that ends it is swallowed.
class ButtonPointer : public Pointer {
 public:
  enum class State { None, Click, Press };

  void OnPointerDown(const UiPointerEvent& event) override;
  void OnPointerClick(const UiPointerEvent& event) override;

  float delayTime = 0.2f;
  engine::UiEvent onPress;
  engine::UiEvent onClick;
  /// What the latest press has come to.
  TRANSIENT State status = State::None;

 private:
  void OnFrame() override;

  double preseTime = 0;
};

/// Makes of each press either one `onClick`, or `onLongPress` again and again for as long as it is held.
class LongPressListener : public Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler,
                          public engine::IPointerExitHandler,
                          public engine::IPointerClickHandler {
 public:
  /// Forgets the present press, as when the control is given other data while it is held.
  void ResetState();

  void OnPointerDown(const UiPointerEvent& event) override;
  void OnPointerUp(const UiPointerEvent& event) override;
  void OnPointerExit(const UiPointerEvent& event) override;
  void OnPointerClick(const UiPointerEvent& event) override;

  /// The seconds until the first `onLongPress`, and between the later ones.
  float durationThreshold = 0.2f;
  float interval = 0.1f;
  engine::UiEvent onLongPress;
  engine::UiEvent onClick;

 private:
  void OnFrame() override;
  void OnDisable() override;

  bool isPointerDown = false;
  bool longPressTriggered = false;
  double timePressStarted = 0;
};

}  // namespace vorda
