// The ground mesh along a height curve, tile by tile, neighbours sharing their corners.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/object/handle.h"
#include "engine/object/math.h"

namespace engine {
class GameObject;
class Material;
struct Mesh;
}  // namespace engine

namespace vorda {

class MapHeightCurver;

class TiledMesh {
 public:
  /// Corners of a tile, as bits.
  static constexpr int kLowerLeft = 1, kLowerRight = 2, kUpperRight = 4, kUpperLeft = 8;

  /// A child "TiledMesh" of `parent`, half the ground's depth towards the camera, with the mesh on it.
  static void CreateTileMesh(Handle<engine::GameObject> parent, const MapHeightCurver& mhc,
                             Handle<engine::Material> material, float tileLength, float tileWidth, int gridLength,
                             int gridWidth, int xTiling);
  void CreateMeshFromHeightMap(Handle<engine::GameObject> object, const MapHeightCurver& mhc,
                               Handle<engine::Material> material, float tileLength, float tileWidth, int gridLength,
                               int gridWidth, int xTiling);

  /// The corners it added, as bits.
  int AddVertices(float tileLength, float tileWidth, int x, int y, float hStart, float hEnd);
  void AddTriangles(int x, int y, bool reverse);
  void AddNormals(int flags);
  void AddUvs(int flags, int x, int y, float sx, float sy);

  /// Of the mesh built last.
  const std::vector<Vector3>& Vertices() const { return vertices; }
  const std::vector<Vector3>& Normals() const { return normals; }
  const std::vector<Vector2>& Uvs() const { return uvs; }
  const std::vector<std::uint32_t>& Triangles() const { return triangles; }

 private:
  struct CornerHash {
    std::size_t operator()(const glm::ivec2& v) const { return std::hash<int>()(v.x) * 31 + std::hash<int>()(v.y); }
  };

  std::unordered_map<glm::ivec2, int, CornerHash> tileAnchors;
  int vertexCount = 0;
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector2> uvs;
  std::vector<std::uint32_t> triangles;
};

}  // namespace vorda
