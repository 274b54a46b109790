#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <type_traits>

#include "engine/object/marks.h"

/// Numbers as bytes with the highest-order byte first. The game server's protocol is little-endian and does not use it.
namespace vorda::BigEndianHelper {

using Bytes = std::span<const uint8_t>;

template <typename T>
  requires std::is_arithmetic_v<T>
std::array<uint8_t, sizeof(T)> GetBytes(T value) {
  auto bytes = std::bit_cast<std::array<uint8_t, sizeof(T)>>(value);
  if constexpr (std::endian::native == std::endian::little) std::ranges::reverse(bytes);
  return bytes;
}

/// Throws std::out_of_range when the value would not lie wholly inside `value`.
template <typename T>
T Read(Bytes value, int startIndex) {
  if (startIndex < 0 || startIndex + sizeof(T) > value.size()) throw std::out_of_range("startIndex");
  std::array<uint8_t, sizeof(T)> bytes;
  std::ranges::copy(value.subspan(startIndex, sizeof(T)), bytes.begin());
  if constexpr (std::endian::native == std::endian::little) std::ranges::reverse(bytes);
  return std::bit_cast<T>(bytes);
}

UNREFLECTED inline bool ToBoolean(Bytes value, int startIndex) { return Read<uint8_t>(value, startIndex) != 0; }
UNREFLECTED inline char16_t ToChar(Bytes value, int startIndex) { return Read<char16_t>(value, startIndex); }
UNREFLECTED inline int16_t ToInt16(Bytes value, int startIndex) { return Read<int16_t>(value, startIndex); }
UNREFLECTED inline uint16_t ToUInt16(Bytes value, int startIndex) { return Read<uint16_t>(value, startIndex); }
UNREFLECTED inline int32_t ToInt32(Bytes value, int startIndex) { return Read<int32_t>(value, startIndex); }
UNREFLECTED inline uint32_t ToUInt32(Bytes value, int startIndex) { return Read<uint32_t>(value, startIndex); }
UNREFLECTED inline int64_t ToInt64(Bytes value, int startIndex) { return Read<int64_t>(value, startIndex); }
UNREFLECTED inline uint64_t ToUInt64(Bytes value, int startIndex) { return Read<uint64_t>(value, startIndex); }
UNREFLECTED inline float ToSingle(Bytes value, int startIndex) { return Read<float>(value, startIndex); }
UNREFLECTED inline double ToDouble(Bytes value, int startIndex) { return Read<double>(value, startIndex); }

}  // namespace vorda::BigEndianHelper
