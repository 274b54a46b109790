// Flat shapes that lie on the ground: in the x-z plane of a transform. Angles are in radians unless named "deg".
#pragma once

#include <numbers>
#include <vector>

#include "engine/object/handle.h"
#include "engine/object/math.h"
#include "engine/scene/transform.h"

namespace vorda {

/// Where a vertex is wanted: in the parent's plane after scaling, or in the world.
enum class Space { World, Self };

/// Whatever maps to the world throws `engine::NullError` without a `parent`.
struct Shape2D {
  Vector2 PointToWorldSpace(Vector2 point) const;

  /// For a point that has been multiplied by `scaleSize` already. The scale is carried by the transform above `parent`,
  /// so it is taken out of that for the mapping; afterwards that transform has the scale `scaleSize`.
  Vector2 ScaledPointToWorldSpace(Vector2 point) const;

  Handle<engine::Transform> parent;
  float scaleSize = 1;
};

struct Circle : Shape2D {
  /// The number of vertices of a full outline.
  static constexpr int Granularity = 256;

  float scaleRadius() const;
  Vector2 scaleLocalCenter() const;
  Vector2 worldCenter() const;
  Vector2 scaleWorldCenter() const;
  std::vector<Vector2> GetVertices(Space space = Space::Self) const;

  Vector2 localCenter{0, 0};
  float radius = 0.3f;

 protected:
  Vector2 VertexAt(float angle, float distance, Space space) const;
  /// `count` evenly spaced vertices, the last one a step short of the end of the sweep.
  std::vector<Vector2> Outline(float startAngle, float sweep, int count, float distance, Space space) const;
};

/// The part of a circle within `radRadius` to either side of `direction`.
struct Sector : Circle {
  float radDirection() const;
  void SetradDirection(float radians);
  float degDirection() const;
  void SetdegDirection(float degrees);
  float degRadius() const;
  void SetdegRadius(float degrees);

  /// The two ends of the arc, which runs counter-clockwise from A to B.
  Vector2 GetVertexA(Space space = Space::Self) const;
  Vector2 GetVertexB(Space space = Space::Self) const;
  std::vector<Vector2> GetVerticesForArc(Space space = Space::Self) const;

  Vector2 direction{0, 1};
  float radRadius = std::numbers::pi_v<float>;

 protected:
  std::vector<Vector2> Arc(float distance, Space space) const;
};

/// A sector without the disc of `innerRadius`.
struct RingSector : Sector {
  float scaleInnerRadius() const;
  bool isSimpleSector() const;
  bool isSimpleCirle() const;

  Vector2 GetInnerVertexA(Space space = Space::Self) const;
  Vector2 GetInnerVertexB(Space space = Space::Self) const;
  std::vector<Vector2> GetVerticesForInnerArc(Space space = Space::Self) const;
  /// A copy that shares the parent.
  RingSector Clone() const { return *this; }

  float innerRadius = 0;
};

}  // namespace vorda
