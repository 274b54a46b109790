#pragma once

#include <cstdint>

namespace engine {

/// What the allocator holds, in bytes.
struct MemoryCounters {
  /// Taken from the system, whether in use or not.
  std::int64_t reserved = 0;
  /// Handed out and not yet freed.
  std::int64_t allocated = 0;
  /// Taken from the system and free again.
  std::int64_t unusedReserved = 0;
  /// The allocator's main heap, and the part of it in use; large blocks are mapped outside it.
  std::int64_t heapSize = 0;
  std::int64_t heapUsed = 0;
};

namespace Memory {

MemoryCounters Counters();

/// Has every block of 256 KiB or more, such as a texture's pixels, mapped on its own, so that it goes back to the
/// system as soon as it is freed. Left to itself, the allocator raises that size to the largest block freed so far and
/// keeps such blocks in its heap, where the textures of a scene that is gone stay resident.
void MapLargeBlocksApart();

/// From now on, every ten seconds, hands the pages that the allocator holds free back to the system. Left to itself, it
/// gives back only what lies at the top of a heap: what a scene that is gone leaves free between the blocks still in
/// use stays resident, and so does what each of the threads that read bundles left in a heap of its own.
void ReturnFreeMemoryFromTimeToTime();

}  // namespace Memory
}  // namespace engine
