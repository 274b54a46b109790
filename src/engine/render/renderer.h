#pragma once

#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace engine {

/// The base of the components that draw with a material: sprites, meshes, lines, skeletons and particles.
class Renderer : public Drawable {
 public:
  /// The material in use, which others may use too. Empty for the default look.
  Handle<Material> SharedMaterial() const;
  void SetSharedMaterial(Handle<Material> value);

  /// The material in use, first replaced by a private copy unless it is one, so that a change affects nobody else.
  Handle<Material> OwnMaterial();

 private:
  SERIALIZED Handle<Material> material;
  Owned<Material> ownMaterial;
};

}  // namespace engine
