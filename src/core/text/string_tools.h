#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/containers/object_pool.h"
#include "engine/object/marks.h"

namespace vorda {

/// Writes the numbers that change every frame (damage, clocks) without allocating. A result points into the formatter
/// and lasts until its next call, so each display owns one. More than MAX_COUNT characters throw std::length_error.
class StringTools {
 public:
  static constexpr int MAX_COUNT = 10;
  static constexpr std::string_view Empty;
  KNOWN_AS("NULL") static constexpr char NULL_CHAR = '\0';

  /// Without `showSign` even a negative number is written bare. Zero never has a sign.
  std::string_view Get(int num, bool showSign = false, bool ignorePositiveSign = false);
  /// Seconds as mm:ss; the minutes go on past 59.
  std::string_view FormatTime(uint32_t num);
  std::string_view FormatFPS(uint32_t num);

  /// Writes the digits of `value`, at least two with `fillZero`, and returns how many. Throws std::out_of_range when
  /// they do not fit.
  static int ToCharArray(uint32_t value, std::span<char> buffer, int bufferIndex, bool fillZero);

  /// Fills the digit scratch that all formatters share with NUL.
  static void ClearNumbers();
  /// Overwrites what this formatter holds with NUL and empties it.
  void ClearStringBuilder();

 private:
  /// Clears both buffers, as every formatting does first.
  void Restart();
  void Append(std::string_view characters);
  /// Appends the shared digits up to their first NUL.
  void AppendNumbers();

  static std::array<char, MAX_COUNT> s_numbers;
  std::array<char, MAX_COUNT> m_strBuilder{};
  size_t length = 0;
};

/// The formatters on loan to displays; one that comes back is handed out again as it is.
class StringToolsPool {
 public:
  static Pooled<StringTools> Get() { return s_pools.Get(); }
  /// Takes back a formatter ahead of its loan's end; none is nothing.
  static void Recycle(Pooled<StringTools> strTool) { s_pools.Release(std::move(strTool)); }

 private:
  /// Never destroyed: a display may still hold its formatter when the process exits.
  static ObjectPool<StringTools> s_pools;
};

}  // namespace vorda
