#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/skeleton/animation_state.h"
#include "support/allocation_counter.h"

namespace engine {
namespace {

constexpr int kSkeletons = 100;
constexpr int kBones = 30;

/// A chain in which every bone turns, every third one moves as well, and a slot blinks.
Data BusyRig() {
  const Data sway = Data::List{0, 10, 0, -10, 0};
  Data rig;
  Data animation = Data::Map{{"length", 1}, {"eyes.show", Data::List{"open", "closed", "open"}}, {"events", "step"}};
  for (int i = 0; i < kBones; ++i) {
    const std::string name = fmt::format("bone{}", i);
    rig.Edit("bones").Set(name, Data::Map{{"parent", i == 0 ? Data() : fmt::format("bone{}", i - 1)}, {"at", 1}});
    animation.Set(name + ".rotate", sway);
    if (i % 3 == 0) animation.Set(name + ".y", sway);
  }
  rig.Edit("slots").Set("eyes", Data::Map{{"bone", "bone0"}, {"show", "open"}});
  rig.Edit("skins").Edit("default").Set("eyes", Data::Map{{"open", {}}, {"closed", {}}});
  rig.Edit("animations").Set("sway", animation);
  return rig;
}

/// The budget is 1 ms for a frame, without allocation. With the argument 1, every skeleton is in a cross-fade.
void AdvanceHundredSkeletons(benchmark::State& state) {
  const auto data = std::make_shared<SkeletonData>(BusyRig());
  std::vector<Skeleton> skeletons(kSkeletons, Skeleton(data));
  std::vector<AnimationState> tracks;
  tracks.reserve(kSkeletons);
  for (Skeleton& skeleton : skeletons) {
    AnimationState& own = tracks.emplace_back(data);
    own.SetAnimation(0, "sway", true)->trackTime = tracks.size() * 0.01f;
    own.Apply(skeleton);
    if (state.range(0)) own.SetAnimation(0, "sway", true)->mixDuration = 1e9;
    own.Apply(skeleton);
  }

  const AllocationCounter allocations(state);
  for (auto _ : state) {
    for (int i = 0; i < kSkeletons; ++i) {
      tracks[i].Update(1 / 60.0f);
      tracks[i].Apply(skeletons[i]);
    }
  }
}
BENCHMARK(AdvanceHundredSkeletons)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
