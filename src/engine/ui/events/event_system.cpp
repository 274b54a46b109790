/*
 * Follows each finger from frame to frame and sends what it does to the handlers under it. Process
 * runs in the input phase, but only the current system goes on; it hands each touch to Follow,
 * which finds the hit, updates the hover, then presses or moves, and releases last. Press records
 * who is owed the later events in the finger's Pointer, and Move and Release use up those records.
 */
#include "engine/ui/events/event_system.h"

#include <algorithm>

#include "engine/gui/gui_overlay.h"
#include "engine/input/input.h"
#include "engine/object/global.h"
#include "engine/scene/frame.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/events/dispatch.h"
#include "engine/ui/events/graphic_raycaster.h"

namespace engine {
namespace {

// Kept in the order of enabling. The front one is current, so disabling it hands the work to the
// next.
struct Systems {
  std::vector<Handle<EventSystem>> enabled;
};

UiHit TopmostAt(Vector2 screenPoint) {
  const std::vector<UiHit> hits = GraphicRaycaster::RaycastAll(screenPoint);
  return hits.empty() ? UiHit() : hits.front();
}

bool Has(const std::vector<Handle<GameObject>>& objects, Handle<GameObject> object) {
  return std::ranges::find(objects, object) != objects.end();
}

/// Whether a handler of the object wants its drag to start at the first movement.
bool AnnounceDrag(Handle<GameObject> object, const UiPointerEvent& event) {
  bool startsAtOnce = false;
  for (const Handle<IDragHandler> handler : object->GetComponents<IDragHandler>()) {
    // Checked just before its call, since an earlier handler may have disabled this one. Every
    // enabled handler is asked, and one true is enough.
    if (!handler || !handler.As<Component>()->IsActiveAndEnabled()) continue;
    Guarded(object->Name(), [&] { startsAtOnce |= handler->OnPotentialDrag(event); });
  }
  return startsAtOnce;
}

}  // namespace

Handle<EventSystem> EventSystem::Current() {
  const auto& enabled = Global<Systems>().enabled;
  return enabled.empty() ? nullptr : enabled.front();
}

void EventSystem::SetSelected(Handle<GameObject> object) {
  if (selected == object) return;
  // The new selection is stored before OnDeselect runs. If that handler selects yet another
  // object, the check below keeps OnSelect from an object that has already lost the selection.
  SendEvent(std::exchange(selected, object), &ISelectHandler::OnDeselect);
  if (selected == object) SendEvent(object, &ISelectHandler::OnSelect);
}

bool EventSystem::IsPointerOverUi(int fingerId) const {
  const auto touches = Input::Touches();
  const auto pointer = pointers.find(fingerId);
  // Entries outlast their touches, so the finger must also be among this frame's touches;
  // otherwise an old hit would count.
  return std::ranges::find(touches, fingerId, &Touch::fingerId) != touches.end() && pointer != pointers.end() &&
         pointer->second.event.hit.Id() != ObjectId();
}

void EventSystem::OnCreate() { Frame::On(Frame::Phase::Input, Bind(this, &EventSystem::Process)); }

void EventSystem::OnEnable() { Global<Systems>().enabled.push_back(this); }

void EventSystem::OnDisable() {
  // Leaves the list first, so handlers that Release calls no longer find this system as the
  // current one.
  std::erase(Global<Systems>().enabled, this);
  for (auto& [fingerId, pointer] : pointers) Release(pointer, false);
}

void EventSystem::Process() {
  if (Current() != this) return;
  SendEvent(selected, &ISelectHandler::OnUpdateSelected);
  for (const Touch& touch : Input::Touches()) {
    // Asked again for each touch, because a handler of an earlier one may have disabled the
    // system.
    if (IsActiveAndEnabled()) Follow(touch);
  }
  if (Input::WheelDelta() != Vector2(0)) TurnWheel(Input::WheelDelta());
}

void EventSystem::Follow(const Touch& touch) {
  Pointer& pointer = pointers[touch.fingerId];
  UiPointerEvent& event = pointer.event;
  // A finger that the developer's windows take reaches nothing of the game's below them.
  const UiHit hit = GuiOverlay::WantsPointer(touch.position) ? UiHit() : TopmostAt(touch.position);
  event.pointerId = touch.fingerId;
  // The exchange yields the old position while storing the new one: from (100, 50) to (104, 53)
  // the delta is (4, 3).
  event.delta = touch.position - std::exchange(event.position, touch.position);
  event.hit = hit.object;
  // Comes before the press, so an object is entered before it hears OnPointerDown.
  Hover(pointer, hit.object);

  if (touch.phase == TouchPhase::Began) {
    event.camera = hit.camera;
    Press(pointer);
  } else if (event.delta != Vector2(0)) {
    Move(pointer);
  }
  // A last movement has gone to Move by now. A touch that lifts in any phase but Ended is released
  // without a click.
  if (touch.IsLifted()) Release(pointer, touch.phase == TouchPhase::Ended);
}

void EventSystem::TurnWheel(Vector2 notches) {
  const UiHit hit = TopmostAt(Input::PointerPosition());
  const UiPointerEvent event{
      .position = Input::PointerPosition(), .scrollDelta = notches, .hit = hit.object, .camera = hit.camera};
  SendEvent(FindHandler<IScrollHandler>(hit.object), &IScrollHandler::OnScroll, event);
}

void EventSystem::Press(Pointer& pointer) {
  UiPointerEvent& event = pointer.event;
  event.pressPosition = event.position;
  event.pressHit = event.hit;
  // Only drops a selection that lies elsewhere. The pressed object is not selected here.
  if (FindHandler<ISelectHandler>(event.hit) != selected) SetSelected(nullptr);

  const Handle<GameObject> downHandler = FindHandler<IPointerDownHandler>(event.hit);
  pointer.clickable = FindHandler<IPointerClickHandler>(event.hit);
  // An object that takes clicks but has no down handler at or above it still counts as pressed,
  // and so is due OnPointerUp.
  pointer.pressed = downHandler ? downHandler : pointer.clickable;
  pointer.draggable = FindHandler<IDragHandler>(event.hit);
  SendEvent(downHandler, &IPointerDownHandler::OnPointerDown, event);

  const Handle<Canvas> canvas = Canvas::Above(pointer.draggable);
  // The threshold is in canvas units but positions are in pixels: 10 units at a scale of 2 make 20
  // pixels.
  pointer.dragPixels = dragThreshold * (canvas ? canvas->ScaleFactor() : 1);
  if (pointer.draggable && AnnounceDrag(pointer.draggable, event)) pointer.dragPixels = 0;
}

void EventSystem::Move(Pointer& pointer) {
  UiPointerEvent& event = pointer.event;
  if (!pointer.draggable) return;
  if (!event.isDragging) {
    // Measured from the press, not summed over the path, so circling near the start never drags.
    // With a threshold of 0 the first movement passes.
    if (glm::distance(event.position, event.pressPosition) < pointer.dragPixels) return;
    event.isDragging = true;
    SendEvent(pointer.draggable, &IBeginDragHandler::OnBeginDrag, event);
    // Dragging a list by one of its buttons lets go of the button.
    if (pointer.clickable != pointer.draggable) pointer.clickable = nullptr;
    if (pointer.pressed != pointer.draggable) {
      SendEvent(std::exchange(pointer.pressed, nullptr), &IPointerUpHandler::OnPointerUp, event);
    }
  }
  SendEvent(pointer.draggable, &IDragHandler::OnDrag, event);
}

void EventSystem::Release(Pointer& pointer, bool mayClick) {
  UiPointerEvent& event = pointer.event;
  // Each target is cleared before its event is sent. If a handler disables the system, OnDisable
  // calls Release again, and nobody gets the same event twice.
  SendEvent(std::exchange(pointer.pressed, nullptr), &IPointerUpHandler::OnPointerUp, event);

  const Handle<GameObject> clickable = std::exchange(pointer.clickable, nullptr);
  if (mayClick && clickable == FindHandler<IPointerClickHandler>(event.hit)) {
    SendEvent(clickable, &IPointerClickHandler::OnPointerClick, event);
  }
  const Handle<GameObject> draggable = std::exchange(pointer.draggable, nullptr);
  if (event.isDragging) SendEvent(draggable, &IEndDragHandler::OnEndDrag, event);
  event.isDragging = false;
  Hover(pointer, nullptr);
}

// Compares the chains of ancestors before and now. Moving from one button to its sibling exits the
// first and enters the second, while their common parent hears nothing. Exits come before enters,
// each from the innermost object up.
void EventSystem::Hover(Pointer& pointer, Handle<GameObject> object) {
  std::vector<Handle<GameObject>> now;
  for (; object; object = object->Parent()) now.push_back(object);
  const std::vector<Handle<GameObject>> before = std::exchange(pointer.hovered, now);
  for (const Handle<GameObject> left : before) {
    if (!Has(now, left)) SendEvent(left, &IPointerExitHandler::OnPointerExit, pointer.event);
  }
  for (const Handle<GameObject> entered : now) {
    if (!Has(before, entered)) SendEvent(entered, &IPointerEnterHandler::OnPointerEnter, pointer.event);
  }
}

}  // namespace engine
