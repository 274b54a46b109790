/*
 * Keeps the size of a drawable texture within limits, and leaves its pixels to the graphics
 * device.
 */
#include "engine/render/render_texture.h"

#include "engine/render/detail/gl_device.h"

namespace engine {

RenderTexture::RenderTexture() : RenderTexture(1, 1) {}

RenderTexture::RenderTexture(int width, int height) { Resize(width, height); }

void RenderTexture::Resize(int width, int height) {
  constexpr int kMaxSide = 8192;
  // Clamped before the comparison, so that asking a 1 by 1 texture for 0 by 0 changes nothing and
  // keeps the picture.
  width = Clamp(width, 1, kMaxSide);
  height = Clamp(height, 1, kMaxSide);
  if (width != Width() || height != Height()) SetSize(width, height);
}

// Loaded sides may lie outside the limits; this brings them back.
void RenderTexture::OnAfterLoad() { Resize(Width(), Height()); }

Bitmap RenderTexture::ReadPixels() const {
  GlDevice* device = GlDevice::Current();
  return device ? device->Read(*this) : Bitmap(Width(), Height());
}

}  // namespace engine
