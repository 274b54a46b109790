#pragma once

#include <array>
#include <vector>

#include "engine/object/math.h"

namespace vorda {

/// One cubic Bezier segment, from `start` at t = 0 to `end` at t = 1.
class CubicBezier {
 public:
  CubicBezier(Vector2 start, Vector2 control1, Vector2 control2, Vector2 end);

  /// One component (0 for x, 1 for y) of the point at `t`, and its derivative.
  float GetU(int u, float t) const;
  float GetdU(int u, float t) const;

  Vector2 GetPoint(float t) const;
  /// Of unit length, or zero where the curve stands still.
  Vector2 GetTangent(float t) const;
  /// The tangent turned a quarter turn counter-clockwise.
  Vector2 GetNormal(float t) const;

 private:
  void CalcConstants();

  /// The start, the two control points and the end.
  std::array<Vector2, 4> points;
  /// a, b and c of x, then of y: each component is a t^3 + b t^2 + c t + start.
  std::array<float, 6> constants{};
};

/// A smooth curve through a list of points: one segment from each point to the next, its control points placed so
/// that the curve keeps its direction through every point.
class BezierSpline {
 public:
  /// `smoothness` is how far the control points reach. Throws `std::out_of_range` for fewer than two points.
  explicit BezierSpline(const std::vector<Vector2>& points, float smoothness = 0.7f);

  /// Builds the curve again through other points.
  void init(const std::vector<Vector2>& points, float smoothness);

  /// The neighbours of an index of the points, which wrap around.
  int Prev(int index) const;
  int Next(int index) const;

  /// `t`, from 0 to 1, runs in proportion to the length of the straight lines between the points.
  Vector2 GetPoint(float t) const;
  float TotalLength() const { return totalLength; }

 private:
  void CalcBezierParameters();

  /// The points, with the first and the last written twice.
  std::vector<Vector2> polygon;
  float smoothness = 0.7f;
  /// Segment i runs from point i to the next; the last closes the curve and is never used.
  std::vector<CubicBezier> beziers;
  std::vector<float> lengths;
  float totalLength = 0;
};

}  // namespace vorda
