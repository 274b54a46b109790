/*
 * Keeps the screen's measures and the game's display wishes in one global state, which plain
 * functions read and write. Only a real change of size raises a signal; the other setters store
 * their value silently.
 */
#include "engine/render/screen.h"

#include "engine/object/global.h"

namespace engine::Screen {
namespace {

struct State {
  glm::ivec2 size{kDefaultWidth, kDefaultHeight};
  Vector4 safeInsets{0};
  float dpi = 160;
  int targetFrameRate = 60;
  bool keepsAwake = false;
  Signal<> resized;
};

}  // namespace

int Width() { return Global<State>().size.x; }
int Height() { return Global<State>().size.y; }
Vector2 Size() { return Global<State>().size; }

void Resize(int width, int height) {
  State& state = Global<State>();
  // At least one pixel each way: 0 by 600 is kept as 1 by 600.
  const glm::ivec2 size = glm::max(glm::ivec2(width, height), 1);
  // The size is stored before the signal, so listeners that ask for it get the new one.
  if (std::exchange(state.size, size) != size) state.resized();
}

Signal<>& Resized() { return Global<State>().resized; }

Rect SafeArea() {
  const Vector4 insets = Global<State>().safeInsets;
  // On 1000 by 500 pixels, insets of 40, 0, 40 and 20 leave (40, 0) to (960, 480).
  return Rect::FromMinMax({insets.x, insets.y}, Size() - Vector2(insets.z, insets.w));
}

void SetSafeInsets(Vector4 insets) { Global<State>().safeInsets = insets; }

float Dpi() { return Global<State>().dpi; }
void SetDpi(float dpi) { Global<State>().dpi = dpi; }

int TargetFrameRate() { return Global<State>().targetFrameRate; }
// At least 1, since the frame loop divides by it.
void SetTargetFrameRate(int framesPerSecond) { Global<State>().targetFrameRate = glm::max(framesPerSecond, 1); }

bool KeepsAwake() { return Global<State>().keepsAwake; }
void SetKeepsAwake(bool keep) { Global<State>().keepsAwake = keep; }

}  // namespace engine::Screen
