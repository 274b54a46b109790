#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/object/marks.h"
#include "engine/render/screen.h"
#include "engine/render/system_place.h"

namespace engine {

struct WindowOptions {
  std::string title;
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
  bool fullScreen = false;
  /// Whether the size is only the most: a smaller display gets the largest window of that shape that it holds.
  bool fitsDisplay = false;
};

/// The game's window: it shows the screen's picture, gives `Screen` its size and feeds `Input`.
namespace Window {

/// Without a display it draws off screen. Logs one line and returns false when it cannot draw at all.
UNREFLECTED bool Open(const WindowOptions& options);

/// Steps and shows frames in real time, until the player closes the window or the game asks to quit.
UNREFLECTED void Run();
/// Takes in what the system has sent the window since: its own events, and the player's input for the next frame.
/// `Run` does so before each frame.
UNREFLECTED void TakeSystemEvents();

/// None without a window that the player sees on an X11 display.
std::optional<SystemPlace> GetSystemPlace();

/// Raised when the window gains or loses the keyboard.
Signal<bool>& OnFocus();

}  // namespace Window
}  // namespace engine
