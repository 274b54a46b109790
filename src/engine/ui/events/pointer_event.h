// What the event system tells components, and the interfaces through which they ask to be told.
#pragma once

#include "engine/object/handle.h"
#include "engine/object/math.h"

namespace engine {

class Camera;
class GameObject;

/// A finger is the primary button.
enum class PointerButton { Primary, Secondary, Middle };

/// The state of one pointer. Positions are screen pixels from the lower left.
struct UiPointerEvent {
  int pointerId = 0;
  PointerButton button = PointerButton::Primary;
  Vector2 position{0};
  /// The movement since this pointer's previous event.
  Vector2 delta{0};
  Vector2 pressPosition{0};
  /// In notches of the wheel; y is positive away from the user.
  Vector2 scrollDelta{0};
  bool isDragging = false;

  /// The topmost object under the pointer, now and when it went down.
  Handle<GameObject> hit;
  Handle<GameObject> pressHit;
  /// The camera that showed `pressHit`.
  Handle<Camera> camera;
};

// An event goes to the nearest object at or above the one hit that has an enabled handler for it, and there to all such
// handlers. Enter and exit go to the object hit and to everything above it.

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(const UiPointerEvent& event) = 0;
};

class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(const UiPointerEvent& event) = 0;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const UiPointerEvent& event) = 0;
};

/// Goes to the object that took the press: on release, or as soon as another object begins to drag.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const UiPointerEvent& event) = 0;
};

/// The pointer went down and came up on the same object, and no other object dragged in between.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const UiPointerEvent& event) = 0;
};

/// All events of a drag go to the nearest object with one of these.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  /// A pointer went down that may come to drag. Answering true starts the drag at its first movement.
  virtual bool OnPotentialDrag(const UiPointerEvent& event) { return false; }
  virtual void OnDrag(const UiPointerEvent& event) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const UiPointerEvent& event) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const UiPointerEvent& event) = 0;
};

class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(const UiPointerEvent& event) = 0;
};

/// Follows the event system's selected object, which is the one that has the keyboard.
class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() {}
  virtual void OnUpdateSelected() {}
  virtual void OnDeselect() {}
};

}  // namespace engine

namespace vorda {
using engine::UiPointerEvent;
}
