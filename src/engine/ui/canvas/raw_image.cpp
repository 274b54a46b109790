/*
 * Draws one textured rectangle; changes of the shown part, and of the texture when it covers, mark
 * the shape dirty for BuildShape.
 */
#include "engine/ui/canvas/raw_image.h"

#include "engine/render/texture.h"

namespace engine {

Handle<Texture> RawImage::MainTexture() const { return texture; }

void RawImage::SetTexture(Handle<Texture> value) {
  texture = value;
  // A covering image takes its shape from the texture.
  if (cover) MarkShapeDirty();
}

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
  // Bringing the anchors together stops the rectangle from stretching, so the size delta is its
  // whole size: half the width of a 512 by 256 texture gives 256 by 256.
  GetRectTransform()->SetAnchorMax(GetRectTransform()->AnchorMin());
  GetRectTransform()->SetSizeDelta(texture->Size() * uvRect.Size());
}

void RawImage::BuildShape(Mesh& mesh, float) {
  const Rect rect = GetRectTransform()->GetRect();
  const Rect area = cover && texture ? FitShape(rect, texture->Size() * uvRect.Size(), true) : rect;
  mesh.AddRect(area, uvRect, GetColor().WithAlpha(1));
}

}  // namespace engine
