/*
 * Draws a sprite as one rectangle, mirrored in local space and then placed by the object's
 * transform.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/game_object.h"

namespace engine {

void SpriteRenderer::Draw(DrawList& list, const Camera*) {
  if (!sprite || color.a <= 0) return;
  list.AddRect({sprite->texture.Get(), SharedMaterial().Get()}, LocalArea(), sprite->uv, GetTransform()->LocalToWorld(),
               color);
}

Rect SpriteRenderer::Bounds() const {
  Mesh quad;
  quad.AddRect(sprite ? LocalArea() : Rect(), {});
  // Every corner is moved by itself, since on a turned object two opposite corners would not give
  // the full extent.
  for (Vertex& corner : quad.vertices) corner.position = GetTransform()->TransformPoint(corner.position);
  return quad.Bounds();
}

// Needs a sprite, which both callers check first. With `flipX`, edges at -1 and 3 are passed on as
// 1 and -3.
Rect SpriteRenderer::LocalArea() const {
  const Vector2 mirror(flipX ? -1 : 1, flipY ? -1 : 1);
  const Rect bounds = sprite->Bounds();
  return Rect::FromMinMax(bounds.Min() * mirror, bounds.Max() * mirror);
}

}  // namespace engine
