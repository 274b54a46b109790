/*
 * Passes pointer events on to callback fields, and ties a touch lock to scrolling: taken when a
 * drag begins, given back when it ends. Link clicks are first resolved from a screen position to
 * an index and id.
 */
#include "ui/widgets/pointer/listeners.h"

#include "engine/ui/text/text.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {

Handle<UIEventListener> UIEventListener::Get(Handle<GameObject> object) {
  return object->GetOrAddComponent<UIEventListener>();
}

void UIEventListener::OnPointerClick(const UiPointerEvent& event) { onClick(GetGameObject(), event); }

void UIEventListener::OnPointerDown(const UiPointerEvent& event) { onDown(GetGameObject(), event); }

void UIEventListener::OnPointerEnter(const UiPointerEvent& event) { onEnter(GetGameObject(), event); }

void UIEventListener::OnPointerExit(const UiPointerEvent& event) { onExit(GetGameObject(), event); }

void UIEventListener::OnPointerUp(const UiPointerEvent& event) { onUp(GetGameObject(), event); }

void UIEventListener::OnSelect() { onSelect(GetGameObject()); }

void UIEventListener::OnUpdateSelected() { onUpdateSelect(GetGameObject()); }

void UIBeginDrag::OnBeginDrag(const UiPointerEvent& event) { onBeginDrag(event); }

void ScrollRectControl::OnBeginDrag(const UiPointerEvent&) {
  CBGameUIManager::Instance()->ObjectLockTouch(GetGameObject());
}

void ScrollRectControl::OnEndDrag(const UiPointerEvent&) {
  const Handle<CBGameUIManager> manager = CBGameUIManager::Instance();
  // The lock is given back only while this object still holds it.
  if (manager->IsObjectLockTouch(GetGameObject())) manager->UnObjectLockTouch(GetGameObject());
}

void ScrollRectControl::OnDestroy() {
  // Covers an object destroyed in mid-drag, which may get no end of drag. The manager can be gone
  // by then, hence the check.
  if (const auto manager = CBGameUIManager::Instance()) manager->UnObjectLockTouch(GetGameObject());
}

Handle<engine::Text> ButtonLink::Text() const {
  // A null result is looked up again at the next call, so a label added later is still found.
  if (!m_Text) m_Text = GetComponent<engine::Text>();
  return m_Text;
}

void ButtonLink::OnPointerClick(const UiPointerEvent& event) {
  if (event.button != engine::PointerButton::Primary || !Text()) return;
  // A negative index means that the click hit no link.
  const int index = Text()->LinkAt(event.position, UICamera);
  // A copy, as the listener may change the text.
  if (index >= 0) onClick(index, std::string(Text()->LinkId(index)));
}

}  // namespace vorda
