/*
 * Times the dispatch of three world events to eight listeners, with an AllocationCounter alive
 * around the timed loop alone.
 */
#include <benchmark/benchmark.h>

#include "core/events/world_event.h"
#include "support/allocation_counter.h"

namespace vorda {
namespace {

/// One event of each payload form, each heard by eight listeners.
void WorldEventDispatch(benchmark::State& state) {
  size_t sum = 0;
  for (int i = 0; i < 8; ++i) {
    WorldEvent::RegisterEvent(EventConfig::UPDATE_HERO_FAVOR_LEVEL_UP,
                              [&](const CBEvent& event) { sum += event.IntBody + event.objs.size(); });
  }
  const auto dispatch = [] {
    WorldEvent::Dispatcher(EventConfig::UPDATE_HERO_FAVOR_LEVEL_UP, 1);
    WorldEvent::Dispatcher(EventConfig::UPDATE_HERO_FAVOR_LEVEL_UP, 2.5f);
    WorldEvent::Dispatcher(EventConfig::UPDATE_HERO_FAVOR_LEVEL_UP, {1, true, 3.0});
  };
  // One round goes ahead of the counter, so that whatever only a first dispatch sets up is left
  // out of its figures.
  dispatch();
  {
    const AllocationCounter allocations(state);
    for (auto _ : state) dispatch();
  }
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations() * 3);
  // The listeners hold a reference to the local `sum`, so they must not outlive this function.
  WorldEvent::Clear();
}
BENCHMARK(WorldEventDispatch);

}  // namespace
}  // namespace vorda
