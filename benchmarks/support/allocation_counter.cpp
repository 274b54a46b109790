/*
 * Counts each thread's heap allocations by replacing the global operator new; AllocationCounter
 * reports how far its thread's count rose during its lifetime.
 */
#include "support/allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {
thread_local std::uint64_t allocationCount = 0;
}

// The default array form calls this one, so arrays count too.
void* operator new(std::size_t size) {
  ++allocationCount;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }

AllocationCounter::AllocationCounter(benchmark::State& state) : state(state), countAtStart(allocationCount) {}

AllocationCounter::~AllocationCounter() {
  const auto count = static_cast<double>(allocationCount - countAtStart);
  state.counters["allocations"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
}
