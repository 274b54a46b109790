#pragma once

#include <memory>
#include <string>

#include "engine/object/marks.h"
#include "engine/object/math.h"

struct SDL_Window;

namespace engine {

/// An OpenGL ES 3 context, current on the main thread, and the system window that carries it.
class UNREFLECTED GlContext {
 public:
  struct Options {
    /// Whether the player is to see the window. Without a display there is an invisible one all the same.
    bool shown = false;
    bool fullScreen = false;
    std::string title;
    glm::ivec2 size{16};
    /// Whether `size` only gives the most and the shape: a display too small for it gets the largest window of that
    /// shape that it holds.
    bool fitsDisplay = false;
  };

  /// Throws `IoError` when the system cannot give one.
  explicit GlContext(const Options& options);

  /// The largest size of the same shape as `wanted`, and no larger, that fits within `room`.
  static glm::ivec2 FitWithin(glm::ivec2 wanted, glm::ivec2 room);
  /// The same, within the part of the first display that panels and docks leave free; `wanted` without a display.
  /// The system's video must be started.
  static glm::ivec2 FitDisplay(glm::ivec2 wanted);

  bool IsShown() const { return shown; }
  SDL_Window* SystemWindow() const { return window.get(); }
  /// In pixels, of which a dense display has several to each of the window's points.
  glm::ivec2 DrawableSize() const;
  void SwapBuffers();

 private:
  bool shown;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<void, void (*)(void*)> context;
};

}  // namespace engine
