#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace vorda {

/// A cell of a walk grid: its column from the left edge and its row from the top.
struct Point {
  int x = 0;
  int y = 0;

  Point& Set(int iX, int iY) {
    x = iX;
    y = iY;
    return *this;
  }

  bool operator==(const Point&) const = default;
  int GetHashCode() const { return x ^ y; }

  /// The straight distance in cells.
  static double Distance(const Point& a, const Point& b);
};

}  // namespace vorda

template <>
struct std::hash<vorda::Point> {
  std::size_t operator()(const vorda::Point& p) const noexcept { return static_cast<std::size_t>(p.GetHashCode()); }
};
