// Portraits on the UI: a heroine's large figure placed by the top of her head.
#pragma once

#include <string>

#include "engine/scene/game_object.h"

namespace engine {
class SkeletonAnimation;
class SkeletonGraphic;
}  // namespace engine

namespace vorda {
enum class SceneType;
enum class SkinType;
}  // namespace vorda

namespace vorda::UtilGame {

/// A new UI figure of the skeleton at `spineRes`, in the skin when it has one (else its first), starting `aniName`
/// when it has that animation. `callback` gets it, set up.
void CreatePaintingSkeletonData(Action<Handle<engine::SkeletonGraphic>> callback, const std::string& spineRes,
                                const std::string& skinName, const std::string& aniName);
/// The same in the world; `callback` runs before the skeleton is set up.
void CreateSkeletonAnimation(Action<Handle<engine::SkeletonAnimation>> callback, const std::string& spineRes,
                             const std::string& skinName, const std::string& aniName);

/// Replaces what `Content` holds with the portrait of the painting, at `_Scale`, its "headtop" bone at the fraction
/// `_sr` of the content's height from the bottom. Absent when `Content` is no rectangle or the painting has no row.
Handle<GameObject> SetCharater(Handle<Transform> Content, int paintingID, float _Scale, float _sr = 1,
                               const std::string& aniname = "", SceneType st = SceneType{1},
                               Action<Handle<engine::SkeletonGraphic>> callback = nullptr,
                               const std::string& skinName = "");

/// The spa's series are shown in the spa's portraits, every other in the normal ones.
SceneType ToPaintingType(SkinType skinType);
/// The type of the first of the heroine's skins whose series shows the painting in that scene; `Normal` when none does.
SkinType ToSkinType(int paintingID, SceneType sceneType);

}  // namespace vorda::UtilGame
