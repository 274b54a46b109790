// The short effects of the favor screens.
#pragma once

#include <string>

#include "engine/object/action.h"
#include "engine/scene/game_object.h"

namespace vorda::PortraitEffects {

/// Plays the effect under `container`, drawn above the canvas around it. With a positive `life` it goes after that many
/// seconds, and `done` runs then; without one it stays until stopped. Absent, with `done` at once, when there is no
/// such effect.
Handle<GameObject> Play(const std::string& path, float life, Handle<Transform> container, Action<> done = {});
/// Ends an effect that plays, and forgets it.
void Stop(Handle<GameObject>& effect);
/// Puts the object and everything below it on the effect layer, which the UI camera draws over the panels.
void ToEffectLayer(Handle<GameObject> object);

}  // namespace vorda::PortraitEffects
