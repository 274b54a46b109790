#include "engine/render/render_texture.h"

#include "engine/render/detail/gl_device.h"

namespace engine {

RenderTexture::RenderTexture() : RenderTexture(1, 1) {}

RenderTexture::RenderTexture(int width, int height) { Resize(width, height); }

void RenderTexture::Resize(int width, int height) {
  width = Clamp(width, 1, Bitmap::kMaxSide * 2);
  height = Clamp(height, 1, Bitmap::kMaxSide * 2);
  if (width != Width() || height != Height()) SetSize(width, height);
}

Bitmap RenderTexture::ReadPixels() const {
  GlDevice* device = GlDevice::Current();
  return device ? device->Read(*this) : Bitmap(Width(), Height());
}

}  // namespace engine
