#pragma once

#include "engine/object/math.h"

namespace vorda::GraphicAlgo {

/// The common part of two rectangles; all zero when they do not overlap, or only touch.
Rect RectIntersect(const Rect& a, const Rect& b);

/// Where the line through `p0` along `ray` meets the plane n·p + d = 0, given as (n, d). Not finite for a parallel ray.
Vector3 RaycastPointToPlane(Vector3 p0, Vector3 ray, Vector4 plane);

/// The same for the parallel plane through the origin.
Vector3 RaycastVectorToPlane(Vector3 p0, Vector3 ray, Vector4 plane);

}  // namespace vorda::GraphicAlgo
