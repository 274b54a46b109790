#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace vorda {

/// Writes the numbers that change every frame (damage, clocks) without allocating. A result points into the formatter
/// and lasts until its next call, so each display owns one. More than MAX_COUNT characters throw std::length_error.
class StringTools {
 public:
  static constexpr int MAX_COUNT = 10;

  /// Without `showSign` even a negative number is written bare. Zero never has a sign.
  std::string_view Get(int num, bool showSign = false, bool ignorePositiveSign = false);
  /// Seconds as mm:ss; the minutes go on past 59.
  std::string_view FormatTime(uint32_t num);
  std::string_view FormatFPS(uint32_t num);

  /// Writes the digits of `value`, at least two with `fillZero`, and returns how many. Throws std::out_of_range when
  /// they do not fit.
  static int ToCharArray(uint32_t value, std::span<char> buffer, int bufferIndex, bool fillZero);

 private:
  std::string_view Result(size_t length) const;

  std::array<char, MAX_COUNT> text{};
};

}  // namespace vorda
