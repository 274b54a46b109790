/*
 * Cuts triangle meshes along straight lines, interpolating positions and texture coordinates at
 * the cuts. KeepSector builds on KeepSide, joining wedges of at most a quarter turn.
 */
#include "engine/ui/canvas/detail/mesh_cutting.h"

#include <algorithm>

namespace engine {
namespace {

Vertex Between(Vertex from, const Vertex& to, float t) {
  from.position = Lerp(from.position, to.position, t);
  // The colour stays that of the first vertex, which is why the mesh must be of one colour.
  from.uv = Lerp(from.uv, to.uv, t);
  return from;
}

/// The way in which the hand is moving at that angle.
Vector2 Clockwise(float degrees) { return {std::cos(glm::radians(degrees)), -std::sin(glm::radians(degrees))}; }

}  // namespace

Mesh KeepSide(const Mesh& mesh, Vector2 point, Vector2 normal) {
  const auto depth = [&](const Vertex& vertex) { return glm::dot(Vector2(vertex.position) - point, normal); };
  Mesh kept;
  for (std::size_t triangle = 0; triangle + 2 < mesh.indices.size(); triangle += 3) {
    const std::uint32_t first = kept.vertices.size();
    for (int corner = 0; corner < 3; ++corner) {
      const Vertex& from = mesh.vertices[mesh.indices[triangle + corner]];
      const Vertex& to = mesh.vertices[mesh.indices[triangle + (corner + 1) % 3]];
      if (depth(from) > 0) kept.vertices.push_back(from);
      if ((depth(from) > 0) != (depth(to) > 0)) {
        // Depths of 3 and -1 put the cut at 3 / 4 of the edge. The divisor is not zero, as just
        // one end is above 0.
        kept.vertices.push_back(Between(from, to, depth(from) / (depth(from) - depth(to))));
      }
    }
    // The corners left from one triangle form a convex outline, split here as a fan. A triangle
    // wholly outside leaves no corners and adds nothing.
    for (std::uint32_t last = first + 2; last < kept.vertices.size(); ++last) {
      kept.indices.insert(kept.indices.end(), {first, last - 1, last});
    }
  }
  return kept;
}

Mesh KeepSector(const Mesh& mesh, Vector2 center, float from, float to) {
  // Two straight cuts can keep less than half a turn, so a sector is put together from quarters.
  constexpr float kQuarter = 90;
  Mesh kept;
  for (float start = from; start < to; start += kQuarter) {
    const float end = std::min(start + kQuarter, to);
    // From 0 to 90 degrees the normals point right and up, which leaves the upper right quarter.
    const Mesh wedge = KeepSide(KeepSide(mesh, center, Clockwise(start)), center, -Clockwise(end));
    // Indices are shifted by the old vertex count, so this must precede the insertion below.
    for (const std::uint32_t index : wedge.indices) kept.indices.push_back(index + kept.vertices.size());
    kept.vertices.insert(kept.vertices.end(), wedge.vertices.begin(), wedge.vertices.end());
  }
  return kept;
}

}  // namespace engine
