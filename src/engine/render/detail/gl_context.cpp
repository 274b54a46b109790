#include "engine/render/detail/gl_context.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/io/bytes.h"

namespace engine {
namespace {

void StartVideo(bool wantsDisplay) {
  // A click that brings the window to the front is a tap too, as a finger's on a screen is: by default the system
  // drops it, and the first tap after the player comes back from another window did nothing.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_WasInit(SDL_INIT_VIDEO)) return;
  // An invisible device must not turn an interrupt into a quit event that nobody reads.
  if (!wantsDisplay) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");

  if (!wantsDisplay || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw IoError(SDL_GetError());
  }
}

/// The window's frame, its title bar and borders, is known only once the window is up: where the frame with the
/// window inside does not fit on the display, the window shrinks to make room for it.
void FitFrame(SDL_Window* window) {
  glm::ivec4 border{0};  // top, left, bottom, right
  SDL_Rect room;
  if (SDL_GetWindowBordersSize(window, &border[0], &border[1], &border[2], &border[3]) != 0 ||
      SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &room) != 0) {
    return;
  }
  glm::ivec2 size;
  SDL_GetWindowSize(window, &size.x, &size.y);
  const glm::ivec2 frame{border[1] + border[3], border[0] + border[2]};
  const glm::ivec2 fitted = GlContext::FitWithin(size, glm::ivec2(room.w, room.h) - frame);
  if (fitted == size) return;
  SDL_SetWindowSize(window, fitted.x, fitted.y);
  SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

SDL_Window* OpenWindow(const GlContext::Options& options) {
  StartVideo(options.shown);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (!options.shown) flags |= SDL_WINDOW_HIDDEN;
  if (options.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const glm::ivec2 size = options.fitsDisplay ? GlContext::FitDisplay(options.size) : options.size;
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
  if (!window) throw IoError(SDL_GetError());
  if (options.fitsDisplay && !options.fullScreen) FitFrame(window);
  return window;
}

}  // namespace

GlContext::GlContext(const Options& options)
    : shown(options.shown),
      window(OpenWindow(options), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
  if (!context) throw IoError(SDL_GetError());
  SDL_GL_SetSwapInterval(1);
}

glm::ivec2 GlContext::FitWithin(glm::ivec2 wanted, glm::ivec2 room) {
  const double scale = std::min({1.0, double(room.x) / wanted.x, double(room.y) / wanted.y});
  if (scale >= 1) return wanted;
  return glm::max(glm::ivec2(1), glm::ivec2(std::lround(wanted.x * scale), std::lround(wanted.y * scale)));
}

glm::ivec2 GlContext::FitDisplay(glm::ivec2 wanted) {
  SDL_Rect room;
  if (SDL_GetDisplayUsableBounds(0, &room) != 0 || room.w <= 0 || room.h <= 0) return wanted;
  return FitWithin(wanted, {room.w, room.h});
}

glm::ivec2 GlContext::DrawableSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
  return size;
}

void GlContext::SwapBuffers() { SDL_GL_SwapWindow(window.get()); }

}  // namespace engine
