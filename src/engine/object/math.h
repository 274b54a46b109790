// The engine's geometry. Y points up, and angles are in degrees.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string_view>

namespace engine {

class Data;

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

/// Red, green, blue and opacity, each from 0 to 1. White by default.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static const Color kWhite, kBlack, kGrey, kClear;

  /// Reads "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> FromHex(std::string_view text);
  /// Reads a hexadecimal text, or a list of three or four numbers.
  static Color FromData(const Data& data);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
  constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color Color::kWhite{1, 1, 1, 1};
inline constexpr Color Color::kBlack{0, 0, 0, 1};
inline constexpr Color Color::kGrey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::kClear{0, 0, 0, 0};

/// An upright rectangle, given by its lower-left corner and its size.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  Vector2 Min() const { return {x, y}; }
  Vector2 Max() const { return {x + width, y + height}; }
  Vector2 Size() const { return {width, height}; }
  Vector2 Center() const { return Min() + Size() * 0.5f; }

  /// The lower and left edges belong to the rectangle, the other two do not.
  bool Contains(Vector2 point) const;
  bool Overlaps(const Rect& other) const;
  /// The common part; its size is zero when there is none.
  Rect Intersection(const Rect& other) const;

  bool operator==(const Rect&) const = default;
};

/// Unlike `std::clamp` it allows `max` below `min`; `min` is tested first.
template <class T>
constexpr T Clamp(T value, T min, T max) {
  return value < min ? min : value > max ? max : value;
}

constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);

/// `value` wrapped into [0, length).
float Repeat(float value, float length);

/// Equal but for rounding.
bool Approximately(float a, float b);

/// The nearest integer, halves going to the even one.
int RoundToInt(float value);

/// The rotation about z, then x, then y.
Quaternion FromEuler(Vector3 degrees);

/// The inverse of `FromEuler`, each angle in [0, 360).
Vector3 ToEuler(Quaternion rotation);

/// Smooth two-dimensional noise, nominally from 0 to 1.
float PerlinNoise(float x, float y);

}  // namespace engine

namespace vorda {
using engine::Color;
using engine::Quaternion;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
}  // namespace vorda
