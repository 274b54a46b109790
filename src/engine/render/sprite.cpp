/*
 * Ties a sprite to a texture and works out its rectangle in world units.
 */
#include "engine/render/sprite.h"

namespace engine {

Sprite::Sprite(Handle<Texture> texture) : texture(texture), size(texture->Size()) {}

Sprite::Sprite(Bitmap pixels) : ownTexture(MakeOwned<Texture>(std::move(pixels))) {
  texture = ownTexture;
  size = texture->Size();
}

Rect Sprite::Bounds() const {
  const Vector2 extent = size / pixelsPerUnit;
  // 200 by 100 pixels at 100 per unit, with a centred pivot, span (-1, -0.5) to (1, 0.5).
  return Rect::FromMinMax(-pivot * extent, (1.0f - pivot) * extent);
}

}  // namespace engine
