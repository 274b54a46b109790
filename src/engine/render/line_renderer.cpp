/*
 * Rebuilds a ribbon that faces the camera on every draw. `TracePath` must run first, since
 * `EdgeOffset` and `Draw` both read the `path` that it fills; `Draw` then turns each segment into
 * one quad.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

/// How many times its width a ribbon may jut out at a sharp corner.
constexpr float kMitreLimit = 3;

// Too short a vector gives zero instead of a division by almost nothing, as for a segment that
// points straight along the view.
Vector3 UnitOrZero(Vector3 vector) {
  const float length = glm::length(vector);
  return length > 1e-6f ? vector / length : Vector3(0);
}

}  // namespace

void LineRenderer::Draw(DrawList& list, const Camera* camera) {
  TracePath();
  if (path.size() < 2) return;

  const Vector3 viewDirection = camera->GetTransform()->Rotation() * Vector3(0, 0, 1);
  // A loop has one more segment, back to the start. With 4 points its last step is 4, which wraps
  // to point 0 while `along` is 1, so the texture, width and colour still run to their end values.
  const std::size_t segments = loop ? path.size() : path.size() - 1;
  const auto edge = [&](std::size_t step, float side) {
    const std::size_t index = step % path.size();
    const float along = static_cast<float>(step) / segments;
    const Vector3 offset = EdgeOffset(index, viewDirection) * Lerp(startWidth, endWidth, along);
    return Vertex{path[index] + offset * side, {along, 0.5f + side / 2}, Lerp(startColor, endColor, along)};
  };

  ribbon.Clear();
  for (std::size_t i = 0; i < segments; ++i) ribbon.AddQuad(edge(i, -1), edge(i, 1), edge(i + 1, 1), edge(i + 1, -1));
  list.Add({.material = SharedMaterial().Get()}, ribbon);
}

void LineRenderer::TracePath() {
  path.clear();
  for (const Vector3 position : positions) {
    const Vector3 point = useWorldSpace ? position : GetTransform()->TransformPoint(position);
    // A repeated point would make a segment without a direction.
    if (path.empty() || point != path.back()) path.push_back(point);
  }
}

Vector3 LineRenderer::EdgeOffset(std::size_t index, Vector3 viewDirection) const {
  const std::size_t count = path.size();
  const auto normalAfter = [&](std::size_t from) {
    return UnitOrZero(glm::cross(viewDirection, path[(from + 1) % count] - path[from]));
  };
  // The end points of an open line touch one segment, whose normal then serves for both sides.
  const Vector3 before = normalAfter(loop || index > 0 ? (index + count - 1) % count : 0);
  const Vector3 after = loop || index + 1 < count ? normalAfter(index) : before;

  const Vector3 mitre = UnitOrZero(before + after);
  // Dividing by the cosine of half the turn keeps the ribbon's width through a corner: a right
  // angle gives 0.5 / 0.707, about 0.707. The lower bound of 1/3 caps the offset at 1.5, and
  // avoids dividing by zero when the line doubles back.
  return mitre * 0.5f / glm::max(glm::dot(mitre, after), 1 / kMitreLimit);
}

}  // namespace engine
