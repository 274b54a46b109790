// Making the draggable portraits of heroines, and where the player is.
#pragma once

#include <string>

#include "engine/object/action.h"
#include "engine/scene/game_object.h"

namespace vorda {

class PaintingDrag;

namespace UtilGame {

/// A portrait object for the skeleton at that path, in the skin asked for when it has it; otherwise its only skin, or
/// "Clothes_A" when it has several. `callback` has it at once. Null without such a skeleton.
Handle<PaintingDrag> CreatePainting(Action<Handle<PaintingDrag>> callback, const std::string& res,
                                    const std::string& skinName);

/// While the main city is the scene.
bool IsMainCity();
/// While the main city shows one of the home base's main views, not a feature of it such as the spa.
bool IsHonjinInside();

}  // namespace UtilGame
}  // namespace vorda
