#include "engine/io/memory.h"

#include <malloc.h>

namespace engine {
namespace {

constexpr int kLargeBlockBytes = 256 * 1024;

}  // namespace

MemoryCounters Memory::Counters() {
  const struct mallinfo2 info = mallinfo2();
  const auto mapped = static_cast<std::int64_t>(info.hblkhd);
  return {.reserved = static_cast<std::int64_t>(info.arena) + mapped,
          .allocated = static_cast<std::int64_t>(info.uordblks) + mapped,
          .unusedReserved = static_cast<std::int64_t>(info.fordblks),
          .heapSize = static_cast<std::int64_t>(info.arena),
          .heapUsed = static_cast<std::int64_t>(info.uordblks)};
}

void Memory::MapLargeBlocksApart() { mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes); }

}  // namespace engine
