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
  scaleCarrier->SetLocalScale(Vector3(1));
  const Vector2 world = PointToWorldSpace(point);
  scaleCarrier->SetLocalScale(Vector3(scaleSize));
  return world;
}

float Circle::ScaleRadius() const { return radius * scaleSize; }

Vector2 Circle::ScaleLocalCenter() const { return localCenter * scaleSize; }

Vector2 Circle::WorldCenter() const { return PointToWorldSpace(localCenter); }

Vector2 Circle::ScaleWorldCenter() const { return ScaledPointToWorldSpace(ScaleLocalCenter()); }

std::vector<Vector2> Circle::GetVertices(Space space) const {
  return Outline(0, 2 * kPi, Granularity, ScaleRadius(), space);
}

Vector2 Circle::VertexAt(float angle, float distance, Space space) const {
  const Vector2 vertex = ScaleLocalCenter() + distance * UnitVector(angle);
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

float Sector::RadDirection() const { return std::atan2(direction.y, direction.x); }

void Sector::SetRadDirection(float radians) { direction = UnitVector(radians); }

float Sector::DegDirection() const { return glm::degrees(RadDirection()); }

void Sector::SetDegDirection(float degrees) { SetRadDirection(glm::radians(degrees)); }

float Sector::DegRadius() const { return glm::degrees(radRadius); }

void Sector::SetDegRadius(float degrees) { radRadius = glm::radians(degrees); }

Vector2 Sector::GetVertexA(Space space) const { return VertexAt(RadDirection() - radRadius, ScaleRadius(), space); }

Vector2 Sector::GetVertexB(Space space) const { return VertexAt(RadDirection() + radRadius, ScaleRadius(), space); }

std::vector<Vector2> Sector::GetVerticesForArc(Space space) const { return Arc(ScaleRadius(), space); }

std::vector<Vector2> Sector::Arc(float distance, Space space) const {
  const int count = static_cast<int>(Granularity * radRadius / kPi);
  return Outline(RadDirection() - radRadius, 2 * radRadius, count, distance, space);
}

float RingSector::ScaleInnerRadius() const { return innerRadius * scaleSize; }

bool RingSector::IsSimpleSector() const { return engine::Approximately(innerRadius, 0); }

bool RingSector::IsSimpleCirle() const { return IsSimpleSector() && engine::Approximately(radRadius, kPi); }

Vector2 RingSector::GetInnerVertexA(Space space) const {
  return VertexAt(RadDirection() - radRadius, ScaleInnerRadius(), space);
}

Vector2 RingSector::GetInnerVertexB(Space space) const {
  return VertexAt(RadDirection() + radRadius, ScaleInnerRadius(), space);
}

std::vector<Vector2> RingSector::GetVerticesForInnerArc(Space space) const { return Arc(ScaleInnerRadius(), space); }

}  // namespace vorda
