#pragma once

#include "engine/object/marks.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace engine {
class Camera;
class RawImage;
}  // namespace engine

namespace vorda {
namespace UtilNorra {

/// What the camera sees now, drawn at that size.
Owned<Sprite> CaptureCamera(Handle<engine::Camera> camera, int width, int height);
/// A part of the screen, counted from its lower-left corner. It is also saved as "Screenshot.png" in the cache folder.
Owned<engine::Texture> CaptureScreenshot2(Rect rect);
/// A sprite of the whole texture; none for an absent one.
Owned<Sprite> CreateSprite(Handle<engine::Texture> texture);

}  // namespace UtilNorra

namespace ExtentionNorra {

/// Freezes an image that shows a render texture: it gets a copy of the picture as it is now.
NOT_FOR_SCRIPTS void _CaptureTexture(Handle<engine::RawImage> rawImage);

}  // namespace ExtentionNorra
}  // namespace vorda
