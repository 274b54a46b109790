// Components that hand an object's pointer events to code that is no component.
#pragma once

#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/events/event_trigger.h"

namespace engine {
class Camera;
class Text;
}  // namespace engine

namespace vorda {

/// One callback for each of seven events, in place of the trigger's entries for them:
///
///     UIEventListener::Get(portrait)->onClick = Bind(this, &HeroPanel::OnPoke);
class UIEventListener : public engine::EventTrigger {
 public:
  using VoidDelegate = Action<Handle<GameObject>, const UiPointerEvent&>;
  using VoidDelegateBase = Action<Handle<GameObject>>;

  /// The object's listener, which is added if it has none.
  static Handle<UIEventListener> Get(Handle<GameObject> object);

  void OnPointerClick(const UiPointerEvent& event) override;
  void OnPointerDown(const UiPointerEvent& event) override;
  void OnPointerEnter(const UiPointerEvent& event) override;
  void OnPointerExit(const UiPointerEvent& event) override;
  void OnPointerUp(const UiPointerEvent& event) override;
  void OnSelect() override;
  void OnUpdateSelected() override;

  VoidDelegate onClick;
  VoidDelegate onDown;
  VoidDelegate onEnter;
  VoidDelegate onExit;
  VoidDelegate onUp;
  VoidDelegateBase onSelect;
  VoidDelegateBase onUpdateSelect;
};

/// Beside whatever takes the drags, such as a scroll view.
class UIBeginDrag : public Component, public engine::IBeginDragHandler {
 public:
  void OnBeginDrag(const UiPointerEvent& event) override;

  Action<const UiPointerEvent&> onBeginDrag;
};

/// Beside a scroll view, holds the UI manager's touch lock while that is dragged.
class ScrollRectControl : public Component, public engine::IBeginDragHandler, public engine::IEndDragHandler {
 public:
  void OnBeginDrag(const UiPointerEvent& event) override;
  void OnEndDrag(const UiPointerEvent& event) override;

 private:
  void OnDestroy() override;
};

/// Reports clicks on the links of the label on its object, which must be tappable.
class ButtonLink : public Component, public engine::IPointerClickHandler {
 public:
  Handle<engine::Text> Text() const;

  void OnPointerClick(const UiPointerEvent& event) override;

  /// The camera that renders the label; the template sets it.
  Handle<engine::Camera> UICamera;
  /// Is given the index and the id of the link.
  Action<int, const std::string&> onClick;

 private:
  /// Found on first use, and kept.
  mutable Handle<engine::Text> m_Text;
};

}  // namespace vorda
