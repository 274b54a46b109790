/*
 * Walks a canvas's objects depth first and appends their graphics to the draw list. The context is
 * copied on the way down, so that alpha and visible area affect only the subtree in which they
 * change. Masks and clips are pushed before the children and popped after them, which keeps the
 * list's stack balanced.
 */
#include "engine/ui/canvas/detail/painter.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/mask.h"

namespace engine {
namespace {

/// A canvas in the world may be seen from any distance; its text is rasterised this finely.
constexpr float kWorldPixelDensity = 2;

}  // namespace

Painter::Painter(DrawList& list, const Canvas& canvas, const Camera* camera)
    : list(list), canvas(canvas), root(*canvas.Root()->GetRectTransform()), camera(camera) {}

void Painter::Paint() {
  PaintContext context;
  // Starts at the parent because PaintObject applies the group on the canvas's own object;
  // starting there would count it twice.
  context.alpha = CanvasGroup::EffectOn(canvas.GetGameObject()->Parent()).alpha;
  context.pixelDensity = kWorldPixelDensity;
  if (canvas.IsPixelAligned()) {
    context.pixelDensity = canvas.ScaleFactor();
    context.screenBottom = root.WorldCorners()[0].y;
    // World units per pixel: a scale of 0.02 at 2 pixels per unit gives 0.01.
    context.pixelHeight = root.WorldScale().y / context.pixelDensity;
  }
  PaintObject(*canvas.GetGameObject(), context);
}

void Painter::PaintObject(GameObject& object, PaintContext context) {
  const auto* rect = RectTransform::Of(&object).Get();
  // An object without a rectangle draws nothing itself, but its children may.
  if (!rect) return PaintChildren(object, context);

  const RectTransform::Roles& roles = rect->GetRoles();
  // Returning here leaves out the whole subtree, not just the canvas.
  if (roles.canvas && !Includes(*roles.canvas)) return;
  if (const CanvasGroup* group = roles.canvasGroup.Get()) {
    context.alpha = Clamp01(group->alpha) * (group->ignoreParentGroups ? 1 : context.alpha);
  }
  if (roles.mask) return PaintMasked(*rect, context);
  if (Graphic* graphic = roles.graphic.Get()) PaintGraphic(*graphic, context);
  PaintChildren(object, context);
}

void Painter::PaintChildren(const GameObject& object, const PaintContext& context) {
  for (const Owned<GameObject>& child : object.Children()) {
    if (child->IsActiveSelf()) PaintObject(*child, context);
  }
}

void Painter::PaintMasked(const RectTransform& rect, PaintContext context) {
  const Mask& mask = *rect.GetRoles().mask;
  Graphic* graphic = rect.GetRoles().graphic.Get();
  // Painted before the mask opens, so it lies under the children and is not cut by its own mask.
  if (graphic && mask.showGraphic) PaintGraphic(*graphic, context);

  if (graphic && mask.shape == MaskShape::Graphic) {
    graphic->PushAsMask(list, context);
    PaintChildren(*rect.GetGameObject(), context);
    return list.PopMask();
  }
  const std::array<Vector3, 4> corners = rect.WorldCorners();
  // Rotation or a negative scale can swap the corners, so the minimum and maximum are sorted out
  // first.
  const Rect area = Rect::FromMinMax(glm::min(corners[0], corners[2]), glm::max(corners[0], corners[2]));
  // Nested masks narrow the area, which only lets graphics skip drawing; the cutting itself is
  // done by PushClip.
  context.visibleArea = context.visibleArea ? context.visibleArea->Intersection(area) : area;
  list.PushClip(corners[0], corners[2]);
  PaintChildren(*rect.GetGameObject(), context);
  list.PopClip();
}

void Painter::PaintGraphic(Graphic& graphic, const PaintContext& context) {
  const std::optional<Rect>& clip = graphic.ClipRect();
  if (!clip) return graphic.Paint(list, context);
  list.PushClip(root.TransformPoint({clip->Min(), 0}), root.TransformPoint({clip->Max(), 0}));
  graphic.Paint(list, context);
  list.PopClip();
}

bool Painter::Includes(const Canvas& other) const {
  // The walk's own canvas is accepted first, as it may itself override sorting. Others that
  // override it are drawn by walks of their own.
  return &other == &canvas || (!other.OverrideSorting() && other.IsShownBy(camera));
}

}  // namespace engine
