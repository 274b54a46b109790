/*
 * Implements the grid point's arithmetic, lengths and text; sums and products are formed in 64
 * bits and then cut back to 32.
 */
#include "core/geometry/vector2_int.h"

#include <fmt/format.h>

#include <cmath>

#include "core/math/numerics.h"

namespace vorda {
namespace {

// Keeps the low 32 bits, so 2147483647 + 1 becomes -2147483648. Adding in `int32_t` directly would
// be undefined behaviour on overflow.
int32_t Wrap(int64_t value) { return static_cast<int32_t>(value); }

}  // namespace

Vector2Int::Vector2Int(Vector2 vector) : x(engine::RoundToInt(vector.x)), y(engine::RoundToInt(vector.y)) {}

std::string Vector2Int::ToString() const { return fmt::format("Vector2Int[x={0},y={1}]", x, y); }

float Vector2Int::SqrMagnitude() const {
  return static_cast<float>(Wrap(int64_t{Numerics::SquareInt(x)} + Numerics::SquareInt(y)));
}

float Vector2Int::Magnitude() const { return std::sqrt(SqrMagnitude()); }

float Vector2Int::Distance(Vector2Int a, Vector2Int b) { return (a - b).Magnitude(); }

Vector2Int Vector2Int::operator+(Vector2Int other) const {
  return {Wrap(int64_t{x} + other.x), Wrap(int64_t{y} + other.y)};
}

// Still exact modulo 2^32 when `other` holds the smallest integer, whose negation wraps to itself.
Vector2Int Vector2Int::operator-(Vector2Int other) const { return *this + -other; }

Vector2Int Vector2Int::operator-() const { return *this * -1; }

Vector2Int Vector2Int::operator*(int32_t factor) const {
  return {Wrap(int64_t{x} * factor), Wrap(int64_t{y} * factor)};
}

}  // namespace vorda
