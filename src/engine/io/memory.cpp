#include "engine/io/memory.h"

#include <malloc.h>

#include "engine/object/global.h"
#include "engine/object/time.h"
#include "engine/scene/frame.h"

namespace engine {
namespace {

constexpr int kLargeBlockBytes = 256 * 1024;

/// A return takes the main thread about a millisecond.
constexpr double kReturnSeconds = 10;

struct Returns {
  double nextTime = 0;
};

void ReturnFreeMemoryIfDue() {
  double& nextTime = Global<Returns>().nextTime;
  const double now = Time::RealNow();
  if (now < nextTime) return;
  nextTime = now + kReturnSeconds;
  malloc_trim(0);
}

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

void Memory::ReturnFreeMemoryFromTimeToTime() {
  Global<Returns>().nextTime = Time::RealNow() + kReturnSeconds;
  Frame::On(Frame::Phase::End, &ReturnFreeMemoryIfDue);
}

}  // namespace engine
