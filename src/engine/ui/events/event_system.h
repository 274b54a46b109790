#pragma once

#include <map>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/events/pointer_event.h"

namespace engine {

struct Touch;

/// Turns fingers and the wheel into events for the UI objects under them, at the start of each frame. A scene with UI
/// needs one; disabling it ends all presses without a click.
class EventSystem : public Component {
 public:
  /// The one that was enabled first, which is the only one that works.
  static Handle<EventSystem> Current();

  /// The control that was last pressed, unless something else has been pressed since.
  Handle<GameObject> Selected() const { return selected; }
  void SetSelected(Handle<GameObject> object);

  /// Whether the finger was over a UI object in this frame.
  bool IsPointerOverUi(int fingerId = 0) const;

  /// How many canvas units a pointer must move before it drags.
  float dragThreshold = 10;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct UNREFLECTED Pointer {
    UiPointerEvent event;
    /// The object under it and everything above that.
    std::vector<Handle<GameObject>> hovered;
    /// Who is owed the release, the click and the drag.
    Handle<GameObject> pressed;
    Handle<GameObject> clickable;
    Handle<GameObject> draggable;
    float dragPixels = 0;
  };

  void Process();
  UNREFLECTED void Follow(const Touch& touch);
  void TurnWheel(Vector2 notches);
  UNREFLECTED void Press(Pointer& pointer);
  UNREFLECTED static void Move(Pointer& pointer);
  UNREFLECTED static void Release(Pointer& pointer, bool mayClick);
  UNREFLECTED static void Hover(Pointer& pointer, Handle<GameObject> object);

  /// By finger. An entry outlasts its touch, so that the next one's first event has a movement.
  UNREFLECTED std::map<int, Pointer> pointers;
  Handle<GameObject> selected;
};

}  // namespace engine
