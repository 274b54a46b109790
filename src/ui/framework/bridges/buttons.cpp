/*
 * Backs the button components that the bridges install. CBButtonDrag runs the plain button's own
 * press handling first and then raises its signals, while CBEventTouchButton cuts the UI's pointer
 * calls off and reaches that handling only through PointerDown and PointerUp.
 */
#include "ui/framework/bridges/buttons.h"

#include "engine/ui/canvas/graphic.h"

namespace vorda {

void CBButtonDrag::OnPointerDown(const UiPointerEvent& event) {
  Button::OnPointerDown(event);
  OnDownDelegate(event);
}

void CBButtonDrag::OnPointerUp(const UiPointerEvent& event) {
  Button::OnPointerUp(event);
  OnUpDelegate(event);
}

void CBButtonDrag::OnDrag(const UiPointerEvent& event) { OnDragDelegate(event); }

void CBEventTouchButton::PointerDown() { Button::OnPointerDown({}); }

void CBEventTouchButton::PointerUp() { Button::OnPointerUp({}); }

// The empty bodies swallow the UI's calls. PointerDown and PointerUp name `Button::` explicitly,
// or they would end up here and do nothing.
void CBEventTouchButton::OnPointerDown(const UiPointerEvent&) {}
void CBEventTouchButton::OnPointerUp(const UiPointerEvent&) {}
void CBEventTouchButton::OnPointerClick(const UiPointerEvent&) {}

void HandOverButton(Handle<engine::Button> replaced, Handle<engine::Button> successor) {
  if (!replaced) return;
  const Handle<engine::Graphic> graphic = replaced->TargetGraphic();
  // The graphic has to be read before this, as the old button is gone afterwards.
  engine::DestroyNow(replaced);
  successor->SetTargetGraphic(graphic);
}

}  // namespace vorda
