/*
 * Hands its mesh to the draw list along with the object's matrix, so moving the object needs no
 * change to the mesh.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/game_object.h"

namespace engine {

MeshRenderer::MeshRenderer() { mesh.AddRect({-0.5f, -0.5f, 1, 1}, {0, 0, 1, 1}); }

void MeshRenderer::Draw(DrawList& list, const Camera*) {
  list.Add({.material = SharedMaterial().Get()}, mesh, GetTransform()->LocalToWorld());
}

}  // namespace engine
