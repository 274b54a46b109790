// Putting pictures on the UI by their paths.
#pragma once

#include <string_view>

#include "engine/object/handle.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace vorda::UtilGame {

/// `user` holds the sprite's bundle. Absent, and reported, when there is no such sprite.
Handle<engine::Sprite> LoadAtlasSprite(Handle<engine::Object> user, std::string_view path);

/// The image holds the bundle. An empty path clears the picture; an absent image is ignored.
void ShowImage(Handle<engine::Image> img, std::string_view path);

}  // namespace vorda::UtilGame
