#pragma once

#include <optional>

#include "engine/physics/ray.h"
#include "engine/scene/component.h"
#include "engine/scene/layer_mask.h"

namespace engine {

/// A box that rays can hit. It moves, turns and scales with its object, and may be flat.
class BoxCollider : public Component {
 public:
  /// How far along the ray it is entered. A ray that starts inside does not hit.
  std::optional<float> Intersect(const Ray& ray) const;

  Vector3 center{0};
  Vector3 size{1};

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

struct RaycastHit {
  Handle<BoxCollider> collider;
  Vector3 point{0};
  float distance = 0;
};

namespace Physics {

/// The nearest hit on an enabled collider whose object is on one of the layers.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers = {});

}  // namespace Physics
}  // namespace engine

namespace vorda {
using engine::BoxCollider;
}
