// Making the figures of heroines for screens: portraits and chibis, and where the player is.
#pragma once

#include <string>

#include "engine/object/action.h"
#include "engine/scene/game_object.h"

namespace vorda {

class PaintingDrag;
class SpineAnimationMono;
enum class SceneType;
enum class SkinType;

namespace UtilGame {

/// A portrait object for the skeleton at that path, in the skin asked for when it has it; otherwise its only skin, or
/// "Clothes_A" when it has several. `callback` has it at once. Null without such a skeleton.
Handle<PaintingDrag> CreatePainting(Action<Handle<PaintingDrag>> callback, const std::string& res,
                                    const std::string& skinName);
/// A copy of the chibi template at `path` + "/sd", with its skeleton built when `initSkeleton`; `callback` has it at
/// once. Null without such a template.
Handle<SpineAnimationMono> CreateAnimationMono(const std::string& path, Action<Handle<SpineAnimationMono>> callback,
                                               bool initSkeleton = true);

/// While the main city is the scene.
bool IsMainCity();
/// While the main city shows one of the home base's main views, not a feature of it such as the spa.
bool IsHonjinInside();
/// The spa's series are shown in the spa's portraits, every other in the normal ones.
SceneType ToPaintingType(SkinType skinType);

}  // namespace UtilGame
}  // namespace vorda
