#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/io/bytes.h"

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

/// From now on, every ten seconds, hands the pages that the allocator holds free back to the system, once it holds more
/// than 16 MiB free: less is what the next frames take again, a panel's tree of fields, its templates and copies, and
/// each page given back would come back with a fault. Left to itself, the allocator gives back only what lies at the
/// top of a heap: what a scene that is gone leaves free between the blocks still in use stays resident, and so does
/// what each of the threads that read bundles left in a heap of its own.
void ReturnFreeMemoryFromTimeToTime();

/// Bytes of that size, all of which the caller overwrites: a large block given back by `GiveBack` that fits is reused
/// as it is, with its pages resident, and only a new block is zeroed, as a vector's are. A block mapped fresh costs the
/// kernel a fault on each of its pages as they are first written, some 175 for the item icons' atlas, a file of 714 kB.
Bytes BytesForOverwrite(std::size_t size);

/// Keeps a block of 256 KiB or more that its holder is done with for the next `BytesForOverwrite` of about its size,
/// such as the same file read again; smaller blocks are freed, as they come from the allocator's heap anyway. Up to
/// 8 MiB are kept, the oldest freed first, and a block that has not been taken through one of the rounds of ten seconds
/// of `ReturnFreeMemoryFromTimeToTime` is freed.
void GiveBack(Bytes bytes);

}  // namespace Memory
}  // namespace engine
