/*
 * Turns circles, sectors and ring sectors into points in the parent's plane or in the world.
 * Centres and radii are multiplied by `scaleSize` first; `VertexAt` then places a point by angle
 * and distance, and `Outline` strings such points together for full circles and arcs alike. World
 * vertices go through `ScaledPointToWorldSpace`, which briefly changes a transform of the scene,
 * so even these const queries write to shared state.
 */
#include "core/geometry/shapes.h"

#include <cmath>

#include "core/geometry/zy_swap.h"

namespace vorda {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

Vector2 UnitVector(float angle) { return {std::cos(angle), std::sin(angle)}; }

}  // namespace

Vector2 Shape2D::PointToWorldSpace(Vector2 point) const {
  return ZYSwap::cast(parent->TransformPoint(ZYSwap::cast(point)));
}

Vector2 Shape2D::ScaledPointToWorldSpace(Vector2 point) const {
  const Handle<engine::Transform> scaleCarrier = parent->Parent();
  if (!scaleCarrier || engine::Approximately(scaleSize, 1)) return PointToWorldSpace(point);
  // The point carries the scale already, so a scaled carrier would apply it twice: a radius of 0.3
  // at scale 2 arrives as 0.6 and would come out as 1.2.
  scaleCarrier->SetLocalScale(Vector3(1));
  const Vector2 world = PointToWorldSpace(point);
  scaleCarrier->SetLocalScale(Vector3(scaleSize));
  return world;
}

float Circle::scaleRadius() const { return radius * scaleSize; }

Vector2 Circle::scaleLocalCenter() const { return localCenter * scaleSize; }

Vector2 Circle::worldCenter() const { return PointToWorldSpace(localCenter); }

Vector2 Circle::scaleWorldCenter() const { return ScaledPointToWorldSpace(scaleLocalCenter()); }

// `Sector` inherits this unchanged, so called on a sector it still gives the whole circle.
std::vector<Vector2> Circle::GetVertices(Space space) const {
  return Outline(0, 2 * kPi, Granularity, scaleRadius(), space);
}

// `distance` must be scaled by the caller; only the centre is scaled here.
Vector2 Circle::VertexAt(float angle, float distance, Space space) const {
  const Vector2 vertex = scaleLocalCenter() + distance * UnitVector(angle);
  return space == Space::World ? ScaledPointToWorldSpace(vertex) : vertex;
}

std::vector<Vector2> Circle::Outline(float startAngle, float sweep, int count, float distance, Space space) const {
  std::vector<Vector2> vertices;
  float angle = startAngle;
  for (int i = 0; i < count; ++i, angle += sweep / static_cast<float>(count)) {
    vertices.push_back(VertexAt(angle, distance, space));
  }
  return vertices;
}

// The length of `direction` does not matter. The default (0, 1) gives pi/2.
float Sector::radDirection() const { return std::atan2(direction.y, direction.x); }

void Sector::SetradDirection(float radians) { direction = UnitVector(radians); }

float Sector::degDirection() const { return glm::degrees(radDirection()); }

void Sector::SetdegDirection(float degrees) { SetradDirection(glm::radians(degrees)); }

float Sector::degRadius() const { return glm::degrees(radRadius); }

void Sector::SetdegRadius(float degrees) { radRadius = glm::radians(degrees); }

Vector2 Sector::GetVertexA(Space space) const { return VertexAt(radDirection() - radRadius, scaleRadius(), space); }

Vector2 Sector::GetVertexB(Space space) const { return VertexAt(radDirection() + radRadius, scaleRadius(), space); }

std::vector<Vector2> Sector::GetVerticesForArc(Space space) const { return Arc(scaleRadius(), space); }

std::vector<Vector2> Sector::Arc(float distance, Space space) const {
  // `radRadius` is half the opening, so pi gives all 256 vertices and pi/4 gives 64 over a quarter
  // circle. The cast truncates: well below pi/256 the arc is empty.
  const int count = static_cast<int>(Granularity * radRadius / kPi);
  return Outline(radDirection() - radRadius, 2 * radRadius, count, distance, space);
}

float RingSector::scaleInnerRadius() const { return innerRadius * scaleSize; }

// Tests the unscaled radius, so `scaleSize` has no say in it.
bool RingSector::isSimpleSector() const { return engine::Approximately(innerRadius, 0); }

bool RingSector::isSimpleCirle() const { return isSimpleSector() && engine::Approximately(radRadius, kPi); }

Vector2 RingSector::GetInnerVertexA(Space space) const {
  return VertexAt(radDirection() - radRadius, scaleInnerRadius(), space);
}

Vector2 RingSector::GetInnerVertexB(Space space) const {
  return VertexAt(radDirection() + radRadius, scaleInnerRadius(), space);
}

std::vector<Vector2> RingSector::GetVerticesForInnerArc(Space space) const { return Arc(scaleInnerRadius(), space); }

}  // namespace vorda
