#pragma once

#include <string>
#include <string_view>

#include "engine/io/bytes.h"

namespace test {

/// Bytes from pairs of hexadecimal digits; blanks are for the reader.
inline engine::Bytes Hex(std::string_view text) {
  std::string digits(text);
  std::erase(digits, ' ');
  engine::Bytes bytes;
  for (size_t i = 0; i < digits.size(); i += 2) bytes.push_back(std::stoi(digits.substr(i, 2), nullptr, 16));
  return bytes;
}

}  // namespace test
