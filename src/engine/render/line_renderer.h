#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

/// Draws a ribbon through a list of points, facing the camera. The texture is stretched along it once.
class LineRenderer : public Renderer {
 public:
  UNREFLECTED void Draw(DrawList& list, const Camera* camera) override;

  std::vector<Vector3> positions;
  /// Whether the positions are in the world or in the object's space. The widths are in world units either way.
  bool useWorldSpace = true;
  /// Joins the last point to the first.
  bool loop = false;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor;
  Color endColor;

 private:
  /// Fills `path` with the world positions, leaving out any that repeats its neighbour.
  void TracePath();
  /// From the path's point to one edge of a ribbon of width 1.
  Vector3 EdgeOffset(std::size_t index, Vector3 viewDirection) const;

  std::vector<Vector3> path;
  Mesh ribbon;
};

}  // namespace engine
