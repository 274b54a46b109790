/*
 * Defines a small value type for integer grid coordinates, usable as a constant and comparable by
 * value. Construction from integers is constexpr, while conversion from a float vector is explicit
 * because it rounds.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/containers/hash_code.h"
#include "engine/object/math.h"

namespace vorda {

/// A point of an integer grid. The arithmetic wraps around.
struct Vector2Int {
  int32_t x = 0;
  int32_t y = 0;

  // Only declared here, since the type is still incomplete inside its own body; the definitions
  // below the class make them constexpr.
  static const Vector2Int zero, one, up, down, left, right;

  constexpr Vector2Int() = default;
  constexpr Vector2Int(int32_t x, int32_t y) : x(x), y(y) {}
  /// The nearest grid point, halves going to the even neighbour.
  explicit Vector2Int(Vector2 vector);

  bool operator==(const Vector2Int&) const = default;
  bool Equals(Vector2Int b) const { return *this == b; }
  // Equal points hash alike, but swapped coordinates collide: (1, 2) and (2, 1) both give 3, and
  // each point with x equal to y gives 0.
  int32_t GetHashCode() const { return x ^ y; }
  std::string ToString() const;

  float SqrMagnitude() const;
  float Magnitude() const;
  static float Distance(Vector2Int a, Vector2Int b);

  Vector2Int operator+(Vector2Int other) const;
  Vector2Int operator-(Vector2Int other) const;
  Vector2Int operator-() const;
  Vector2Int operator*(int32_t factor) const;
  friend Vector2Int operator*(int32_t factor, Vector2Int vector) { return vector * factor; }
};

inline constexpr Vector2Int Vector2Int::zero{0, 0};
inline constexpr Vector2Int Vector2Int::one{1, 1};
inline constexpr Vector2Int Vector2Int::up{0, 1};
inline constexpr Vector2Int Vector2Int::down{0, -1};
inline constexpr Vector2Int Vector2Int::left{-1, 0};
inline constexpr Vector2Int Vector2Int::right{1, 0};

}  // namespace vorda
