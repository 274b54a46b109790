#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

/// Reports the heap allocations made during its lifetime as the benchmark's "allocations" per iteration.
/// Declare it just before the timing loop.
class AllocationCounter {
 public:
  explicit AllocationCounter(benchmark::State& state);
  ~AllocationCounter();

 private:
  benchmark::State& state;
  std::uint64_t countAtStart;
};
