// Needs nothing but the standard library, so that a native view built apart from the engine can take it.
#pragma once

#include <cstdint>

namespace engine::Window {

/// Where the inside of a window on an X11 display stands, for a native view laid over it: the system's id of the
/// window, and its place and size in the desktop's pixels, from the desktop's top left.
struct SystemPlace {
  std::uint64_t x11Window = 0;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const SystemPlace&) const = default;
};

}  // namespace engine::Window
