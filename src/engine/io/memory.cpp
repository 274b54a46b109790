#include "engine/io/memory.h"

#include <malloc.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/object/global.h"
#include "engine/object/time.h"
#include "engine/scene/frame.h"

namespace engine {
namespace {

constexpr std::size_t kLargeBlockBytes = 256 * 1024;

/// A return takes the main thread about a millisecond.
constexpr double kReturnSeconds = 10;
constexpr std::size_t kKeptFreeBytes = 16 * 1024 * 1024;

/// A kept block serves a size that it exceeds by an eighth at most, so that a smaller payload does not hold a larger
/// block for as long as its asset lives.
constexpr std::size_t kFitShare = 8;
/// What the kept blocks may take in all; the oldest goes first.
constexpr std::size_t kKeptBlockBytes = 8 * 1024 * 1024;

struct Returns {
  double nextTime = 0;
};

/// Large blocks given back, oldest first, each with the count of returns when it was.
struct KeptBlocks {
  struct Kept {
    Bytes bytes;
    int givenBackAt;
  };

  std::mutex lock;
  std::vector<Kept> blocks;
  std::size_t bytes = 0;
  int returns = 0;

  std::optional<Bytes> Take(std::size_t size) {
    const std::scoped_lock locked(lock);
    const auto fits = [&](const Kept& kept) {
      return kept.bytes.capacity() >= size && kept.bytes.capacity() <= size + size / kFitShare;
    };
    const auto found = std::ranges::find_if(blocks, fits);
    if (found == blocks.end()) return std::nullopt;
    Bytes taken = std::move(found->bytes);
    blocks.erase(found);
    bytes -= taken.capacity();
    return taken;
  }

  void Keep(Bytes given) {
    const std::scoped_lock locked(lock);
    while (!blocks.empty() && bytes + given.capacity() > kKeptBlockBytes) Drop(blocks.begin());
    bytes += given.capacity();
    blocks.push_back({std::move(given), returns});
  }

  /// What was kept through a whole round of ten seconds is not being read again.
  void DropUntaken() {
    const std::scoped_lock locked(lock);
    for (auto kept = blocks.begin(); kept != blocks.end();) {
      kept = kept->givenBackAt < returns ? Drop(kept) : kept + 1;
    }
    ++returns;
  }

 private:
  std::vector<Kept>::iterator Drop(std::vector<Kept>::iterator kept) {
    bytes -= kept->bytes.capacity();
    return blocks.erase(kept);
  }
};

/// Taken from by the threads that read bundles, so it is made before any of them runs, not on first use.
constinit KeptBlocks keptBlocks;

void ReturnFreeMemoryIfDue() {
  double& nextTime = Global<Returns>().nextTime;
  const double now = Time::RealNow();
  if (now < nextTime) return;
  nextTime = now + kReturnSeconds;
  keptBlocks.DropUntaken();
  if (mallinfo2().fordblks > kKeptFreeBytes) malloc_trim(0);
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

void Memory::MapLargeBlocksApart() { mallopt(M_MMAP_THRESHOLD, static_cast<int>(kLargeBlockBytes)); }

Bytes Memory::BytesForOverwrite(std::size_t size) {
  std::optional<Bytes> kept = keptBlocks.Take(size);
  if (!kept) return Bytes(size);
  // Within the block's capacity: a shorter size is cut without a write, and a longer one zeroes only its last bytes.
  kept->resize(size);
  return std::move(*kept);
}

void Memory::GiveBack(Bytes bytes) {
  const std::size_t size = bytes.capacity();
  if (size >= kLargeBlockBytes && size <= kKeptBlockBytes) keptBlocks.Keep(std::move(bytes));
}

void Memory::ReturnFreeMemoryFromTimeToTime() {
  Global<Returns>().nextTime = Time::RealNow() + kReturnSeconds;
  Frame::On(Frame::Phase::End, &ReturnFreeMemoryIfDue);
}

}  // namespace engine
