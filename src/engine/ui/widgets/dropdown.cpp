/*
 * Opens a copy of the list template above the canvas, with one toggle per option, and removes it
 * when an option is picked or the blocker behind it is clicked. A pick goes through Close and then
 * SetValue, which clamps the index, updates the caption and reports a change. The `list` handle
 * doubles as the open flag, so a second Open does nothing until Close has run.
 */
#include "engine/ui/widgets/dropdown.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/template.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/toggle.h"

namespace engine {
namespace {

/// Above every panel.
constexpr int kListOrder = 30000;

void Float(Handle<GameObject> object, const Canvas& home, int order) {
  const Handle<Canvas> canvas = object->GetOrAddComponent<Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingLayer(home.GetSortingLayer());
  canvas->SetSortingOrder(order);
  object->GetOrAddComponent<GraphicRaycaster>();
}

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> texts) {
  Close();
  options = std::move(texts);
  // Clamps the old value to the new options: 4 becomes 2 when three are left.
  SetValueWithoutNotify(value);
}

void Dropdown::SetValue(int index) {
  const int before = value;
  SetValueWithoutNotify(index);
  // Compared after clamping, so with three options and value 2, an index of 9 reports nothing.
  if (value != before) onValueChanged.Raise(value);
}

void Dropdown::SetValueWithoutNotify(int index) {
  // Without options the upper bound would be -1, so the value is set to 0 apart from the clamp.
  value = options.empty() ? 0 : Clamp(index, 0, static_cast<int>(options.size()) - 1);
  if (caption) caption->SetText(options.empty() ? "" : options[value]);
}

Handle<RectTransform> Dropdown::ItemTemplate() const {
  return listTemplate->GetComponentInChildren<Toggle>(true)->GetRectTransform();
}

void Dropdown::Open() {
  if (list || options.empty() || !IsActiveAndEnabled()) return;
  list = Instantiate(listTemplate, listTemplate->Parent());
  list->GetGameObject()->SetName("Dropdown List");
  FillList();
  // Must follow FillList, which may shorten the list and so move its lower edge.
  KeepListOnScreen();
  Float(list->GetGameObject(), *Canvas::Above(GetGameObject()), kListOrder);
  list->GetGameObject()->SetActive(true);
  AddBlocker();
}

void Dropdown::Close() {
  DestroyNow(blocker);
  // Close also runs when nothing is open, and `list` is dereferenced here.
  if (list) DestroyNow(list->GetGameObject());
}

void Dropdown::OnPointerClick(const UiPointerEvent& event) {
  if (Accepts(event)) Open();
}

void Dropdown::OnEnable() {
  Selectable::OnEnable();
  SetValueWithoutNotify(value);
}

void Dropdown::OnDisable() {
  Close();
  Selectable::OnDisable();
}

void Dropdown::FillList() {
  const Handle<Toggle> pattern = list->GetComponentInChildren<Toggle>(true);
  const Handle<RectTransform> content = pattern->GetRectTransform()->ParentRect();
  const float itemHeight = pattern->GetRectTransform()->Size().y;
  for (int i = 0; i < std::ssize(options); ++i) {
    const Handle<Toggle> item = Instantiate(pattern, content);
    item->GetGameObject()->SetName(fmt::format("Item {}", i));
    // With items 30 high, item 2 stands 60 below the pattern.
    item->GetRectTransform()->SetAnchoredPosition(item->GetRectTransform()->AnchoredPosition() -
                                                  Vector2(0, i * itemHeight));
    item->GetComponentInChildren<Text>(true)->SetText(options[i]);
    item->SetIsOnWithoutNotify(i == value);
    // The toggle's new state is ignored: picking the current option turns it off, yet still closes
    // the list, and SetValue then finds no change.
    item->onValueChanged.Add(Bind(this, [this, i](bool) {
      Close();
      SetValue(i);
    }));
  }
  pattern->GetGameObject()->SetActive(false);

  content->SetSizeAlong(kVertical, itemHeight * options.size());
  // Three items of 30 in a 150 high parent leave 60 unused, so the list loses 60. A negative
  // result means the items overflow, and the list keeps its height.
  const float unused = content->ParentRect()->Size().y - content->Size().y;
  if (unused > 0) list->SetSizeAlong(kVertical, list->Size().y - unused);
}

void Dropdown::KeepListOnScreen() {
  const Handle<RectTransform> screen = Canvas::Above(GetGameObject())->Root()->GetRectTransform();
  if (screen->InverseTransformPoint(list->WorldCorners()[0]).y >= screen->GetRect().y) return;
  // Mirrored, so that it opens upwards.
  const auto flip = [](Vector2 point, float y) { return Vector2(point.x, 1 - y); };
  // The two y values trade places as they are mirrored, so that the minimum stays below the
  // maximum: 0 and 0.2 become 0.8 and 1.
  list->SetAnchors(flip(list->AnchorMin(), list->AnchorMax().y), flip(list->AnchorMax(), list->AnchorMin().y));
  list->SetPivot(flip(list->Pivot(), list->Pivot().y));
  list->SetAnchoredPosition(list->AnchoredPosition() * Vector2(1, -1));
}

void Dropdown::AddBlocker() {
  const Handle<Canvas> home = Canvas::Above(GetGameObject());
  blocker = GameObject::Create<RectTransform>("Blocker", home->Root()->GetTransform());
  RectTransform::Of(blocker)->StretchToParent();
  // One below the list, so that the blocker covers the panels but not the items.
  Float(blocker, *home, kListOrder - 1);
  blocker->AddComponent<Image>()->SetColor(Color::kClear);
  blocker->AddComponent<Button>()->onClick.Add(Bind(this, &Dropdown::Close));
}

}  // namespace engine
