/*
 * Turns what the button component on the source object reports into CLICK, DOWN, UP and MOVE for
 * the registered handlers. The drag and touch-pass settings may be set before OnReady, which
 * applies them; from then on the setters apply them at once. Whenever the component is swapped,
 * UseButton carries the graphic and the click listener over to the new one. A press also takes a
 * touch lock in the UI manager, which a release or OnDispose gives back.
 */
#include "ui/framework/bridges/cb_bridge_button.h"

#include "core/events/world_event.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/events/dispatch.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/text/text.h"
#include "ui/framework/bridges/buttons.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

// ApplyDrag may meet the same drag button again, for instance when `SetAllowDrag(true)` is called
// twice. Without the check each press would then be reported twice.
void ListenOnce(CBButtonDrag::OnTouchEvent& event, const Action<const UiPointerEvent&>& listener) {
  if (!event.Contains(listener)) event.Add(listener);
}

}  // namespace

CBBridgeButton::CBBridgeButton(std::string controlName, bool isAuto) : CBEventView(std::move(controlName), isAuto) {}

void CBBridgeButton::AddDownEvent(EventCallBack call) { RegisterEvent(DOWN, std::move(call)); }

void CBBridgeButton::RemoveDownEvent(const EventCallBack& call) { UnRegisterEvent(DOWN, call); }

void CBBridgeButton::AddUpEvent(EventCallBack call) { RegisterEvent(UP, std::move(call)); }

void CBBridgeButton::RemoveUpEvent(const EventCallBack& call) { UnRegisterEvent(UP, call); }

void CBBridgeButton::AddMoveEvent(EventCallBack call) { RegisterEvent(MOVE, std::move(call)); }

void CBBridgeButton::RemoveMoveEvent(const EventCallBack& call) { UnRegisterEvent(MOVE, call); }

void CBBridgeButton::SetEnable(bool enabled) { _isEnable = enabled; }

void CBBridgeButton::SetAllowDrag(bool allow) {
  _isAllowDrag = allow;
  // Before OnReady there is no source button to work on, so the value is only kept until then.
  if (_isInit) ApplyDrag();
}

void CBBridgeButton::SetAllowTouchPass(bool allow) {
  _allowTouchPass = allow;
  if (_isInit) ApplyTouchPass();
}

void CBBridgeButton::OnReady() {
  text = Source()->GetComponentInChildren<engine::Text>(true);
  // The button and its click listener come before ApplyDrag, which may replace that button at once
  // and needs it in `_button` to take its graphic over.
  _button = Source()->GetOrAddComponent<engine::Button>();
  _button->onClick.Add(Bind(this, &CBBridgeButton::OnButtonClick));
  ApplyDrag();
  ApplyTouchPass();
  _isInit = true;
}

void CBBridgeButton::OnDispose() {
  // A button disposed of while it is held down may get no release, so the lock is given back here
  // as well.
  UnlockTouch();
  _button = nullptr;
  text = nullptr;
  ClearAllEvents();
}

void CBBridgeButton::UseButton(Handle<engine::Button> successor) {
  // Kept in the bridge because a later swap may find the old button already gone, or without a
  // graphic of its own.
  if (_button && _button->TargetGraphic()) _castHit = _button->TargetGraphic();
  HandOverButton(_button, successor);
  // Comes after HandOverButton, which passes on even an empty graphic and does nothing at all
  // without an old button. The remembered one overrides both outcomes.
  if (_castHit) successor->SetTargetGraphic(_castHit);
  _button = successor;
  // The click listener was on the old component and went with it, so each successor needs its own.
  _button->onClick.Add(Bind(this, &CBBridgeButton::OnButtonClick));
}

// The button in use stays when it is already of the kind asked for, and a bridge whose button other code has taken
// away, with none of that kind left, stays without one. A drag button that is already in use, as a template may bring
// it, is still given the bridge's listeners: without them `AllowDrag` would read true and report nothing.
void CBBridgeButton::ApplyDrag() {
  // A CBButtonDrag is an `engine::Button` too, so with dragging off the lookup accepts one already
  // in use. That is why clearing the setting leaves the drag button and its listeners in place.
  const Handle<engine::Button> found = _isAllowDrag ? Handle<engine::Button>(Source()->GetComponent<CBButtonDrag>())
                                                    : Source()->GetComponent<engine::Button>();
  if (!found && !_button) return;
  if (found && found == _button) {
    if (_isAllowDrag) ListenToDrag(found.As<CBButtonDrag>());
    return;
  }
  if (!_isAllowDrag) return UseButton(Source()->AddComponent<engine::Button>());
  const Handle<CBButtonDrag> drag = Source()->AddComponent<CBButtonDrag>();
  ListenToDrag(drag);
  // The new component is added before the old one is destroyed, so that both exist while the
  // graphic changes hands.
  UseButton(drag);
}

void CBBridgeButton::ListenToDrag(Handle<CBButtonDrag> drag) {
  ListenOnce(drag->OnDownDelegate, Bind(this, &CBBridgeButton::OnPointerDown));
  ListenOnce(drag->OnUpDelegate, Bind(this, &CBBridgeButton::OnPointerUp));
  ListenOnce(drag->OnDragDelegate, Bind(this, &CBBridgeButton::OnDrag));
}

void CBBridgeButton::ApplyTouchPass() {
  const Handle<BoxCollider> blocker = Source()->GetComponent<BoxCollider>();
  if (_allowTouchPass) return engine::DestroyNow(blocker);
  const Handle<RectTransform> rect = GetRectTransform();
  // The box is measured only when it is added: a rect of 200 by 80 gives a box of 200 by 80 by 1.
  // A collider that is already there keeps its size.
  if (!blocker && _button && rect) Source()->AddComponent<BoxCollider>()->size = Vector3(rect->Size(), 1);
}

void CBBridgeButton::OnButtonClick() {
  // A disabled bridge skips the world announcement along with CLICK. DOWN, UP and MOVE do not look
  // at `_isEnable`.
  if (!Source() || !_isEnable) return;
  WorldEvent::Dispatcher(CBEvent{.Body = FullName(), .objs = {Any(this)}, .ID = CBUIManager::ANY_BUTTON_CLICK});
  DispatchTouch(CLICK, this);
}

void CBBridgeButton::OnPointerDown(const UiPointerEvent& eventData) {
  // The lock is taken before the handlers run, so they already see it held.
  if (const auto manager = CBGameUIManager::Instance()) manager->ObjectLockTouch(this);
  DispatchTouch(DOWN, eventData);
}

void CBBridgeButton::OnPointerUp(const UiPointerEvent& eventData) {
  // The lock goes only after the UP handlers have run, and only if DispatchTouch returns true.
  if (DispatchTouch(UP, eventData)) UnlockTouch();
}

void CBBridgeButton::OnDrag(const UiPointerEvent& eventData) { DispatchTouch(MOVE, eventData); }

void CBBridgeButton::UnlockTouch() {
  if (const auto manager = CBGameUIManager::Instance()) manager->UnObjectLockTouch(this);
}

void CBBridgeButton::OnTouchDown(Handle<GameObject>) {
  if (_button) _button->Select();
}

void CBBridgeButton::OnTouchUp(Handle<GameObject> o) {
  if (!_button) return;
  engine::EventSystem::Current()->SetSelected(o);
  // On a CBButtonDrag this also raises UP through OnUpDelegate, with a default event as the Body.
  _button->OnPointerUp({});
}

void CBBridgeButton::OnTouchStartActive(Handle<GameObject> o) {
  engine::SendEvent(o, &engine::IPointerDownHandler::OnPointerDown, UiPointerEvent());
}

void CBBridgeButton::OnTouchUpActive(Handle<GameObject> o) {
  engine::SendEvent(o, &engine::IPointerUpHandler::OnPointerUp, UiPointerEvent());
}

}  // namespace vorda
