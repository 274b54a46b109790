// The button components that the bridges put in place of a template's plain one.
#pragma once

#include "engine/ui/widgets/button.h"

namespace vorda {

/// Also reports its presses, releases and drags. A scroll view above it does not get those drags.
class CBButtonDrag : public engine::Button, public engine::IDragHandler {
 public:
  using OnTouchEvent = Signal<const UiPointerEvent&>;

  void OnPointerDown(const UiPointerEvent& event) override;
  void OnPointerUp(const UiPointerEvent& event) override;
  void OnDrag(const UiPointerEvent& event) override;

  TRANSIENT OnTouchEvent OnDownDelegate;
  TRANSIENT OnTouchEvent OnUpDelegate;
  TRANSIENT OnTouchEvent OnDragDelegate;
};

/// Ignores the UI's pointers, and only looks pressed while it is told to.
class CBEventTouchButton : public engine::Button {
 public:
  void PointerDown();
  void PointerUp();

  void OnPointerDown(const UiPointerEvent& event) override;
  void OnPointerUp(const UiPointerEvent& event) override;
  void OnPointerClick(const UiPointerEvent& event) override;
};

/// Gives `successor` the graphic that the button it replaces, if there is one, shows pressed, and destroys that. The
/// rest of the successor's settings are its own.
void HandOverButton(Handle<engine::Button> replaced, Handle<engine::Button> successor);

}  // namespace vorda
