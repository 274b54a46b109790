#pragma once

#include "engine/ui/events/pointer_event.h"
#include "ui/framework/bridges/cb_event_view.h"

namespace engine {
class Button;
class Graphic;
class Text;
}  // namespace engine

namespace vorda {

class CBButtonDrag;

/// A button of a screen. Its object is given a button component if it has none.
///
/// A click is first announced to the world as "ANY_BUTTON_CLICK", with the full name as Body and the bridge in objs.
/// Handlers need not be removed: they go with the bridge.
class CBBridgeButton : public CBEventView {
 public:
  explicit CBBridgeButton(std::string controlName = "", bool isAuto = true);

  /// These come only once `AllowDrag` is set. Their Body is the `UiPointerEvent`.
  void AddDownEvent(EventCallBack call);
  void RemoveDownEvent(const EventCallBack& call);
  void AddUpEvent(EventCallBack call);
  void RemoveUpEvent(const EventCallBack& call);
  void AddMoveEvent(EventCallBack call);
  void RemoveMoveEvent(const EventCallBack& call);

  /// Silences clicks, and nothing else. For the disabled look, use the button's `SetInteractable`.
  void SetEnable(bool enabled);
  Handle<engine::Button> GetButton() const { return _button; }

  /// Setting it replaces the button component with a CBButtonDrag, which clearing it does not undo.
  bool AllowDrag() const { return _isAllowDrag; }
  void SetAllowDrag(bool allow);
  /// Unless it is set, a box collider keeps touches on the button from the world behind it.
  bool AllowTouchPass() const { return _allowTouchPass; }
  void SetAllowTouchPass(bool allow);

  void OnPointerDown(const UiPointerEvent& eventData);
  void OnPointerUp(const UiPointerEvent& eventData);
  void OnDrag(const UiPointerEvent& eventData);

  // For scripts that feed world touches to buttons.

  /// Selects the button.
  void OnTouchDown(Handle<GameObject> o);
  /// Selects `o`, and releases the button.
  void OnTouchUp(Handle<GameObject> o);
  /// These two press and release `o`.
  void OnTouchStartActive(Handle<GameObject> o);
  void OnTouchUpActive(Handle<GameObject> o);

  /// The first label in the button, shown or not.
  Handle<engine::Text> text;

 protected:
  void OnReady() override;
  void OnDispose() override;

 private:
  void OnButtonClick();
  void UseButton(Handle<engine::Button> successor);
  void ApplyDrag();
  void ListenToDrag(Handle<CBButtonDrag> drag);
  void ApplyTouchPass();
  void UnlockTouch();

  // Scripts read these under their names.
  bool _isAllowDrag = false;
  bool _allowTouchPass = false;
  /// The press-state graphic of the last button that was replaced, for its successors.
  Handle<engine::Graphic> _castHit;
  bool _isEnable = true;
  bool _isInit = false;
  /// A plain button or a CBButtonDrag.
  Handle<engine::Button> _button;
};

}  // namespace vorda
