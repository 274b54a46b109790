#include "net/transport/record_codec.h"

#include <fmt/core.h>

namespace vorda {

size_t CheckedCount(const Packet& pck, int count, int minElementSize) {
  if (count < 0 || count > pck.Remaining() / minElementSize) {
    throw PacketError(fmt::format("invalid element count {} with {} bytes left", count, pck.Remaining()));
  }
  return count;
}

}  // namespace vorda
