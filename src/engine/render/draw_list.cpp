/*
 * Gathers meshes into one shared geometry, placed in the world, and cuts it into batches of equal
 * state. The adding methods append vertices and let `Commit` extend the last batch or open
 * another, with the clip and mask depth that `StateFor` reads from the two stacks. Each push needs
 * its pop, and the batches must be drawn in order, because masks are raised and lowered between
 * them.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

namespace engine {
namespace {

void Place(std::span<Vertex> vertices, const Matrix4& toWorld) {
  for (Vertex& vertex : vertices) vertex.position = toWorld * Vector4(vertex.position, 1);
}

}  // namespace

void DrawList::Clear() {
  geometry.Clear();
  batches.clear();
  clips.clear();
  masks.clear();
  drawer = nullptr;
}

void DrawList::Add(const Brush& brush, const Mesh& mesh) {
  const std::uint32_t firstIndex = geometry.indices.size();
  Append(mesh);
  Commit(StateFor(brush, Purpose::Paint), firstIndex);
}

void DrawList::Add(const Brush& brush, const Mesh& mesh, const Matrix4& toWorld, Color tint) {
  Add(brush, mesh);
  const std::span<Vertex> added = std::span(geometry.vertices).last(mesh.vertices.size());
  Place(added, toWorld);
  if (tint == Color::kWhite) return;
  const Color32 factor = tint;
  for (Vertex& vertex : added) vertex.color = vertex.color * factor;
}

void DrawList::AddRect(const Brush& brush, const Rect& area, const Rect& uv, const Matrix4& toWorld, Color color) {
  const std::uint32_t firstIndex = geometry.indices.size();
  geometry.AddRect(area, uv, color);
  // Relies on `Mesh::AddRect` adding exactly four vertices.
  Place(std::span(geometry.vertices).last(4), toWorld);
  Commit(StateFor(brush, Purpose::Paint), firstIndex);
}

void DrawList::PushClip(Vector3 corner, Vector3 oppositeCorner) {
  Vector2 min = glm::min(corner, oppositeCorner);
  Vector2 max = glm::max(corner, oppositeCorner);
  if (!clips.empty()) {
    min = glm::max(min, Vector2(clips.back().min));
    // Where the two do not overlap, the clip becomes empty and not inverted: x from 12 to 15
    // within 0 to 10 gives 12 to 12.
    max = glm::max(min, glm::min(max, Vector2(clips.back().max)));
  }
  clips.push_back({{min, corner.z}, {max, corner.z}});
}

void DrawList::PopClip() { clips.pop_back(); }

void DrawList::PushMask(const Brush& brush, const Mesh& shape, const Matrix4& toWorld) {
  // The state is taken before the mask is pushed: the first mask raises pixels from 0 to 1, and
  // what is painted inside it has depth 1.
  const Batch raise{StateFor(brush, Purpose::RaiseMask), static_cast<std::uint32_t>(geometry.indices.size()),
                    static_cast<std::uint32_t>(shape.indices.size()), drawer};
  Place(Append(shape), toWorld);
  batches.push_back(raise);
  masks.push_back(raise);
}

void DrawList::PopMask() {
  // Reuses the geometry and clip of the raising batch, so that it undoes the same pixels, whatever
  // clip is open now.
  Batch lower = masks.back();
  lower.state.purpose = Purpose::LowerMask;
  lower.state.maskDepth = masks.size();
  batches.push_back(lower);
  masks.pop_back();
}

DrawList::State DrawList::StateFor(const Brush& brush, Purpose purpose) const {
  return {brush, clips.empty() ? std::nullopt : std::optional(clips.back()), purpose, static_cast<int>(masks.size())};
}

std::span<Vertex> DrawList::Append(const Mesh& mesh) {
  const std::uint32_t firstVertex = geometry.vertices.size();
  geometry.vertices.insert(geometry.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
  geometry.indices.insert(geometry.indices.end(), mesh.indices.begin(), mesh.indices.end());
  // Indices 0, 1, 2 added after four vertices become 4, 5, 6.
  for (std::uint32_t& index : std::span(geometry.indices).last(mesh.indices.size())) index += firstVertex;
  return std::span(geometry.vertices).subspan(firstVertex);
}

void DrawList::Commit(const State& state, std::uint32_t firstIndex) {
  const std::uint32_t count = geometry.indices.size() - firstIndex;
  if (count == 0) return;
  // Joining needs the last batch to end at `firstIndex`. Mask batches, which may not, differ in
  // purpose and are never joined.
  if (batches.empty() || batches.back().state != state) batches.push_back({state, firstIndex, 0, drawer});
  batches.back().indexCount += count;
}

}  // namespace engine
