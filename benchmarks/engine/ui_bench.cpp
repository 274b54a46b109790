#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/object/global.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/scene/frame.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "support/allocation_counter.h"

namespace engine {
namespace {

/// A grid of 500 buttons, each a sliced image with a label.
struct ButtonWall {
  ButtonWall() {
    face.border = Vector4(8);
    const Handle<GameObject> root = GameObject::Create<RectTransform>("root");
    root->AddComponent<Canvas>()->FitToScreen();
    root->AddComponent<GraphicRaycaster>();
    const Handle<GameObject> cells = GameObject::Create<RectTransform>("grid", root->GetTransform());
    grid = RectTransform::Of(cells);
    grid->StretchToParent();
    cells->AddComponent<GridLayout>()->SetCellSize({66, 30});
    for (int i = 0; i < 500; ++i) AddButton(fmt::format("Item {}", i));
    Frame::Step(0.02);
    Draw();
  }
  ~ButtonWall() { ResetGlobals(); }

  void AddButton(std::string caption) {
    const Handle<GameObject> button = GameObject::Create<RectTransform>("button", grid);
    button->AddComponent<Image>()->SetSprite(&face);
    button->AddComponent<Button>();
    const Handle<Text> label = GameObject::Create<RectTransform>("label", button->GetTransform())->AddComponent<Text>();
    label->GetRectTransform()->StretchToParent();
    label->SetFontSize(14);
    label->SetText(std::move(caption));
  }

  void Draw() {
    list.Clear();
    Drawable::DrawAll(list, nullptr);
  }

  Sprite face{Bitmap(32, 32)};
  Handle<RectTransform> grid;
  DrawList list;
};

/// A whole frame and its draw list. The aim is 0.5 ms and no layout.
void UiStillScreenOf500Widgets(benchmark::State& state) {
  ButtonWall wall;
  const int rebuilds = Layout::RebuildCount();
  {
    AllocationCounter allocations(state);
    for (auto _ : state) {
      Frame::Step(0.02);
      wall.Draw();
    }
  }
  state.counters["layouts"] = Layout::RebuildCount() - rebuilds;
  state.counters["draw calls"] = wall.list.Batches().size();
}
BENCHMARK(UiStillScreenOf500Widgets)->Unit(benchmark::kMicrosecond);

void UiMovingScreenOf500Widgets(benchmark::State& state) {
  ButtonWall wall;
  for (auto _ : state) {
    wall.grid->SetAnchoredPosition({0, 1 - wall.grid->AnchoredPosition().y});
    Frame::Step(0.02);
    wall.Draw();
  }
}
BENCHMARK(UiMovingScreenOf500Widgets)->Unit(benchmark::kMicrosecond);

void UiRaycastAmong500Widgets(benchmark::State& state) {
  const ButtonWall wall;
  for (auto _ : state) benchmark::DoNotOptimize(GraphicRaycaster::RaycastAll({667, 375}));
}
BENCHMARK(UiRaycastAmong500Widgets)->Unit(benchmark::kMicrosecond);

/// Laying out and drawing a label again, its text as long as fills its rectangle or of 10 MB, on one line or wrapped:
/// each should cost about what the full label costs.
void UiLabelOfALongText(benchmark::State& state) {
  const bool wraps = state.range(1) != 0;
  const std::size_t bytes = state.range(0) != 0 ? std::size_t{10} << 20 : wraps ? 360 : 44;
  std::string text;
  while (text.size() < bytes) text += "The road ran on and on past the inn. ";
  {
    const Handle<GameObject> root = GameObject::Create<RectTransform>("root");
    root->AddComponent<Canvas>()->FitToScreen();
    const Handle<Text> label = GameObject::Create<RectTransform>("label", root->GetTransform())->AddComponent<Text>();
    label->GetRectTransform()->SetSize(wraps ? Vector2(900, 150) : Vector2(400, 40));
    label->SetWrap(wraps);
    label->SetText(std::move(text));
    DrawList list;
    for (auto _ : state) {
      label->SetFontSize(label->FontSize() == 24 ? 25 : 24);
      list.Clear();
      label->Paint(list, {});
    }
    state.counters["characters"] = label->CharacterCount();
  }
  ResetGlobals();
}
BENCHMARK(UiLabelOfALongText)
    ->ArgNames({"ten_megabytes", "wraps"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
