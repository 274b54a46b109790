/*
 * Builds an image's triangles as a sliced grid, repeated tiles or one rectangle, then cuts away
 * what the fill amount leaves uncovered. Setters only mark the shape as dirty, and the base class
 * calls BuildShape when it next needs the triangles. An override sprite changes what is drawn, but
 * not the preferred or native size.
 */
#include "engine/ui/canvas/image.h"

#include <algorithm>

#include "engine/render/sprite.h"
#include "engine/ui/canvas/detail/mesh_cutting.h"

namespace engine {
namespace {

void AddSliced(Mesh& mesh, const Sprite& sprite, const Rect& area, Color color) {
  const Vector2 low(sprite.border.x, sprite.border.y);
  const Vector2 high(sprite.border.z, sprite.border.w);
  // One factor for both axes keeps round corners round.
  const Vector2 fit = area.Size() / glm::max(low + high, 0.001f);
  // Borders of 20 and 20 in a width of 30 give 0.75, so each shrinks to 15. A factor above 1 is
  // not used, so borders do not grow.
  const float shrink = std::min({fit.x, fit.y, 1.0f});
  const Vector2 toUv = sprite.uv.Size() / sprite.size;
  const Vector2 cuts[] = {area.Min(), area.Min() + low * shrink, area.Max() - high * shrink, area.Max()};
  // The texture cuts ignore the shrinking, so a smaller corner still shows its whole border.
  const Vector2 uvs[] = {sprite.uv.Min(), sprite.uv.Min() + low * toUv, sprite.uv.Max() - high * toUv, sprite.uv.Max()};

  constexpr std::uint32_t kSide = 4;
  for (std::uint32_t row = 0; row < kSide; ++row) {
    for (std::uint32_t column = 0; column < kSide; ++column) {
      const std::uint32_t corner = mesh.vertices.size();
      mesh.vertices.push_back({{cuts[column].x, cuts[row].y, 0}, {uvs[column].x, uvs[row].y}, color});
      // Each vertex closes the cell towards the previous row and column, so the first of either
      // has none. Cells without width or height, as from a border of 0, are skipped.
      if (row == 0 || column == 0 || cuts[column].x <= cuts[column - 1].x || cuts[row].y <= cuts[row - 1].y) continue;
      const std::uint32_t below = corner - kSide;
      mesh.indices.insert(mesh.indices.end(), {below - 1, corner - 1, corner, corner, below, below - 1});
    }
  }
}

void AddTiled(Mesh& mesh, const Sprite& sprite, const Rect& area, Color color) {
  constexpr float kMostTilesPerSide = 128;
  // Larger tiles on a huge area bound the number of rectangles, and keep the loop's step above
  // zero for a sprite without size.
  const Vector2 tile = glm::max(sprite.size, area.Size() / kMostTilesPerSide);
  for (float y = 0; y < area.height; y += tile.y) {
    for (float x = 0; x < area.width; x += tile.x) {
      const Vector2 size = glm::min(tile, area.Size() - Vector2(x, y));
      // The last tile is cut rather than squeezed: tiles of 50 in a width of 120 leave 20, which
      // shows 0.4 of the texture's width.
      const Rect uv = Rect::FromMinMax(sprite.uv.Min(), sprite.uv.Min() + sprite.uv.Size() * size / tile);
      mesh.AddRect({area.x + x, area.y + y, size.x, size.y}, uv, color);
    }
  }
}

}  // namespace

void Image::SetSprite(Handle<Sprite> value) {
  if (std::exchange(sprite, value) == value) return;
  MarkShapeDirty();
  // PreferredSize follows this sprite, so the layout must be measured again. It ignores the
  // override sprite, whose setter needs no such call.
  Layout::MarkDirty(GetRectTransform());
}

void Image::SetOverrideSprite(Handle<Sprite> value) {
  if (std::exchange(overrideSprite, value) != value) MarkShapeDirty();
}

void Image::SetType(ImageType value) {
  type = value;
  MarkShapeDirty();
}

void Image::SetPreserveAspect(bool preserve) {
  preserveAspect = preserve;
  MarkShapeDirty();
}

void Image::SetFill(FillMethod method, bool reversed) {
  fill = method;
  fillReversed = reversed;
  MarkShapeDirty();
}

void Image::SetFillAmount(float amount) {
  // Progress is often 0 of 0.
  const float clamped = std::isnan(amount) ? 0 : Clamp01(amount);
  if (std::exchange(fillAmount, clamped) != clamped) MarkShapeDirty();
}

void Image::SetNativeSize() {
  if (!sprite) return;
  // The anchors are brought together first, so that the size delta does not add to a stretched
  // width or height.
  GetRectTransform()->SetAnchorMax(GetRectTransform()->AnchorMin());
  GetRectTransform()->SetSizeDelta(sprite->size);
}

float Image::PreferredSize(Axis axis) const { return sprite ? sprite->size[axis] : 0; }

Handle<Texture> Image::MainTexture() const {
  const Sprite* shown = ShownSprite().Get();
  return shown ? shown->texture : nullptr;
}

void Image::BuildShape(Mesh& mesh, float) {
  const Rect area = ShownArea();
  if (area.width <= 0 || area.height <= 0) return;
  // Opacity is left out because Paint multiplies it in later.
  const Color color = GetColor().WithAlpha(1);
  const Sprite* shown = ShownSprite().Get();
  if (shown && type == ImageType::Tiled) {
    AddTiled(mesh, *shown, area, color);
  } else if (shown && type == ImageType::Sliced && shown->border != Vector4(0)) {
    AddSliced(mesh, *shown, area, color);
  } else {
    mesh.AddRect(area, shown ? shown->uv : Rect{0, 0, 1, 1}, color);
  }
  // The fill cuts the finished mesh, so the picture is uncovered in place rather than stretched as
  // the amount changes.
  if (fill != FillMethod::None && fillAmount < 1) mesh = FilledPart(mesh, area);
}

Rect Image::ShownArea() const {
  const Rect rect = GetRectTransform()->GetRect();
  if (!(preserveAspect || cover) || !ShownSprite()) return rect;
  return FitShape(rect, ShownSprite()->size, cover);
}

Mesh Image::FilledPart(const Mesh& whole, const Rect& area) const {
  if (fill == FillMethod::Radial) {
    const float sweep = 360 * fillAmount;
    // An amount of 0.25 sweeps from 0 to 90 degrees, or reversed from -90 to 0. An amount of 0
    // gives an empty sector.
    return KeepSector(whole, area.Center(), fillReversed ? -sweep : 0, fillReversed ? 0 : sweep);
  }
  const Vector2 growth = fill == FillMethod::Horizontal ? Vector2(1, 0) : Vector2(0, 1);
  // Only the coordinate along the growth matters to the cut. At 0.25 of a width of 200, the
  // leftmost 50 are kept, or reversed the rightmost 50.
  return fillReversed ? KeepSide(whole, area.Max() - area.Size() * fillAmount, growth)
                      : KeepSide(whole, area.Min() + area.Size() * fillAmount, -growth);
}

}  // namespace engine
