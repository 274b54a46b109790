/*
 * Decodes hexadecimal text into bytes, two digits at a time.
 */
#include "design/framework/stuff.h"

#include <charconv>
#include <stdexcept>

#include "core/text/format.h"

namespace vorda::Stuff {

engine::Bytes StringToByteArray(std::string_view hex) {
  engine::Bytes bytes(hex.size() / 2);
  for (size_t i = 0; i < hex.size(); i += 2) {
    // Checked before the pair is read, since a lone last digit has no partner: "ABC" throws at its
    // third character.
    if (i + 1 == hex.size()) throw std::out_of_range("a hexadecimal text needs two digits for each byte");
    const char* digits = hex.data() + i;
    if (std::from_chars(digits, digits + 2, bytes[i / 2], 16).ptr != digits + 2) {
      throw FormatError("not a hexadecimal text");
    }
  }
  return bytes;
}

}  // namespace vorda::Stuff
