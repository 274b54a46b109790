// The favor displays that the game's scripts draw.
#pragma once

#include "engine/scene/game_object.h"

namespace engine {
class Image;
}

namespace vorda::FavorScripts {

/// "util.showFavorLev": the stage badge of a favor level on the image.
void ShowFavorLev(int favorLevel, Handle<engine::Image> badge);
/// "util.showFavorInfo": the favor texts of a heroine on a favor block.
void ShowFavorInfo(Handle<GameObject> block, int heroID);
/// "util.getFavorStep": the favor stage that a level belongs to.
int GetFavorStep(int favorLevel);

}  // namespace vorda::FavorScripts
