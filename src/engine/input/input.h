#pragma once

#include <span>
#include <string>
#include <variant>

#include "engine/object/marks.h"
#include "engine/object/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame. The mouse is a finger while its left button is down.
struct Touch {
  /// The lowest number that no other finger had when this one landed.
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vector2 position{0};
  /// Since the previous frame.
  Vector2 deltaPosition{0};
  Vector2 startPosition{0};
  /// When it landed, in real time.
  double startTime = 0;

  bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// A key that types a letter, a digit or a sign has the value of that character in lower case: `Key{'k'}`.
enum class Key {
  None = 0,
  Backspace = '\b',
  Tab = '\t',
  Return = '\r',
  /// Also the back key of a phone.
  Escape = 27,
  Space = ' ',
  Delete = 127,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  PageUp,
  PageDown,
  Shift,
  Control,
  Alt,
  // clang-format off
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  // clang-format on
};

struct PointerEvent {
  enum class Type { Down, Move, Up, Cancel };
  static constexpr int kMouse = -1;

  Type type = Type::Move;
  Vector2 position{0};
  /// The device's own name for the finger.
  std::int64_t pointer = kMouse;
};

/// A key that is held reports going down again and again.
struct KeyEvent {
  Key key = Key::None;
  bool down = true;
};

struct TextEvent {
  std::string text;
};

/// In notches; y is positive away from the player.
struct WheelEvent {
  Vector2 delta{0};
};

using InputEvent = std::variant<PointerEvent, KeyEvent, TextEvent, WheelEvent>;

/// The state of the input devices, which stays the same for a whole frame. Positions are screen points.
namespace Input {

/// Queues an event for the next frame; the window, tests and journeys all come in here. A finger changes its phase once
/// a frame at most, so the rest of a quick tap waits for the frame after.
UNREFLECTED void Post(InputEvent event);
bool HasPendingEvents();
/// The events that this frame took in, in order: for text fields, where keys and text must not overtake each other.
UNREFLECTED std::span<const InputEvent> Events();

/// The fingers on the screen and those lifted in this frame, oldest first.
UNREFLECTED std::span<const Touch> Touches();

/// Where the mouse or finger 0 was last seen.
Vector2 PointerPosition();
/// Whether finger 0 landed in this frame, is on the screen, or was lifted in this frame.
bool PointerDown();
bool PointerHeld();
bool PointerUp();

Vector2 WheelDelta();

/// Whether the key went down in this frame (repeats do not count), or is down.
bool KeyDown(Key key);
bool KeyHeld(Key key);

/// A text field asks for typing while it has the focus, which brings up the keyboard or the input method.
void SetTyping(bool typing);
bool IsTyping();

/// The frame loop's side: takes in the queued events.
namespace detail {
void BeginFrame();
}

}  // namespace Input
}  // namespace engine

namespace vorda {
namespace Input = engine::Input;
}
