/*
 * Parses colours, tests rectangles, and does the scalar and angle arithmetic, all without keeping
 * state. `Color::FromData` hands texts to `FromHex`, and `ToEuler` reverses `FromEuler`, using
 * `Repeat` to bring its angles into range.
 */
#include "engine/object/math.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <glm/gtc/noise.hpp>
#include <limits>

#include "engine/object/data.h"

namespace engine {

std::optional<Color> Color::FromHex(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  // "#F80" leaves three characters, one per channel; "#FF8800" leaves six, two per channel. Five
  // or seven match neither count, so the loop below never passes the fourth channel or the end of
  // the text.
  const std::size_t digits = text.size() > 4 ? 2 : 1;
  if (text.size() != 3 * digits && text.size() != 4 * digits) return std::nullopt;

  // Opacity stays 1 when the text has no digits for it.
  float channels[] = {1, 1, 1, 1};
  for (float* channel = channels; !text.empty(); ++channel, text.remove_prefix(digits)) {
    unsigned level = 0;
    const char* end = text.data() + digits;
    // Parsing stops at the first character that is not a hexadecimal digit, so "G0" and "0G" both
    // fail.
    if (std::from_chars(text.data(), end, level, 16).ptr != end) return std::nullopt;
    *channel = static_cast<float>(level) / (digits == 1 ? 15.0f : 255.0f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color Color::FromData(const Data& data) {
  if (data.IsString()) {
    if (const auto color = FromHex(data.AsString())) return *color;
    throw DataError("expected a colour, found \"" + data.AsString() + '"');
  }
  // Null reads as an empty list and so fails the size test.
  const Data::List& list = data.AsList();
  if (list.size() != 3 && list.size() != 4) throw DataError("expected a colour of three or four numbers");
  return {list[0].AsFloat(), list[1].AsFloat(), list[2].AsFloat(), list.size() == 4 ? list[3].AsFloat() : 1};
}

bool Rect::Contains(Vector2 point) const {
  return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

bool Rect::Overlaps(const Rect& other) const {
  return other.Max().x > x && other.x < Max().x && other.Max().y > y && other.y < Max().y;
}

Rect Rect::Intersection(const Rect& other) const {
  const Vector2 min = glm::max(Min(), other.Min());
  // The inner `max` keeps the size from going negative: for spans 0 to 2 and 5 to 6, the end is
  // raised from 2 to 5, giving width 0.
  return FromMinMax(min, glm::max(min, glm::min(Max(), other.Max())));
}

float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

float Repeat(float value, float length) {
  // `floor` rounds down for negatives too: -30 with length 360 gives -30 + 360 = 330.
  const float wrapped = value - std::floor(value / length) * length;
  // Rounding can turn a tiny negative value into `length` itself, which becomes 0, as does the NaN
  // from a zero length.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

bool Approximately(float a, float b) {
  // The tolerance grows with the values, about 0.001 at 1000. The tiny floor lets 0 equal 0 under
  // the strict comparison.
  return std::abs(a - b) <
         std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
}

int RoundToInt(float value) { return static_cast<int>(std::lrint(value)); }

Quaternion FromEuler(Vector3 degrees) {
  const Vector3 radians = glm::radians(degrees);
  return glm::angleAxis(radians.y, Vector3(0, 1, 0)) * glm::angleAxis(radians.x, Vector3(1, 0, 0)) *
         glm::angleAxis(radians.z, Vector3(0, 0, 1));
}

Vector3 ToEuler(Quaternion rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // The length of (cos x sin z, cos x cos z), so never negative. x therefore comes out between -90
  // and 90 degrees before wrapping: (100, 0, 0) returns as (80, 180, 180), the same rotation.
  const float cosX = std::hypot(m[0][1], m[1][1]);
  Vector3 radians(std::atan2(-m[2][1], cosX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]));
  // Looking straight up or down, y and z turn about the same axis: all of the turn goes to y.
  if (cosX < 1e-5f) radians = {radians.x, std::atan2(-m[0][2], m[0][0]), 0};
  const Vector3 degrees = glm::degrees(radians);
  return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

// Shifts noise around 0 to around 0.5, the value at whole-number coordinates.
float PerlinNoise(float x, float y) { return (glm::perlin(Vector2(x, y)) + 1) * 0.5f; }

}  // namespace engine
