/*
 * Turns one SDL event into at most one engine input event. Mouse and finger events reach the same
 * PointerEvent by different routes: mouse positions are first divided by the window size, finger
 * positions are already fractions, and ToScreenPoint then flips and scales both. Keys go through
 * FromKey. Nothing is stored between calls.
 */
#include "engine/input/detail/system_events.h"

#include <SDL_events.h>

#include "engine/render/screen.h"

namespace engine {
namespace {

using Type = PointerEvent::Type;

// Searched last, for codes that neither of the ranges in FromKey covers. Left and right modifiers
// share one Key.
constexpr std::pair<SDL_Keycode, Key> kNamedKeys[] = {
    {SDLK_AC_BACK, Key::Escape}, {SDLK_KP_ENTER, Key::Return},   {SDLK_LEFT, Key::Left},    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},         {SDLK_HOME, Key::Home},    {SDLK_END, Key::End},
    {SDLK_PAGEUP, Key::PageUp},  {SDLK_PAGEDOWN, Key::PageDown}, {SDLK_LSHIFT, Key::Shift}, {SDLK_RSHIFT, Key::Shift},
    {SDLK_LCTRL, Key::Control},  {SDLK_RCTRL, Key::Control},     {SDLK_LALT, Key::Alt},     {SDLK_RALT, Key::Alt},
};

std::optional<InputEvent> FromKey(const SDL_KeyboardEvent& event) {
  const SDL_Keycode code = event.keysym.sym;
  const bool down = event.type == SDL_KEYDOWN;
  // SDL gives character keys their character code, as Key does, so K arrives as 107 and becomes
  // Key{'k'}. Zero, SDL's unknown key, is kept out.
  if (code > 0 && code <= SDLK_DELETE) return KeyEvent{Key{code}, down};
  // Relies on F1 to F12 being consecutive in both enumerations: SDLK_F5 lies 4 above SDLK_F1 and
  // so gives Key::F5.
  if (code >= SDLK_F1 && code <= SDLK_F12) return KeyEvent{Key{static_cast<int>(Key::F1) + code - SDLK_F1}, down};
  for (const auto& [namedCode, key] : kNamedKeys) {
    if (namedCode == code) return KeyEvent{key, down};
  }
  return std::nullopt;
}

/// From fractions of the window, counted from its top-left corner.
Vector2 ToScreenPoint(Vector2 fraction) { return Vector2(fraction.x, 1 - fraction.y) * Screen::Size(); }

// The system makes up mouse events for a finger; those are left out, or every tap would come twice.
std::optional<InputEvent> FromMouse(Type type, Uint32 device, Vector2 fraction) {
  if (device == SDL_TOUCH_MOUSEID) return std::nullopt;
  // The pointer keeps its default, kMouse, so every mouse acts as one finger.
  return PointerEvent{type, ToScreenPoint(fraction)};
}

std::optional<InputEvent> FromButton(Type type, const SDL_MouseButtonEvent& event, Vector2 windowSize) {
  if (event.button != SDL_BUTTON_LEFT) return std::nullopt;
  // At (200, 150) in an 800 by 600 window the fraction is (0.25, 0.25), which ToScreenPoint turns
  // into (0.25, 0.75) of the screen. Neither side of windowSize may be zero.
  return FromMouse(type, event.which, Vector2(event.x, event.y) / windowSize);
}

std::optional<InputEvent> FromFinger(Type type, const SDL_TouchFingerEvent& event) {
  // The reverse of the check in FromMouse: a finger made up from the mouse would repeat its click.
  if (event.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
  return PointerEvent{type, ToScreenPoint({event.x, event.y}), event.fingerId};
}

}  // namespace

std::optional<InputEvent> TranslateSystemEvent(const SDL_Event& event, Vector2 windowSize) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: return FromButton(Type::Down, event.button, windowSize);
    case SDL_MOUSEBUTTONUP: return FromButton(Type::Up, event.button, windowSize);
    case SDL_MOUSEMOTION:
      return FromMouse(Type::Move, event.motion.which, Vector2(event.motion.x, event.motion.y) / windowSize);
    case SDL_MOUSEWHEEL: return WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_FINGERDOWN: return FromFinger(Type::Down, event.tfinger);
    case SDL_FINGERUP: return FromFinger(Type::Up, event.tfinger);
    case SDL_FINGERMOTION: return FromFinger(Type::Move, event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return FromKey(event.key);
    // The text is copied into a string, so the result does not depend on the SDL event's lifetime.
    case SDL_TEXTINPUT: return TextEvent{event.text.text};
    default: return std::nullopt;
  }
}

}  // namespace engine
