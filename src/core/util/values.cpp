/*
 * Converts between the loose forms of design data (float lists, hexadecimal text, untyped values)
 * and vectors, colours and numbers. Short lists and malformed colours fall back to defaults,
 * whereas text that should be a number throws FormatError.
 */
#include "core/util/values.h"

#include <charconv>
#include <cmath>

#include "core/text/format.h"
#include "core/text/text.h"
#include "core/util/collections.h"

namespace vorda {
namespace ExtentionNorra {

Rect ParseToRect(std::span<const float> array) {
  return array.size() < 4 ? Rect() : Rect{array[0], array[1], array[2], array[3]};
}

Vector2 ParseToVector2(std::span<const float> array) {
  return array.size() < 2 ? Vector2(0) : Vector2(array[0], array[1]);
}

// 0xFF8000AA gives red 255, green 128 and blue 0; each cast keeps the low eight bits of the
// shifted value.
Color32 ToColor32(uint32_t hexVal) {
  return {static_cast<uint8_t>(hexVal >> 24), static_cast<uint8_t>(hexVal >> 16), static_cast<uint8_t>(hexVal >> 8),
          255};
}

Color ToColor(uint32_t hexVal) { return ToColor32(hexVal).ToColor(); }

std::string ToHex(Color color) {
  // Clamping comes first because converting a float outside the byte's range is undefined. The
  // fraction is cut off, so 0.5 becomes 127, written "7F".
  const auto byte = [](float channel) { return static_cast<uint8_t>(engine::Clamp01(channel) * 255); };
  return Format("{0:X2}{1:X2}{2:X2}{3:X2}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

}  // namespace ExtentionNorra

namespace UtilNorra {

float Clamp(float value, float min, float max) { return engine::Clamp(value, std::min(min, max), std::max(min, max)); }

void Clamp(Vector2& target, Vector2 min, Vector2 max) {
  target = {engine::Clamp(target.x, min.x, max.x), engine::Clamp(target.y, min.y, max.y)};
}

void ParseVector2(Vector2& vector2, std::span<const float> args) {
  if (!args.empty()) vector2 = {args[0], ExtentionBase::GetAt(args, 1)};
}

Vector3 String2Vector3(std::string_view text, char split) {
  const std::vector<std::string> parts = SplitAny(text, {&split, 1});
  Vector3 vector(0);
  // Parts after the third are ignored; "1,2" split at a comma gives (1, 2, 0).
  for (int i = 0; i < std::min(ExtentionBase::GetCount(parts), 3); ++i) vector[i] = Parse<float>(parts[i]);
  return vector;
}

// The third part is parsed before it is dropped, so "1,2,x" still throws.
Vector2 String2Vector2(std::string_view text, char split) { return Vector2(String2Vector3(text, split)); }

std::vector<Any> ToArrary(std::vector<Any> args) { return args; }

}  // namespace UtilNorra

Color UtilGame::FormatColor(std::string_view hex) {
  if (hex.size() < 6) return Color::kWhite;
  const auto channel = [hex](size_t position) {
    const std::string_view pair = hex.substr(position, 2);
    uint8_t value = 0;
    // Parsing stops at the first character that is no hexadecimal digit, so "F" followed by "G"
    // ends early and the channel is 0. With seven characters the last one stands alone as alpha:
    // "8" gives 8/255.
    const bool isWhole = std::from_chars(pair.begin(), pair.end(), value, 16).ptr == pair.end();
    return isWhole ? value / 255.0f : 0;
  };
  return {channel(0), channel(2), channel(4), hex.size() > 6 ? channel(6) : 1};
}

float UtilGame::GetPercent(int data, int min, int max) {
  // The test keeps the division from a zero range and gives std::clamp its bounds in order. 15
  // between 10 and 20 gives 0.5.
  return max > min ? static_cast<float>(std::clamp(data, min, max) - min) / (max - min) : 0;
}

int UtilGame::ParseInt(const Any& obj) {
  if (!obj.HasValue()) return 0;
  if (const std::string* text = obj.Find<std::string>()) {
    int value = 0;
    const std::string_view digits = Trim(*text);
    // std::from_chars accepts a minus sign but no plus sign, so a leading plus is stepped over.
    const char* begin = digits.data() + (digits.starts_with('+') ? 1 : 0);
    const auto [end, error] = std::from_chars(begin, digits.data() + digits.size(), value);
    // The end must be reached as well: "12a" parses as 12 without an error but stops at the "a".
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) {
      throw FormatError(Format("\"{0}\" is not a whole number", *text));
    }
    return value;
  }
  // 2.5 becomes 2 and 3.5 becomes 4 in the default rounding mode.
  if (const auto real = obj.As<double>()) return static_cast<int>(std::nearbyint(*real));
  throw FormatError("The value is not a number");
}

int UtilGame::ParseEnum(std::string_view type, std::string_view name) {
  const std::optional<int64_t> value = engine::GetEnum(type).ValueOf(name);
  return value ? static_cast<int>(*value) : -1;
}

std::string UtilGame::ListInt2Str(std::span<const int> list) {
  std::string text;
  for (const int number : list) text += (text.empty() ? "" : ",") + std::to_string(number);
  return text;
}

std::string UtilGame::ParseToMKB(uint32_t size) {
  if (size <= 1023) return Format("{0}B", size);
  // 1536 gives "1.50K". The unit is chosen before rounding, so 1048575 reads "1024.00K" and
  // 1048576 "1.00M".
  if (size <= 1048575) return Format("{0:F2}K", static_cast<float>(size) / 1024);
  return Format("{0:F2}M", static_cast<float>(size) / 1024 / 1024);
}

std::string UtilGame::Red(int target) { return Format("<color=#FF0000>{0}</color>", target); }

}  // namespace vorda
