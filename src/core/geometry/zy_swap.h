#pragma once

#include "engine/object/math.h"

/// Between the collision plane and the world, where that plane is the ground: its y is the world's z.
namespace vorda::ZYSwap {

inline Vector3 cast(Vector2 point) { return {point.x, 0, point.y}; }
inline Vector2 cast(Vector3 point) { return {point.x, point.z}; }

}  // namespace vorda::ZYSwap
