/*
 * Formats small numbers into fixed arrays. A formatting clears both buffers, writes digits into
 * the static scratch, then appends any prefix and the digits to the formatter's own array. The
 * scratch is shared by all formatters, so one formatting must finish before another starts.
 */
#include "core/text/string_tools.h"

#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>

namespace vorda {

std::array<char, StringTools::MAX_COUNT> StringTools::s_numbers{};
[[clang::no_destroy]] ObjectPool<StringTools> StringToolsPool::s_pools;

std::string_view StringTools::Get(int num, bool showSign, bool ignorePositiveSign) {
  Restart();
  // Widened first because the absolute value of the smallest int, 2147483648, fits uint32_t but
  // not int.
  ToCharArray(static_cast<uint32_t>(std::abs(int64_t{num})), s_numbers, 0, false);
  if (showSign && num > 0 && !ignorePositiveSign) Append("+");
  if (showSign && num < 0) Append("-");
  AppendNumbers();
  return {m_strBuilder.data(), length};
}

std::string_view StringTools::FormatTime(uint32_t num) {
  Restart();
  // The returned count places the colon and the seconds: 75 gives 01, a colon at 2 and 15 at 3.
  const int minutes = ToCharArray(num / 60, s_numbers, 0, true);
  s_numbers.at(minutes) = ':';
  ToCharArray(num % 60, s_numbers, minutes + 1, true);
  AppendNumbers();
  return {m_strBuilder.data(), length};
}

std::string_view StringTools::FormatFPS(uint32_t num) {
  Restart();
  Append("FPS:");
  ToCharArray(num, s_numbers, 0, false);
  AppendNumbers();
  return {m_strBuilder.data(), length};
}

int StringTools::ToCharArray(uint32_t value, std::span<char> buffer, int bufferIndex, bool fillZero) {
  const int width = fillZero ? 2 : 1;
  const size_t count = fmt::formatted_size("{:0{}}", value, width);
  // Checked before writing, so a failure leaves the buffer untouched; the negative test comes
  // first because the sum is unsigned.
  if (bufferIndex < 0 || bufferIndex + count > buffer.size()) throw std::out_of_range("The digits do not fit.");
  fmt::format_to(buffer.data() + bufferIndex, "{:0{}}", value, width);
  return static_cast<int>(count);
}

void StringTools::ClearNumbers() { s_numbers.fill(NULL_CHAR); }

void StringTools::ClearStringBuilder() {
  m_strBuilder.fill(NULL_CHAR);
  length = 0;
}

void StringTools::Restart() {
  ClearNumbers();
  ClearStringBuilder();
}

void StringTools::Append(std::string_view characters) {
  if (length + characters.size() > m_strBuilder.size()) {
    throw std::length_error("The number is too long for StringTools.");
  }
  characters.copy(m_strBuilder.data() + length, characters.size());
  length += characters.size();
}

void StringTools::AppendNumbers() {
  const std::string_view numbers(s_numbers.data(), s_numbers.size());
  // With all ten places used there is no NUL, and npos takes the whole scratch.
  Append(numbers.substr(0, numbers.find(NULL_CHAR)));
}

}  // namespace vorda
