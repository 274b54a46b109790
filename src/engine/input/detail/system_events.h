#pragma once

#include <optional>

#include "engine/input/input.h"

union SDL_Event;

namespace engine {

/// The input that a window's event stands for, if any. `windowSize` is in the units of the system's mouse positions.
UNREFLECTED std::optional<InputEvent> TranslateSystemEvent(const SDL_Event& event, Vector2 windowSize);

}  // namespace engine
