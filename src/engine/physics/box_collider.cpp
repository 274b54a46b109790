/*
 * Finds the nearest box that a ray enters by testing the enabled colliders one after another.
 * Colliders join a shared list when enabled and leave it when disabled; each test happens in the
 * box's own rotated frame.
 */
#include "engine/physics/box_collider.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/object/global.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

struct Colliders {
  std::vector<Handle<BoxCollider>> enabled;
};

/// The slab test, for an upright box around the origin.
std::optional<float> EnterBox(const Ray& ray, Vector3 halfSize) {
  float enter = -std::numeric_limits<float>::infinity();
  float leave = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to this pair of faces would divide by 0; it either misses or is not limited
    // by them.
    if (ray.direction[axis] == 0) {
      if (glm::abs(ray.origin[axis]) > halfSize[axis]) return std::nullopt;
      continue;
    }
    const float toLow = (-halfSize[axis] - ray.origin[axis]) / ray.direction[axis];
    const float toHigh = (halfSize[axis] - ray.origin[axis]) / ray.direction[axis];
    enter = std::max(enter, std::min(toLow, toHigh));
    leave = std::min(leave, std::max(toLow, toHigh));
  }
  // From z = -5 along +z, a box of half size 1 gives enter 4 and leave 6, so the result is 4. A
  // ray starting inside has a negative enter and misses.
  return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

}  // namespace

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
  // The box takes the scale, not the ray: objects of the interface often have a z scale of 0.
  const Transform& transform = *GetTransform();
  const Quaternion toLocal = glm::inverse(transform.Rotation());
  const Ray local{toLocal * (ray.origin - transform.TransformPoint(center)), toLocal * ray.direction};
  // Rotating and moving keep lengths, so the distance also holds for the original ray. A mirrored
  // object's negative scale would otherwise make half sizes negative.
  return EnterBox(local, glm::abs(size * transform.WorldScale()) * 0.5f);
}

void BoxCollider::OnEnable() { Global<Colliders>().enabled.push_back(this); }

void BoxCollider::OnDisable() { std::erase(Global<Colliders>().enabled, this); }

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
  std::optional<RaycastHit> nearest;
  for (const Handle<BoxCollider> collider : Global<Colliders>().enabled) {
    if (!layers.Has(collider->GetGameObject()->Layer())) continue;
    const std::optional<float> distance = collider->Intersect(ray);
    if (!distance || *distance > maxDistance || (nearest && *distance >= nearest->distance)) continue;
    nearest = RaycastHit{collider, ray.PointAt(*distance), *distance};
  }
  return nearest;
}

}  // namespace engine
