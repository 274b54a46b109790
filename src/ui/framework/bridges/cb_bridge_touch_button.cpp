/*
 * Works a button by the touch callbacks registered for its object. OnReady swaps the plain button
 * for a CBEventTouchButton and registers three callbacks: down and up change only the pressed
 * look, and click raises CLICK.
 */
#include "ui/framework/bridges/cb_bridge_touch_button.h"

#include "core/touch/c_event_touch_distrubtion.h"
#include "engine/physics/box_collider.h"
#include "ui/framework/bridges/buttons.h"

namespace vorda {

using Touches = CEventTouchDistrubtion;

CBBridgeTouchButton::CBBridgeTouchButton(std::string controlName, bool isAuto)
    : CBEventView(std::move(controlName), isAuto) {}

void CBBridgeTouchButton::OnReady() {
  // Looked up before the new component is added, which is itself an `engine::Button` and could be
  // found in its place.
  const Handle<engine::Button> plain = Source()->GetComponent<engine::Button>();
  _button = Source()->AddComponent<CBEventTouchButton>();
  HandOverButton(plain, _button);
  Touches::RegisterDownEvent(Source(), Bind(this, &CBBridgeTouchButton::OnTouchDown));
  Touches::RegisterUpEvent(Source(), Bind(this, &CBBridgeTouchButton::OnTouchUp));
  Touches::RegisterClickEvent(Source(), Bind(this, &CBBridgeTouchButton::OnTouchClick));
  if (const Handle<RectTransform> rect = GetRectTransform()) {
    // Unlike in CBBridgeButton, a box that is already there is resized too. A rect of 160 by 60
    // gives 160 by 60 by 1.
    Source()->GetOrAddComponent<BoxCollider>()->size = Vector3(rect->Size(), 1);
  }
}

void CBBridgeTouchButton::OnDispose() {
  Touches::UnRegisterDownEvent(Source());
  Touches::UnRegisterUpEvent(Source());
  Touches::UnRegisterClickEvent(Source());
}

void CBBridgeTouchButton::OnTouchDown(Handle<GameObject>) { _button->PointerDown(); }

void CBBridgeTouchButton::OnTouchUp(Handle<GameObject>) { _button->PointerUp(); }

void CBBridgeTouchButton::OnTouchClick(Handle<GameObject>) {
  // The click may arrive when the button or the object is already gone, and is then dropped.
  if (_button && Source()) DispatchTouch(CLICK, this);
}

}  // namespace vorda
