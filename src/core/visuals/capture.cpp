#include "core/visuals/capture.h"

#include "engine/io/file.h"
#include "engine/io/folders.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/ui/canvas/raw_image.h"

namespace vorda {

using engine::Bitmap;
using engine::Texture;

namespace UtilNorra {

// The camera keeps the target that it had rather than none: a camera that draws into a picture would otherwise draw
// over the screen from then on.
Owned<Sprite> CaptureCamera(Handle<Camera> camera, int width, int height) {
  return MakeOwned<Sprite>(engine::Graphics::CaptureCamera(*camera, width, height));
}

Owned<Texture> CaptureScreenshot2(Rect rect) {
  const Bitmap screen = engine::Graphics::CaptureScreen();
  Bitmap part(static_cast<int>(rect.width), static_cast<int>(rect.height), Color::kBlack);
  const int top = screen.Height() - static_cast<int>(rect.y) - part.Height();
  part.Paste(screen, -static_cast<int>(rect.x), -top);
  for (int y = 0; y < part.Height(); ++y) {
    for (engine::Color32& pixel : part.Row(y)) pixel.a = 255;
  }
  engine::File::WriteAllBytes(engine::Folders::Cache() + "/Screenshot.png", part.EncodePng());
  return MakeOwned<Texture>(std::move(part));
}

Owned<Sprite> CreateSprite(Handle<Texture> texture) { return texture ? MakeOwned<Sprite>(texture) : nullptr; }

}  // namespace UtilNorra

// Our renderer keeps no active target that later reads or draws would go to, so the pixels are read from the render
// texture itself, and nothing is left set afterwards.
void ExtentionNorra::_CaptureTexture(Handle<engine::RawImage> rawImage) {
  const auto live = rawImage ? rawImage->MainTexture().As<engine::RenderTexture>() : nullptr;
  if (live) rawImage->AdoptTexture(MakeOwned<Texture>(live->ReadPixels()));
}

}  // namespace vorda
