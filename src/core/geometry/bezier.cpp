#include "core/geometry/bezier.h"

#include <algorithm>
#include <stdexcept>

namespace vorda {
namespace {

constexpr float kShortestDirection = 0.00001f;

/// The offset from `point` to its control point on the side of `next`, at full smoothness. The line between the
/// midpoints of the two edges is divided in the ratio of the edges' lengths, and moved so that it is divided at
/// `point`.
Vector2 ControlOffset(Vector2 previous, Vector2 point, Vector2 next) {
  const float ahead = glm::distance(point, next);
  const float behind = glm::distance(point, previous);
  return (next - previous) / 2.0f * ahead / (ahead + behind);
}

}  // namespace

CubicBezier::CubicBezier(Vector2 start, Vector2 control1, Vector2 control2, Vector2 end)
    : start(start), c(3.0f * (control1 - start)), b(3.0f * (control2 - control1) - c), a(end - start - c - b) {}

float CubicBezier::GetU(int u, float t) const { return t * t * t * a[u] + t * t * b[u] + c[u] * t + start[u]; }

float CubicBezier::GetdU(int u, float t) const { return t * t * (3 * a[u]) + 2 * b[u] * t + c[u]; }

Vector2 CubicBezier::GetPoint(float t) const { return {GetU(0, t), GetU(1, t)}; }

Vector2 CubicBezier::GetTangent(float t) const {
  const Vector2 derivative(GetdU(0, t), GetdU(1, t));
  const float length = glm::length(derivative);
  return length > kShortestDirection ? derivative / length : Vector2(0);
}

Vector2 CubicBezier::GetNormal(float t) const {
  const Vector2 tangent = GetTangent(t);
  return {-tangent.y, tangent.x};
}

BezierSpline::BezierSpline(const std::vector<Vector2>& points, float smoothness) {
  if (points.size() < 2) throw std::out_of_range("interpolating on one point");
  lastPoint = points.back();
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const Vector2 from = points[i];
    const Vector2 to = points[i + 1];
    if (from == to) continue;
    // The end points stand in for their missing neighbours.
    const Vector2 before = points[i == 0 ? 0 : i - 1];
    const Vector2 after = points[std::min(i + 2, points.size() - 1)];
    const CubicBezier curve(from, from + ControlOffset(before, from, to) * smoothness,
                            to + ControlOffset(after, to, from) * smoothness, to);
    segments.push_back({curve, glm::distance(from, to)});
    totalLength += segments.back().length;
  }
}

Vector2 BezierSpline::GetPoint(float t) const {
  const float distance = engine::Clamp01(t) * totalLength;
  float passed = 0;
  for (const auto& [curve, length] : segments) {
    if (distance < passed + length) return curve.GetPoint((distance - passed) / length);
    passed += length;
  }
  return lastPoint;
}

}  // namespace vorda
