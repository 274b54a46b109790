/*
 * Builds indexed triangles out of quads, and measures the result.
 */
#include "engine/render/mesh.h"

namespace engine {

void Mesh::Clear() {
  vertices.clear();
  indices.clear();
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  // Indices count from the start of the whole mesh: a second quad, after 4 vertices, gets 4, 5, 6
  // and 4, 6, 7.
  const auto first = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), {a, b, c, d});
  indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Mesh::AddRect(const Rect& area, const Rect& uv, Color32 color) {
  const auto corner = [&](Vector2 fraction) {
    return Vertex{{area.Min() + area.Size() * fraction, 0}, uv.Min() + uv.Size() * fraction, color};
  };
  // The corners must go round the rectangle, because `AddQuad` splits along the first and third;
  // in zigzag order the triangles would overlap and leave a gap.
  AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
}

Rect Mesh::Bounds() const {
  // Starting from a vertex and not from zero keeps the origin out of the bounds, but needs at
  // least one vertex.
  if (vertices.empty()) return {};
  Vector3 min = vertices.front().position;
  Vector3 max = min;
  for (const Vertex& vertex : vertices) {
    min = glm::min(min, vertex.position);
    max = glm::max(max, vertex.position);
  }
  return Rect::FromMinMax(min, max);
}

}  // namespace engine
