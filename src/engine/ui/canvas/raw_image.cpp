#include "engine/ui/canvas/raw_image.h"

#include "engine/render/texture.h"

namespace engine {

Handle<Texture> RawImage::MainTexture() const { return texture; }

void RawImage::SetTexture(Handle<Texture> value) { texture = value; }

void RawImage::AdoptTexture(Owned<Texture> value) {
  ownTexture = std::move(value);
  SetTexture(ownTexture);
}

void RawImage::SetUvRect(Rect value) {
  uvRect = value;
  MarkShapeDirty();
}

void RawImage::SetNativeSize() {
  if (!texture) return;
  GetRectTransform()->SetAnchorMax(GetRectTransform()->AnchorMin());
  GetRectTransform()->SetSizeDelta(texture->Size() * uvRect.Size());
}

void RawImage::BuildShape(Mesh& mesh, float) {
  mesh.AddRect(GetRectTransform()->GetRect(), uvRect, GetColor().WithAlpha(1));
}

}  // namespace engine
