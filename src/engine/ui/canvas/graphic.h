#pragma once

#include <optional>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class DrawList;

/// What a canvas tells a graphic about where it is being drawn.
struct UNREFLECTED PaintContext {
  /// Of the canvas groups above.
  float alpha = 1;
  /// Screen pixels per canvas unit.
  float pixelDensity = 1;
  /// The world height of the screen's lower edge and of one pixel; 0 where the canvas is not aligned with pixels.
  float screenBottom = 0;
  float pixelHeight = 0;
  /// In the world. Whatever lies outside it will be cut off, and need not be drawn.
  std::optional<Rect> visibleArea;
};

/// The base of what a canvas draws; an object has at most one. Its triangles are kept from frame to frame, and made
/// again only when its content or size changes.
class Graphic : public UiComponent {
 public:
  Color GetColor() const { return color; }
  void SetColor(Color value);
  /// A second factor of the colour, with which a control shows its state.
  Color Tint() const { return tint; }
  void SetTint(Color value);

  /// Empty for the default look.
  Handle<Material> GetMaterial() const { return material; }
  void SetMaterial(Handle<Material> value);
  /// The material in use, first replaced by a private copy unless it is one, so that a change affects nobody else.
  Handle<Material> OwnMaterial();

  /// Cuts the graphic to a rectangle in the space of its root canvas, besides what masks do.
  void SetClipRect(std::optional<Rect> area);
  const std::optional<Rect>& ClipRect() const { return clipRect; }

  /// Empty for plain white.
  virtual Handle<Texture> MainTexture() const;

  UNREFLECTED virtual void Paint(DrawList& list, const PaintContext& context);
  /// Opens a mask of this graphic's shape.
  UNREFLECTED void PushAsMask(DrawList& list, const PaintContext& context);

  /// Whether its rectangle catches pointers.
  bool raycastTarget = true;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  /// Adds the triangles, in the object's own space and in the graphic's colour at full opacity.
  UNREFLECTED virtual void BuildShape(Mesh& mesh, float pixelDensity) = 0;
  /// Whether it is drawn at whole pixel rows, as text must be to stay sharp.
  virtual bool SnapsToPixels() const;
  void MarkShapeDirty();

 private:
  void RefreshShape(const RectTransform& rect, float pixelDensity);
  void Place(const RectTransform& rect, const PaintContext& context);

  SERIALIZED Color color;
  SERIALIZED Handle<Material> material;

  Color tint;
  Owned<Material> ownMaterial;
  std::optional<Rect> clipRect;

  // In the object's space, and what it was built for.
  Mesh shape;
  bool isShapeDirty = true;
  Rect shapeRect;
  float shapeDensity = 0;

  // In the world, and what it was placed with.
  Mesh placed;
  Rect placedBounds;
  std::optional<std::uint32_t> placedVersion;
  Color placedFactor;
};

/// The rectangle of `natural`'s shape at the centre of `area`: the largest inside it, or with `cover` the smallest that
/// covers it, running past two of its edges.
Rect FitShape(const Rect& area, Vector2 natural, bool cover);

}  // namespace engine
