#include <benchmark/benchmark.h>

#include "engine/anim/curve_animation.h"
#include "engine/object/global.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/frame.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "support/allocation_counter.h"

namespace engine {
namespace {

/// Times whole frames, after enough of them for every buffer to have its size.
void MeasureFrames(benchmark::State& state, const Action<>& afterEach = nullptr) {
  const auto frame = [&] {
    Frame::Step(1.0 / 60);
    afterEach();
  };
  for (int i = 0; i < 200; ++i) frame();
  {
    const AllocationCounter allocations(state);
    for (auto _ : state) frame();
  }
  ResetGlobals();
}

void Tweens1000(benchmark::State& state) {
  for (int i = 0; i < 1000; ++i) {
    Tweens::LocalMove(GameObject::Create("node")->GetTransform(), Vector3(1), 1)->SetLoops(Tween::kForever);
  }
  MeasureFrames(state);
}
BENCHMARK(Tweens1000)->Unit(benchmark::kMicrosecond);

void AnimatedProperties1000(benchmark::State& state) {
  for (int i = 0; i < 1000; ++i) {
    const auto animation = GameObject::Create("node")->AddComponent<CurveAnimation>();
    animation->wrapMode = WrapMode::Loop;
    animation->tracks = {{.property = "localScale", .keys = {{0, Vector4(0)}, {1, Vector4(1)}}}};
  }
  MeasureFrames(state);
}
BENCHMARK(AnimatedProperties1000)->Unit(benchmark::kMicrosecond);

void ParticlesMovedAndMeshed2000(benchmark::State& state) {
  for (int i = 0; i < 20; ++i) {
    const auto system = GameObject::Create("fountain")->AddComponent<ParticleSystem>();
    system->loop = true;
    system->rate = 100;
    system->startSpeed = {3};
  }
  const auto camera = GameObject::Create("camera")->AddComponent<Camera>();
  DrawList list;
  MeasureFrames(state, [&] {
    list.Clear();
    Drawable::DrawAll(list, camera.Get());
  });
}
BENCHMARK(ParticlesMovedAndMeshed2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
