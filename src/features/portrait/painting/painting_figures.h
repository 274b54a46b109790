// Making the draggable portraits of heroines.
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

}  // namespace UtilGame
}  // namespace vorda
