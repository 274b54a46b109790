// Vectors, rectangles and colours from the lists, texts and numbers that design data holds them in.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/any.h"
#include "engine/object/enum_names.h"
#include "engine/object/marks.h"
#include "engine/render/bitmap.h"

namespace vorda {

using engine::Color32;

namespace ExtentionNorra {

/// All zero unless there are at least four values: x, y, width, height.
NOT_FOR_SCRIPTS Rect ParseToRect(std::span<const float> array);
/// Zero unless there are at least two values.
NOT_FOR_SCRIPTS Vector2 ParseToVector2(std::span<const float> array);

/// From 0xRRGGBBAA. The colour is always opaque: the lowest byte is not used.
NOT_FOR_SCRIPTS Color32 ToColor32(uint32_t hexVal);
NOT_FOR_SCRIPTS Color ToColor(uint32_t hexVal);
/// "RRGGBBAA".
NOT_FOR_SCRIPTS std::string ToHex(Color color);

}  // namespace ExtentionNorra

namespace UtilNorra {

/// The bounds may come in either order.
float Clamp(float value, float min, float max);
void Clamp(Vector2& target, Vector2 min, Vector2 max);

/// Leaves `vector2` alone when `args` is empty; a missing y is 0.
void ParseVector2(Vector2& vector2, std::span<const float> args);
/// Missing components are 0. Throws FormatError for one that is not a number.
Vector3 String2Vector3(std::string_view text, char split);
Vector2 String2Vector2(std::string_view text, char split);

/// The arguments as they came, as one list.
std::vector<Any> ToArrary(std::vector<Any> args);

}  // namespace UtilNorra

namespace UtilGame {

/// From "RRGGBBAA". A pair that is not hexadecimal gives 0, and a text of fewer than six characters gives white.
Color FormatColor(std::string_view hex);
/// How far `data` has come from `min` to `max`, from 0 to 1; 0 for an empty range.
float GetPercent(int data, int min, int max);

/// A value handed over untyped, as a whole number: nothing is 0, a fraction rounds half to even, and a text is read as
/// a decimal number. Throws FormatError for a text that is not one, or a value of any other kind.
int ParseInt(const Any& obj);
/// The value of the enumerator of that name in the enumeration named `type`, as scripts name it ("ImageType"), or -1.
/// Raises std::invalid_argument for a type that is no enumeration.
int ParseEnum(std::string_view type, std::string_view name);
template <class E>
int ParseEnum(std::string_view name) {
  return ParseEnum(engine::EnumOf<E>().qualifiedName, name);
}

/// "1,2,3".
std::string ListInt2Str(std::span<const int> list);
/// A size in bytes as "512B", "1.50K" or "2.25M".
std::string ParseToMKB(uint32_t size);
/// The number in the red of a shortfall.
std::string Red(int target);

}  // namespace UtilGame
}  // namespace vorda
