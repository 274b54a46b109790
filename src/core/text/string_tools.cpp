#include "core/text/string_tools.h"

#include <fmt/format.h>

#include <stdexcept>

namespace vorda {

std::string_view StringTools::Get(int num, bool showSign, bool ignorePositiveSign) {
  const char* sign = "";
  if (showSign && num < 0) sign = "-";
  if (showSign && num > 0 && !ignorePositiveSign) sign = "+";
  return Result(fmt::format_to_n(text.data(), text.size(), "{}{}", sign, std::abs(int64_t{num})).size);
}

std::string_view StringTools::FormatTime(uint32_t num) {
  return Result(fmt::format_to_n(text.data(), text.size(), "{:02}:{:02}", num / 60, num % 60).size);
}

std::string_view StringTools::FormatFPS(uint32_t num) {
  return Result(fmt::format_to_n(text.data(), text.size(), "FPS:{}", num).size);
}

int StringTools::ToCharArray(uint32_t value, std::span<char> buffer, int bufferIndex, bool fillZero) {
  const int width = fillZero ? 2 : 1;
  const size_t count = fmt::formatted_size("{:0{}}", value, width);
  if (bufferIndex < 0 || bufferIndex + count > buffer.size()) throw std::out_of_range("The digits do not fit.");
  fmt::format_to(buffer.data() + bufferIndex, "{:0{}}", value, width);
  return static_cast<int>(count);
}

std::string_view StringTools::Result(size_t length) const {
  if (length > text.size()) throw std::length_error("The number is too long for StringTools.");
  return {text.data(), length};
}

}  // namespace vorda
