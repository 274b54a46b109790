#pragma once

#include "engine/render/texture.h"

namespace engine {

/// A texture that cameras and `Graphics::Blit` draw into. It starts out transparent.
/// As a data asset it has the fields `width` and `height`.
class RenderTexture : public Texture {
 public:
  RenderTexture();
  RenderTexture(int width, int height);

  /// A change of size loses the picture.
  void Resize(int width, int height);

  /// Fetches the picture from the graphics device.
  Bitmap ReadPixels() const override;

  void OnAfterLoad() override;
};

}  // namespace engine
