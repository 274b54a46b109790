// The short effects of the favor screens.
#pragma once

#include <memory>
#include <string>

#include "engine/object/action.h"
#include "engine/scene/game_object.h"

namespace vorda {
class CBEffectInstance;
}  // namespace vorda

namespace vorda::PortraitEffects {

using Playing = std::shared_ptr<CBEffectInstance>;

/// Plays the effect from the effect pool under `container`, drawn above the canvas around it. With a positive `life`
/// it goes after that many seconds (back to the pool, or destroyed with `destroyAtEnd`), and `done` runs then; without
/// one it stays until stopped. Absent, with `done` at once, when there is no such effect.
Playing Play(const std::string& path, float life, Handle<Transform> container, Action<> done = {},
             bool destroyAtEnd = false);
/// The object of an effect that plays; absent for none.
Handle<GameObject> ObjectOf(const Playing& effect);
/// Ends an effect that plays through the pool, and forgets it.
void Stop(Playing& effect);
/// Forgets what was to run at the effect's end; the effect plays on.
void Forget(Playing& effect);
/// Puts the effect and everything below it on the effect layer, which the UI camera draws over the panels.
void ToEffectLayer(const Playing& effect);
void ToEffectLayer(Handle<GameObject> object);

}  // namespace vorda::PortraitEffects
