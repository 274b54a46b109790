#include "net/transport/record_codec.h"

#include <fmt/core.h>

namespace vorda {

size_t CheckedCount(const Packet& pck, int count, int minElementSize) {
  // A count that more bytes than the storage holds could not fill would only allocate for nothing.
  const int left = pck.Capability() - pck.Position();
  if (count < 0 || count > left / minElementSize) {
    throw PacketError(fmt::format("invalid element count {} with {} bytes left", count, left));
  }
  return count;
}

}  // namespace vorda
