/*
 * Builds the ground as a grid of tiles whose heights come from a `MapHeightCurver`. For each tile
 * the builder first adds the corners that no earlier tile made, then the triangles, normals and
 * texture coordinates, and at the end it copies the result into the renderer's mesh. Vertices,
 * normals and coordinates share one index, which holds only while they are added for the same
 * corners in the same order.
 */
#include "home/scene/tiled_mesh.h"

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "home/scene/map_parallax.h"

namespace vorda {

void TiledMesh::CreateTileMesh(Handle<engine::GameObject> parent, const MapHeightCurver& mhc,
                               Handle<engine::Material> material, float tileLength, float tileWidth, int gridLength,
                               int gridWidth, int xTiling) {
  const Handle<engine::GameObject> object = engine::GameObject::Create("TiledMesh", parent->GetTransform());
  // Rows run from 0 upwards in z, so this centres them: a ground 10 wide lies from -5 to 5.
  object->GetTransform()->SetLocalPosition({0, 0, -mhc.groundWidth / 2});
  object->GetTransform()->SetLocalRotation(Quaternion(1, 0, 0, 0));
  object->GetTransform()->SetLocalScale(Vector3(1));
  // A fresh builder for each mesh, since corners and vertex numbers left from another grid would
  // be reused.
  TiledMesh().CreateMeshFromHeightMap(object, mhc, material, tileLength, tileWidth, gridLength, gridWidth, xTiling);
}

void TiledMesh::CreateMeshFromHeightMap(Handle<engine::GameObject> object, const MapHeightCurver& mhc,
                                        Handle<engine::Material> material, float tileLength, float tileWidth,
                                        int gridLength, int gridWidth, int xTiling) {
  const Handle<engine::MeshRenderer> renderer = object->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(material);
  const float sx = 1.0f / static_cast<float>(xTiling);
  const float sy = 1.0f / static_cast<float>(gridWidth);
  for (int i = 0; i < gridLength; ++i) {
    for (int j = 0; j < gridWidth; ++j) {
      const float hStart = mhc.GetYOffset(static_cast<float>(i) * tileLength + mhc._Root.x);
      // The same expression as the next column's `hStart`, so neighbouring columns meet at one
      // height.
      const float hEnd = mhc.GetYOffset(static_cast<float>(i + 1) * tileLength + mhc._Root.x);
      // Has to come first: `AddTriangles` looks all four corners up and throws if one is missing,
      // and the returned bits tell the later steps which corners are new.
      const int added = AddVertices(tileLength, tileWidth, i, j, hStart, hEnd);
      AddTriangles(i, j, (i + j) % 2 == 1);
      AddNormals(added);
      AddUvs(added, i % xTiling, j, sx, sy);
    }
  }
  // The engine draws without light, so the normals stay with the builder.
  engine::Mesh& mesh = renderer->mesh;
  mesh.vertices.clear();
  for (std::size_t v = 0; v < vertices.size(); ++v) mesh.vertices.push_back({.position = vertices[v], .uv = uvs[v]});
  mesh.indices = triangles;
}

// Returns the bits of the corners added. In a grid of two rows, tile (0, 0) adds four, (0, 1) the
// upper two, (1, 0) the right two and (1, 1) only the upper right. 150 columns thus need 151 * 3 =
// 453 vertices.
int TiledMesh::AddVertices(float tileLength, float tileWidth, int x, int y, float hStart, float hEnd) {
  const float left = static_cast<float>(x) * tileLength;
  const float near = static_cast<float>(y) * tileWidth;
  const struct {
    glm::ivec2 grid;
    Vector3 position;
    int bit;
  } corners[] = {
      {{x, y}, {left, hStart, near}, kLowerLeft},
      {{x + 1, y}, {left + tileLength, hEnd, near}, kLowerRight},
      {{x + 1, y + 1}, {left + tileLength, hEnd, near + tileWidth}, kUpperRight},
      {{x, y + 1}, {left, hStart, near + tileWidth}, kUpperLeft},
  };
  int added = 0;
  for (const auto& corner : corners) {
    if (tileAnchors.contains(corner.grid)) continue;
    // The number must equal the corner's index in `vertices`, so both grow together.
    tileAnchors[corner.grid] = vertexCount++;
    vertices.push_back(corner.position);
    added |= corner.bit;
  }
  return added;
}

void TiledMesh::AddTriangles(int x, int y, bool reverse) {
  const auto at = [&](int gx, int gy) { return static_cast<std::uint32_t>(tileAnchors.at({gx, gy})); };
  const std::uint32_t a = at(x, y), b = at(x + 1, y), c = at(x + 1, y + 1), d = at(x, y + 1);
  // This order splits the tile along a-c, the other along b-d. Both wind the same way, so
  // alternating them turns the diagonal without flipping a face.
  const std::uint32_t order[] = {c, b, a, a, d, c};
  const std::uint32_t reversed[] = {d, c, b, b, a, d};
  for (const std::uint32_t index : reverse ? reversed : order) triangles.push_back(index);
}

void TiledMesh::AddNormals(int flags) {
  // Goes through the bits in the order of `corners` in `AddVertices`; another order would give
  // vertices the values of their neighbours.
  for (const int bit : {kLowerLeft, kLowerRight, kUpperRight, kUpperLeft}) {
    if (flags & bit) normals.push_back({0, 1, 0});
  }
}

// With `xTiling` 40 and two rows, tile (3, 1) spans u from 0.075 to 0.1 and v from 0.5 to 1.
void TiledMesh::AddUvs(int flags, int x, int y, float sx, float sy) {
  const auto fx = static_cast<float>(x);
  const auto fy = static_cast<float>(y);
  if (flags & kLowerLeft) uvs.push_back({fx * sx, fy * sy});
  if (flags & kLowerRight) uvs.push_back({(fx + 1) * sx, fy * sy});
  if (flags & kUpperRight) uvs.push_back({(fx + 1) * sx, (fy + 1) * sy});
  if (flags & kUpperLeft) uvs.push_back({fx * sx, (fy + 1) * sy});
}

}  // namespace vorda
