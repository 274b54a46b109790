/*
 * Answers overlap questions by comparing distances between world points with radii. The angle of
 * the circle's center decides whether a sector is tested as a full circle or by its edges, and the
 * ring test then rules out circles that stay inside the hole.
 */
#include "core/geometry/collision_check.h"

#include <cmath>

#include "core/geometry/zy_swap.h"

namespace vorda::CollisionCheck {
namespace {

bool IsWithin(Vector2 a, Vector2 b, float distance) { return glm::dot(a - b, a - b) <= distance * distance; }

}  // namespace

bool TestCollisionFullyOnSegment(const Circle& circle, Vector2 a, Vector2 b) {
  const Vector2 center = circle.scaleWorldCenter();
  const Vector2 along = b - a;
  const float toB = glm::dot(along, b - center);
  // The two products weight the ends: for a = (0, 0), b = (4, 0) and center (1, 2) they are 12 and
  // 4, giving the foot (1, 0). Equal ends make both zero, which returns before the division.
  const float fromA = glm::dot(along, center - a);
  return toB > 0 && fromA > 0 && TestContain(circle, (a * toB + b * fromA) / glm::dot(along, along));
}

namespace {

bool IsInAngularRange(const Sector& sector, Vector2 worldOffset) {
  // A w of 0 keeps the parent's translation out of the offset.
  const Vector2 local = ZYSwap::cast(Vector3(sector.parent->WorldToLocal() * Vector4(ZYSwap::cast(worldOffset), 0)));
  // Directions of 170 and -170 differ by 340, which `remainder` brings to -20.
  const float turn = std::remainder(sector.degDirection() - glm::degrees(std::atan2(local.y, local.x)), 360.0f);
  return sector.radRadius > std::abs(glm::radians(turn));
}

}  // namespace

bool TestContain(const Circle& circle, Vector2 vertex) {
  return IsWithin(circle.scaleWorldCenter(), vertex, circle.scaleRadius());
}

bool TestCircleCircleCollision(const Circle& c1, const Circle& c2) {
  const Vector2 center = c1.scaleWorldCenter();
  return IsWithin(center, c2.scaleWorldCenter(), c1.scaleRadius() + c2.scaleRadius());
}

bool TestSectorCollistion(const Sector& sector, const Circle& circle) {
  const Vector2 center = circle.scaleWorldCenter();
  const Vector2 apex = sector.scaleWorldCenter();
  if (IsInAngularRange(sector, center - apex)) return TestCircleCircleCollision(sector, circle);

  // From outside the range a circle can only reach the two straight edges.
  const Vector2 a = sector.GetVertexA(Space::World);
  const Vector2 b = sector.GetVertexB(Space::World);
  // The edge test leaves out the ends, so the three corners are tested apart.
  return TestCollisionFullyOnSegment(circle, a, apex) || TestCollisionFullyOnSegment(circle, b, apex) ||
         TestContain(circle, a) || TestContain(circle, b) || TestContain(circle, apex);
}

bool TestRingSectorCollision(const RingSector& ring, const Circle& circle) {
  if (ring.isSimpleCirle()) return TestCircleCircleCollision(ring, circle);
  if (!TestSectorCollistion(ring, circle)) return false;
  if (ring.isSimpleSector()) return true;
  const Vector2 apex = ring.scaleWorldCenter();
  // The circle's farthest point from the apex must reach the inner radius: distance 3 and radius 1
  // reach 4, short of 5.
  return ring.scaleInnerRadius() <= glm::distance(apex, circle.scaleWorldCenter()) + circle.scaleRadius();
}

}  // namespace vorda::CollisionCheck
