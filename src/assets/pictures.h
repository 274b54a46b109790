// Putting pictures on the UI by their paths.
#pragma once

#include <string_view>

#include "engine/object/handle.h"

namespace engine {
class Image;
class Material;
class Sprite;
}  // namespace engine

namespace vorda::UtilGame {

/// `user` holds the sprite's bundle. Absent, and reported, when there is no such sprite.
Handle<engine::Sprite> LoadAtlasSprite(Handle<engine::Object> user, std::string_view path);

/// A picture of a story or the gallery, held the same way.
Handle<engine::Sprite> LoadCG(Handle<engine::Object> user, std::string_view path);
Handle<engine::Material> LoadMaterial(Handle<engine::Object> user, std::string_view path);

/// The image holds the bundle. An empty path clears the picture, leaving a blank sprite; an absent image is ignored.
void ShowImage(Handle<engine::Image> img, std::string_view path);
/// The same for a story picture, whose path is always looked up.
void ShowImageCG(Handle<engine::Image> img, std::string_view cgpath);

}  // namespace vorda::UtilGame
