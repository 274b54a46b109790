/*
 * Queues input events and turns them, once a frame, into state that the rest of the engine can
 * poll. Post only appends to the queue; detail::BeginFrame clears what belonged to the last frame
 * and applies queued events until one has to wait. All the free functions share one global
 * Devices, so their answers change only there, apart from the queue and the typing flag, which
 * take effect at once.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <vector>

#include "engine/object/global.h"
#include "engine/object/time.h"

namespace engine::Input {
namespace {

class Devices {
 public:
  void BeginFrame() {
    ForgetLastFrame();
    // Stops at the first event that must wait, whatever follows it, so order is kept across
    // devices. With Down and Up of one finger queued together, Down is applied now and Up in the
    // next frame, once the phase is no longer Began.
    while (!queue.empty() && !MustWait(queue.front())) {
      std::visit([this](const auto& event) { Apply(event); }, queue.front());
      // Moved out only after Apply has read it.
      events.push_back(std::move(queue.front()));
      queue.pop_front();
    }
  }

  // The result points into `touches`, so it must not be kept across a landing or the start of a
  // frame.
  Touch* FindFinger(int fingerId) {
    const auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
    return found != touches.end() ? &*found : nullptr;
  }

  std::deque<InputEvent> queue;
  std::vector<InputEvent> events;
  std::vector<Touch> touches;
  Vector2 pointerPosition{0};
  Vector2 wheelDelta{0};
  std::set<Key> heldKeys;
  std::set<Key> pressedKeys;
  bool typing = false;

 private:
  void ForgetLastFrame() {
    // Must come before the touches are erased: each entry's finger is looked up and dereferenced,
    // and would be null afterwards.
    std::erase_if(fingerIds, [this](const auto& entry) { return FindFinger(entry.second)->IsLifted(); });
    std::erase_if(touches, [](const Touch& touch) { return touch.IsLifted(); });
    for (Touch& touch : touches) {
      // Also ends Began, which lets events held back by MustWait through.
      touch.phase = TouchPhase::Stationary;
      touch.deltaPosition = {};
    }
    events.clear();
    pressedKeys.clear();
    wheelDelta = {};
  }

  Touch* FindPointer(std::int64_t pointer) {
    const auto found = fingerIds.find(pointer);
    return found != fingerIds.end() ? FindFinger(found->second) : nullptr;
  }

  /// True when applying the event would hide a landing or a lift that nobody has seen yet.
  bool MustWait(const InputEvent& event) {
    const auto* pointerEvent = std::get_if<PointerEvent>(&event);
    const Touch* touch = pointerEvent ? FindPointer(pointerEvent->pointer) : nullptr;
    // A finger that has merely moved can still be lifted in the same frame. A new Down under a
    // lifted finger's name waits until the old touch is gone.
    return touch && (touch->phase == TouchPhase::Began || touch->IsLifted());
  }

  // Without a touch, only Down creates one; a Move or Up is then ignored, except that a hovering
  // mouse still updates the pointer position.
  void Apply(const PointerEvent& event) {
    Touch* touch = FindPointer(event.pointer);
    if (touch) {
      Follow(*touch, event);
    } else if (event.type == PointerEvent::Type::Down) {
      touch = &Land(event);
    }
    if (event.pointer == PointerEvent::kMouse || (touch && touch->fingerId == 0)) pointerPosition = event.position;
  }

  // With fingers 0 and 2 present, the next gets 1. A finger lifted in this frame still occupies
  // its number.
  Touch& Land(const PointerEvent& event) {
    int fingerId = 0;
    while (FindFinger(fingerId)) ++fingerId;
    fingerIds[event.pointer] = fingerId;
    return touches.emplace_back(Touch{.fingerId = fingerId,
                                      .position = event.position,
                                      .startPosition = event.position,
                                      .startTime = Time::RealNow()});
  }

  static void Follow(Touch& touch, const PointerEvent& event) {
    if (event.position != touch.position) touch.phase = TouchPhase::Moved;
    // Set after Moved, so that a lift at a new position counts as a lift.
    if (event.type == PointerEvent::Type::Up) touch.phase = TouchPhase::Ended;
    if (event.type == PointerEvent::Type::Cancel) touch.phase = TouchPhase::Canceled;
    // Summed, as several moves may fall in one frame: from 10 to 14 to 19 gives 9. It needs the
    // old position, so it precedes the assignment.
    touch.deltaPosition += event.position - touch.position;
    touch.position = event.position;
  }

  void Apply(const KeyEvent& event) {
    if (!event.down) {
      heldKeys.erase(event.key);
    } else if (heldKeys.insert(event.key).second) {
      // Reached only when the key was not yet held, which filters out repeats. A release leaves
      // this set alone, so a key struck and released within one frame still answers KeyDown,
      // though not KeyHeld.
      pressedKeys.insert(event.key);
    }
  }

  void Apply(const WheelEvent& event) { wheelDelta += event.delta; }
  void Apply(const TextEvent&) {}

  /// By the device's name for the finger.
  std::map<std::int64_t, int> fingerIds;
};

// Null while no finger has number 0. If finger 0 lifts while finger 1 stays, the pointer functions
// report nothing until a new finger takes 0.
const Touch* FirstFinger() { return Global<Devices>().FindFinger(0); }

}  // namespace

void Post(InputEvent event) { Global<Devices>().queue.push_back(std::move(event)); }
bool HasPendingEvents() { return !Global<Devices>().queue.empty(); }
// This view and the one from Touches are valid only until the next BeginFrame, which changes the
// vectors behind them.
std::span<const InputEvent> Events() { return Global<Devices>().events; }
std::span<const Touch> Touches() { return Global<Devices>().touches; }

Vector2 PointerPosition() { return Global<Devices>().pointerPosition; }
bool PointerDown() { return FirstFinger() && FirstFinger()->phase == TouchPhase::Began; }
bool PointerHeld() { return FirstFinger() && !FirstFinger()->IsLifted(); }
bool PointerUp() { return FirstFinger() && FirstFinger()->IsLifted(); }

Vector2 WheelDelta() { return Global<Devices>().wheelDelta; }

bool KeyDown(Key key) { return Global<Devices>().pressedKeys.contains(key); }
bool KeyHeld(Key key) { return Global<Devices>().heldKeys.contains(key); }

void SetTyping(bool typing) { Global<Devices>().typing = typing; }
bool IsTyping() { return Global<Devices>().typing; }

void detail::BeginFrame() { Global<Devices>().BeginFrame(); }

}  // namespace engine::Input
