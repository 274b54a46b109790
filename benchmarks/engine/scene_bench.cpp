#include <benchmark/benchmark.h>

#include "engine/object/global.h"
#include "engine/scene/frame.h"
#include "engine/scene/game_object.h"
#include "support/allocation_counter.h"

namespace engine {
namespace {

class Ticker : public Component {
 public:
  void Tick() { ++ticks; }

 private:
  void OnFrame() override { Tick(); }

  int ticks = 0;
};

template <class T>
void StepTenThousand(benchmark::State& state) {
  for (int i = 0; i < 10'000; ++i) GameObject::Create("object")->AddComponent<T>();
  Frame::Step(0.02);
  {
    AllocationCounter allocations(state);
    for (auto _ : state) Frame::Step(0.02);
  }
  ResetGlobals();
}
BENCHMARK(StepTenThousand<Ticker>)->Name("Frame/10000 objects with a hook")->Unit(benchmark::kMillisecond);
BENCHMARK(StepTenThousand<Component>)->Name("Frame/10000 objects without hooks")->Unit(benchmark::kMillisecond);

void CheckHandleAndCallAction(benchmark::State& state) {
  Ticker ticker;
  const Handle<Ticker> handle = &ticker;
  const Action<> action = Bind(&ticker, &Ticker::Tick);
  AllocationCounter allocations(state);
  for (auto _ : state) {
    if (handle) action();
  }
}
BENCHMARK(CheckHandleAndCallAction)->Name("Object/handle check and action call");

}  // namespace
}  // namespace engine
