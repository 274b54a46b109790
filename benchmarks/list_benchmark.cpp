/*
 * Measures the frame time and allocations of a scrolling grid list. MakeList wires a scroll view,
 * its content and a row template under a canvas, the panel fills the list with numbers, and each
 * iteration shifts the content and steps one frame. The handles live in an inner block so that
 * they are gone before ResetGlobals runs.
 */
#include <benchmark/benchmark.h>

#include <numeric>

#include "engine/object/global.h"
#include "engine/scene/frame.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "support/allocation_counter.h"
#include "ui/widgets/panels/grid_list_panel.h"

namespace vorda {
namespace {

class NumberRow : public GridItem<int> {
  void OnRefresh() override { Source()->GetComponent<engine::Text>()->SetText(std::to_string(Data())); }
};

Handle<RectTransform> MakeRect(std::string name, Handle<Transform> parent, Vector2 size) {
  const auto rect = RectTransform::Of(GameObject::Create<RectTransform>(std::move(name), parent));
  rect->SetAnchors({0, 1}, {0, 1});
  rect->SetPivot({0, 1});
  rect->SetSize(size);
  return rect;
}

Handle<GridList> MakeList() {
  const Handle<GameObject> canvas = GameObject::Create<RectTransform>("canvas");
  canvas->AddComponent<engine::Canvas>()->FitToScreen();
  const Handle<GameObject> object = MakeRect("list", canvas->GetTransform(), {400, 700})->GetGameObject();
  // Inactive while the scroll view, content and template are assigned, so the list is activated
  // with all of them in place.
  object->SetActive(false);
  const auto list = object->AddComponent<GridList>();
  list->scrollRect = object->AddComponent<engine::ScrollView>();
  list->scrollRect->content = MakeRect("content", object->GetTransform(), {400, 0});
  list->itemTemplate = MakeRect("template", list->scrollRect->content, {400, 100});
  list->itemTemplate->GetGameObject()->AddComponent<engine::Text>();
  object->SetActive(true);
  return list;
}

/// A whole frame in which a list moves on by one row, to and fro over all of its data. The aim is for 10,000 entries to
/// cost at most 1.2 times what 100 do.
void ListScrolledByOneRow(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  {
    const Handle<GridList> list = MakeList();
    std::vector<int> entries(count);
    std::iota(entries.begin(), entries.end(), 0);
    CBView screen;
    screen.AddView<GridListPanel<NumberRow>>(list->GetGameObject())->SetData(entries, 0);

    const int lastRow = count - list->cacheCount;
    int frame = 0;
    const AllocationCounter allocations(state);
    for (auto _ : state) {
      // With 100 entries and a cacheCount of 10, lastRow is 90: frame 1 gives row 89, frame 90 row
      // 0 and frame 180 row 90, where it turns back. The remainder needs lastRow above 0, so more
      // entries than cacheCount.
      const int row = std::abs(++frame % (2 * lastRow) - lastRow);
      list->scrollRect->content->SetAnchoredPosition({0, row * list->normalSize});
      engine::Frame::Step(0.02);
    }
  }
  engine::ResetGlobals();
}
BENCHMARK(ListScrolledByOneRow)->Arg(100)->Arg(10'000);

}  // namespace
}  // namespace vorda
