#pragma once

#include "engine/render/texture.h"

namespace engine {

/// A rectangle of a texture, which is often an atlas that it shares with other sprites.
///
/// Its measures are in the pixels of the reference screen, however finely the texture has been rasterised.
class Sprite : public Asset {
 public:
  Sprite() = default;
  /// Shows the whole of a texture that someone else owns.
  explicit Sprite(Handle<Texture> texture);
  /// Shows the whole of a texture of its own.
  explicit Sprite(Bitmap pixels);

  /// Where it lies around its pivot, in world units.
  Rect Bounds() const;

  Handle<Texture> texture;
  /// Its part of the texture, in texture coordinates.
  Rect uv{0, 0, 1, 1};
  Vector2 size{0};
  /// The point that sits at its object's position, as a fraction of the size from the lower-left corner.
  Vector2 pivot{0.5f};
  /// The left, bottom, right and top strips that keep their size when the sprite is sliced.
  Vector4 border{0};
  float pixelsPerUnit = 100;

 private:
  Owned<Texture> ownTexture;
};

}  // namespace engine

namespace vorda {
using engine::Sprite;
}
