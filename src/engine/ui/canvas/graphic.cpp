/*
 * Keeps a graphic's triangles in two stages: a shape in its own space, and a placed copy in the
 * world with tint and opacity applied. Paint refreshes the shape first, then the copy, and submits
 * the copy unless it is transparent or out of view. Moving or fading a graphic therefore redoes
 * only the second stage. Masks use the shape directly with the object's matrix.
 */
#include "engine/ui/canvas/graphic.h"

#include "engine/object/serializer.h"
#include "engine/render/draw_list.h"

namespace engine {

void Graphic::SetColor(Color value) {
  // Fading alone, which is common, leaves the shape as it is.
  if (std::exchange(color, value).WithAlpha(1) != value.WithAlpha(1)) MarkShapeDirty();
}

void Graphic::SetTint(Color value) { tint = value; }

void Graphic::SetMaterial(Handle<Material> value) { material = value; }

Handle<Material> Graphic::OwnMaterial() {
  // After SetMaterial has put in another material the two differ, so a new copy is made and
  // replaces the old one.
  if (!ownMaterial || material != ownMaterial.get()) {
    ownMaterial = material ? CopyAsset(material) : MakeOwned<Material>();
    material = ownMaterial;
  }
  return material;
}

void Graphic::SetClipRect(std::optional<Rect> area) { clipRect = area; }

Handle<Texture> Graphic::MainTexture() const { return nullptr; }

void Graphic::Paint(DrawList& list, const PaintContext& context) {
  // The shape already holds the colour's red, green and blue, so only its alpha joins the tint
  // here. Alphas of 0.5, 0.5 and 1 give 0.25.
  const Color factor = tint.WithAlpha(tint.a * color.a * context.alpha);
  if (factor.a <= 0) return;

  const RectTransform& rect = static_cast<const RectTransform&>(*GetTransform());
  // This must come before the version check, as a rebuilt shape resets placedVersion and so forces
  // a new placement.
  RefreshShape(rect, context.pixelDensity);
  if (placedVersion != rect.WorldVersion() || placedFactor != factor) {
    placedFactor = factor;
    Place(rect, context);
  }
  if (context.visibleArea && !context.visibleArea->Overlaps(placedBounds)) return;
  list.Add({MainTexture().Get(), material.Get()}, placed);
}

void Graphic::PushAsMask(DrawList& list, const PaintContext& context) {
  RefreshShape(*GetRectTransform(), context.pixelDensity);
  list.PushMask({MainTexture().Get()}, shape, GetTransform()->LocalToWorld());
}

void Graphic::OnEnable() { GetRectTransform()->GetRoles().graphic = this; }

void Graphic::OnDisable() {
  Handle<Graphic>& role = GetRectTransform()->GetRoles().graphic;
  // Another graphic may have taken the role since, and its entry must stay.
  if (role == this) role = nullptr;
}

bool Graphic::SnapsToPixels() const { return false; }

void Graphic::MarkShapeDirty() { isShapeDirty = true; }

void Graphic::RefreshShape(const RectTransform& rect, float pixelDensity) {
  if (!isShapeDirty && shapeRect == rect.GetRect() && shapeDensity == pixelDensity) return;
  shapeRect = rect.GetRect();
  shapeDensity = pixelDensity;
  shape.Clear();
  BuildShape(shape, pixelDensity);
  isShapeDirty = false;
  placedVersion.reset();
}

void Graphic::Place(const RectTransform& rect, const PaintContext& context) {
  Matrix4 toWorld = rect.LocalToWorld();
  if (context.pixelHeight > 0 && SnapsToPixels()) {
    float& y = toWorld[3].y;
    // Rounds the origin to whole pixel rows counted from the screen's lower edge. With the edge at
    // -5 and pixels 0.01 high, -4.987 is 1.3 rows up and becomes -4.99.
    y = context.screenBottom + std::round((y - context.screenBottom) / context.pixelHeight) * context.pixelHeight;
  }

  const Color32 factor = placedFactor;
  // Starting again from the untouched shape keeps matrices and factors from piling up over
  // successive placements.
  placed = shape;
  for (Vertex& vertex : placed.vertices) {
    vertex.position = toWorld * Vector4(vertex.position, 1);
    vertex.color = vertex.color * factor;
  }
  placedBounds = placed.Bounds();
  placedVersion = rect.WorldVersion();
}

Rect FitShape(const Rect& area, Vector2 natural, bool cover) {
  natural = glm::max(natural, 1.0f);
  const Vector2 ratio = area.Size() / natural;
  // An area of 200 by 100 and a natural size of 50 by 50 have ratios 4 and 2: fitted inside it is
  // 100 by 100, covering it is 200 by 200.
  const Vector2 half = natural * (cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y)) / 2.0f;
  return Rect::FromMinMax(area.Center() - half, area.Center() + half);
}

}  // namespace engine
