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

}  // namespace Memory
}  // namespace engine
