// A thousand moving sprites of one atlas: the time to list them, and the time to draw them.
#include <benchmark/benchmark.h>

#include "engine/object/global.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "support/allocation_counter.h"

namespace engine {
namespace {

class SpriteCrowd {
 public:
  SpriteCrowd() {
    camera->GetTransform()->SetPosition({0, 0, -10});
    for (int i = 0; i < kKinds; ++i) {
      sprites[i].texture = &atlas;
      sprites[i].uv = atlas.UvOf(i * kSide, 0, kSide, kSide);
      sprites[i].size = Vector2(kSide);
    }
    for (int i = 0; i < 1000; ++i) {
      const auto renderer = GameObject::Create("Sprite", root)->AddComponent<SpriteRenderer>();
      renderer->GetTransform()->SetPosition({i % 40 * 0.4f - 8, i / 40 * 0.36f - 4.5f, 0});
      renderer->sprite = &sprites[i % kKinds];
      renderer->sortingOrder = i * 37 % 11;
    }
  }
  ~SpriteCrowd() { ResetGlobals(); }

  void Move() { root->SetLocalPosition(Vector3(0.01f, 0, 0) - root->LocalPosition()); }

  Handle<Camera> camera = GameObject::Create("Camera")->AddComponent<Camera>();

 private:
  static constexpr int kKinds = 16;
  static constexpr int kSide = 64;

  Handle<Transform> root = GameObject::Create("Crowd")->GetTransform();
  Texture atlas{Bitmap(kKinds * kSide, kSide, {200, 120, 80, 200})};
  Sprite sprites[kKinds];
};

void ThousandSpritesListed(benchmark::State& state) {
  SpriteCrowd crowd;
  DrawList list;
  const AllocationCounter allocations(state);
  for (auto _ : state) {
    crowd.Move();
    list.Clear();
    Drawable::DrawAll(list, crowd.camera.Get());
  }
  state.counters["drawCalls"] = list.Batches().size();
}
BENCHMARK(ThousandSpritesListed)->Unit(benchmark::kMicrosecond);

/// Includes reading the picture back, which is what makes the device finish it.
void ThousandSpritesDrawn(benchmark::State& state) {
  if (!Graphics::OpenDevice()) return state.SkipWithError("There is no graphics device");
  SpriteCrowd crowd;
  Graphics::CaptureScreen();
  for (auto _ : state) {
    crowd.Move();
    benchmark::DoNotOptimize(Graphics::CaptureScreen());
  }
  state.counters["drawCalls"] = Graphics::DrawCalls();
}
BENCHMARK(ThousandSpritesDrawn)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace engine
