/*
 * Runs the game in an SDL window: opens the graphics device, turns system events into signals,
 * screen sizes and input, and paces the frames. `Open` has to succeed before `Run`, since the
 * event handling uses the current device without looking whether there is one. Each turn of the
 * loop waits, takes in events, steps a frame and then passes the game's requests on to the system.
 * The picture is drawn and shown in the render phase, through the callback that `Open` registers.
 */
#include "engine/render/window.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/input/detail/system_events.h"
#include "engine/object/global.h"
#include "engine/object/log.h"
#include "engine/render/detail/gl_device.h"
#include "engine/render/graphics.h"
#include "engine/scene/frame.h"

// Last, since the X11 headers that it brings define plain words as macros.
#include <SDL_syswm.h>

namespace engine::Window {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

const GlContext& Context() { return GlDevice::Current()->Context(); }

void MeasureScreen() {
  float dpi = 0;
  const int display = SDL_GetWindowDisplayIndex(Context().SystemWindow());
  // A display that cannot tell its density leaves the earlier value in place, at first the default
  // of 160.
  if (SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0) Screen::SetDpi(dpi);
  const glm::ivec2 size = Context().DrawableSize();
  Screen::Resize(size.x, size.y);
}

struct State {
  bool isInBackground = false;
  Signal<bool> onFocus;
};

void SetInBackground(bool value) {
  // Raised only on a real change, so a repeated event does not pause or resume the game twice.
  if (std::exchange(Global<State>().isInBackground, value) != value) Frame::OnPause()(value);
}

void Dispatch(const SDL_Event& event) {
  if (event.type == SDL_QUIT) Frame::RequestQuit();
  if (event.type == SDL_WINDOWEVENT) {
    if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) MeasureScreen();
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) OnFocus()(true);
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) OnFocus()(false);
    if (event.window.event == SDL_WINDOWEVENT_MINIMIZED || event.window.event == SDL_WINDOWEVENT_RESTORED) {
      SetInBackground(event.window.event == SDL_WINDOWEVENT_MINIMIZED);
    }
  }

  // SDL gives mouse positions in window points, which differ from the drawable's pixels on a dense
  // display, so the translation is handed the size in points.
  glm::ivec2 sizeInPoints;
  SDL_GetWindowSize(Context().SystemWindow(), &sizeInPoints.x, &sizeInPoints.y);
  if (auto input = TranslateSystemEvent(event, sizeInPoints)) Input::Post(std::move(*input));
}

/// Passes on what the game has asked of the keyboard and the display.
void ApplyRequests() {
  // This runs every frame, so SDL is asked to start or stop only where its state differs from the
  // game's wish.
  if (Input::IsTyping() && !SDL_IsTextInputActive()) SDL_StartTextInput();
  if (!Input::IsTyping() && SDL_IsTextInputActive()) SDL_StopTextInput();
  Screen::KeepsAwake() ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

}  // namespace

Signal<bool>& OnFocus() { return Global<State>().onFocus; }

std::optional<SystemPlace> GetSystemPlace() {
  const GlDevice* device = GlDevice::Current();
  if (!device || !device->Context().IsShown()) return std::nullopt;
  SDL_Window* window = device->Context().SystemWindow();
  SDL_SysWMinfo system;
  // SDL wants the version filled in before the call and fails without it.
  SDL_VERSION(&system.version);
  if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return std::nullopt;
  SystemPlace place{.x11Window = system.info.x11.window};
  SDL_GetWindowPosition(window, &place.x, &place.y);
  SDL_GetWindowSize(window, &place.width, &place.height);
  return place;
}

bool Open(const WindowOptions& options) {
  const GlContext::Options wanted{
      true, options.fullScreen, options.title, {options.width, options.height}, options.fitsDisplay};
  if (!GlDevice::Open(wanted)) return false;
  if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen"))
    Log::Warning("There is no display: drawing off screen");
  MeasureScreen();
  // The device is looked up at each frame instead of being held from here.
  Frame::On(Frame::Phase::Render, [] { GlDevice::Current()->Present(*Graphics::DrawScreen()); });
  return true;
}

void TakeSystemEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) Guarded("Window", [&] { Dispatch(event); });
}

void Run() {
  Clock::time_point lastFrame = Clock::now();
  while (!Frame::IsQuitRequested()) {
    // Counts from the start of the last frame, so its work is part of the wait: at 60 frames a
    // second the next is due 16.7 ms after that start, and a late one does not wait at all.
    std::this_thread::sleep_until(lastFrame + Seconds(1.0 / Screen::TargetFrameRate()));
    TakeSystemEvents();
    const Clock::time_point now = Clock::now();
    // The exchange hands out the previous start as it stores the new one, so the step gets the
    // whole time between them, the wait included.
    Frame::Step(Seconds(now - std::exchange(lastFrame, now)).count());
    // After the step, so that what the game asked for in this frame takes effect before the next
    // wait.
    ApplyRequests();
  }
  Guarded("Quit", Frame::OnQuit());
}

}  // namespace engine::Window
