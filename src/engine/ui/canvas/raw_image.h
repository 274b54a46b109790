#pragma once

#include "engine/render/texture.h"
#include "engine/ui/canvas/graphic.h"

namespace engine {

/// Shows any texture, such as a camera's picture or a frame of a movie.
class RawImage : public Graphic {
 public:
  Handle<Texture> MainTexture() const override;
  void SetTexture(Handle<Texture> value);
  /// Shows a texture that lives as long as the image does, or until it adopts another.
  UNREFLECTED void AdoptTexture(Owned<Texture> value);

  /// The part of the texture that is shown.
  Rect UvRect() const { return uvRect; }
  void SetUvRect(Rect value);

  /// Gives the rectangle the size of that part.
  void SetNativeSize();

 private:
  UNREFLECTED void BuildShape(Mesh& mesh, float pixelDensity) override;

  SERIALIZED Handle<Texture> texture;
  SERIALIZED Rect uvRect{0, 0, 1, 1};
  /// Keeps the shown part's shape, but fills the rectangle and overflows it, as a backdrop does.
  SERIALIZED bool cover = false;
  Owned<Texture> ownTexture;
};

}  // namespace engine
