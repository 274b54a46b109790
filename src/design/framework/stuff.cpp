#include "design/framework/stuff.h"

#include <charconv>
#include <stdexcept>

#include "core/text/format.h"

namespace vorda::Stuff {

engine::Bytes StringToByteArray(std::string_view hex) {
  if (hex.size() % 2 != 0) throw std::out_of_range("a hexadecimal text needs two digits for each byte");
  engine::Bytes bytes(hex.size() / 2);
  const char* digits = hex.data();
  for (uint8_t& byte : bytes) {
    if (std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2) throw FormatError("not a hexadecimal text");
    digits += 2;
  }
  return bytes;
}

}  // namespace vorda::Stuff
