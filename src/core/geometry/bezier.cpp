/*
 * Turns control points into polynomial coefficients and chains such segments into a path. `init`
 * doubles the end points and then calls `CalcBezierParameters`, which fills `lengths`,
 * `totalLength` and `beziers` from `polygon`. The spline's `GetPoint` walks those lengths to pick
 * a segment and hands it a local parameter.
 */
#include "core/geometry/bezier.h"

#include <algorithm>
#include <stdexcept>

namespace vorda {
namespace {

// A derivative no longer than this gives no usable direction, and a zero one could not be divided
// by its length.
constexpr float kShortestDirection = 0.00001f;

}  // namespace

CubicBezier::CubicBezier(Vector2 start, Vector2 control1, Vector2 control2, Vector2 end)
    : points{start, control1, control2, end} {
  CalcConstants();
}

// Each coefficient needs the ones before it, hence the order c, b, a. For x of 0, 1, 2, 3 they
// come to 3, 0, 0, so x = 3t.
void CubicBezier::CalcConstants() {
  for (int u = 0; u < 2; ++u) {
    const float c = 3 * (points[1][u] - points[0][u]);
    const float b = 3 * (points[2][u] - points[1][u]) - c;
    const float a = points[3][u] - points[0][u] - c - b;
    constants[3 * u] = a;
    constants[3 * u + 1] = b;
    constants[3 * u + 2] = c;
  }
}

float CubicBezier::GetU(int u, float t) const {
  const float* abc = &constants[3 * u];
  return t * t * t * abc[0] + t * t * abc[1] + abc[2] * t + points[0][u];
}

float CubicBezier::GetdU(int u, float t) const {
  const float* abc = &constants[3 * u];
  return t * t * (3 * abc[0]) + 2 * abc[1] * t + abc[2];
}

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

BezierSpline::BezierSpline(const std::vector<Vector2>& points, float smoothness) { init(points, smoothness); }

void BezierSpline::init(const std::vector<Vector2>& points, float smoothness) {
  // Checked before anything is cleared, so this throw leaves the earlier curve whole.
  if (points.size() < 2) throw std::out_of_range("interpolating on one point");
  polygon.clear();
  polygon.reserve(points.size() + 2);
  polygon.push_back(points.front());
  polygon.insert(polygon.end(), points.begin(), points.end());
  polygon.push_back(points.back());
  this->smoothness = smoothness;
  CalcBezierParameters();
}

int BezierSpline::Prev(int index) const { return index < 1 ? static_cast<int>(polygon.size()) - 1 : index - 1; }

int BezierSpline::Next(int index) const { return index >= static_cast<int>(polygon.size()) - 1 ? 0 : index + 1; }

// Segments of no length, which the doubled end points make, may get controls that are not numbers; they are never used.
void BezierSpline::CalcBezierParameters() {
  const int n = static_cast<int>(polygon.size());
  const std::vector<Vector2>& p = polygon;
  lengths.assign(n, 0);
  std::vector<Vector2> mid(n);
  totalLength = 0;
  for (int i = 0; i < n; ++i) {
    lengths[i] = glm::length(p[Next(i)] - p[i]);
    mid[i] = (p[Next(i)] + p[i]) / 2.0f;
    // The edge from the last point back to the first is left out.
    if (i < n - 1) totalLength += lengths[i];
  }
  // Next to each point, the line between the two midpoints is divided in the ratio of the two segments' lengths.
  std::vector<Vector2> q(n);
  for (int i = 0; i < n; ++i) q[i] = mid[i] + (mid[Prev(i)] - mid[i]) * lengths[i] / (lengths[i] + lengths[Prev(i)]);
  beziers.clear();
  beziers.reserve(n);
  for (int i = 0; i < n; ++i) {
    // Both controls beside a point lie on a parallel to the line between its midpoints, on
    // opposite sides, so the direction carries over.
    const Vector2 control1 = p[i] + (mid[i] - q[i]) * smoothness;
    const Vector2 control2 = p[Next(i)] + (mid[i] - q[Next(i)]) * smoothness;
    beziers.emplace_back(p[i], control1, control2, p[Next(i)]);
  }
}

Vector2 BezierSpline::GetPoint(float t) const {
  t = engine::Clamp01(t);
  float a = 0;
  for (size_t i = 0; i + 1 < polygon.size(); ++i) {
    const float c = a + lengths[i];
    // For x of 0, 1, 4 and t = 0.5, the second piece starts at 1/4 and is 3 long: 4 * (0.25 / 3) =
    // 1/3. The strict comparison passes over segments of no length, so their zero is never divided
    // by; t = 1 falls through to the last point.
    if (t < c / totalLength) return beziers[i].GetPoint(totalLength * ((t - a / totalLength) / lengths[i]));
    a = c;
  }
  return polygon.back();
}

}  // namespace vorda
