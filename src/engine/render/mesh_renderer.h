#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

/// Draws a mesh with its material's main texture.
class MeshRenderer : public Renderer {
 public:
  MeshRenderer();

  UNREFLECTED void Draw(DrawList& list, const Camera* camera) override;

  /// In the object's space. At first it is a square of side 1 around the origin, which shows the whole texture.
  Mesh mesh;
};

}  // namespace engine
