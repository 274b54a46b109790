/*
 * Intersects rectangles, and rays with planes given as a normal and an offset w.
 */
#include "core/geometry/graphic_algo.h"

namespace vorda::GraphicAlgo {

Rect RectIntersect(const Rect& a, const Rect& b) {
  return a.Overlaps(b) ? Rect::FromMinMax(glm::max(a.Min(), b.Min()), glm::min(a.Max(), b.Max())) : Rect{};
}

Vector3 RaycastPointToPlane(Vector3 p0, Vector3 ray, Vector4 plane) {
  const Vector3 normal(plane);
  // `ray` may have any length but zero, and must not run parallel to the plane.
  return p0 + ray * ((-plane.w - glm::dot(p0, normal)) / glm::dot(ray, normal));
}

Vector3 RaycastVectorToPlane(Vector3 p0, Vector3 ray, Vector4 plane) {
  return RaycastPointToPlane(p0, ray, {Vector3(plane), 0});
}

}  // namespace vorda::GraphicAlgo
