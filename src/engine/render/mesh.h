#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/bitmap.h"

namespace engine {

struct Vertex {
  Vector3 position{0};
  Vector2 uv{0};
  Color32 color;
};

/// Triangles, three indices to each. Both of their sides are drawn.
struct Mesh {
  /// Keeps the memory, for a mesh that is rebuilt every frame.
  void Clear();
  bool Empty() const { return indices.empty(); }

  /// The corners go round the quadrilateral, in either direction.
  void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
  /// A rectangle in the plane z = 0.
  void AddRect(const Rect& area, const Rect& uv, Color32 color = {});

  /// The smallest rectangle that holds the x and y of every vertex.
  Rect Bounds() const;

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
};

}  // namespace engine
