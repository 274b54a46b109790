/*
 * Picks between a shared material and a private copy, which wins for as long as it exists.
 */
#include "engine/render/renderer.h"

namespace engine {

Handle<Material> Renderer::SharedMaterial() const { return ownMaterial ? Handle<Material>(ownMaterial) : material; }

void Renderer::SetSharedMaterial(Handle<Material> value) {
  // Handing the private copy back changes nothing; without this check the reset below would let go
  // of it.
  if (ownMaterial && value == ownMaterial.get()) return;
  material = value;
  ownMaterial.reset();
}

Handle<Material> Renderer::OwnMaterial() {
  if (!ownMaterial) ownMaterial = material ? MakeOwned<Material>(*material) : MakeOwned<Material>();
  return ownMaterial;
}

}  // namespace engine
