#include "ui/widgets/lists/recycler.h"

#include <cmath>

#include "core/objects/activation.h"
#include "core/objects/hierarchy.h"
#include "core/text/format.h"
#include "core/visuals/looks.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/layout.h"

namespace vorda {
namespace {

constexpr Vector2 kTopLeft(0, 1);

/// The rectangle stays where it is. The shift goes by the size delta, which is the size of a rectangle with fixed
/// anchors, and which keeps a stretched one in place as well.
void PivotOnTopLeft(RectTransform& rect) {
  const Vector2 shift = (kTopLeft - rect.Pivot()) * rect.SizeDelta();
  rect.SetPivot(kTopLeft);
  rect.SetAnchoredPosition(rect.AnchoredPosition() + shift);
}

/// Hangs a rectangle from the upper left corner of its parent by its own. Its size delta and anchored position stay as
/// they are, so a stretched one is as large as its size delta from then on.
void HangFromTopLeft(RectTransform& rect) {
  rect.SetAnchors(kTopLeft, kTopLeft);
  rect.SetPivot(kTopLeft);
}

}  // namespace

void Recycler::OnAfterLoad() {
  scrollRect = GetComponent<engine::ScrollView>();
  if (!scrollRect) return engine::Destroy(Handle<Component>(this));

  direction = scrollRect->horizontal ? engine::kHorizontal : engine::kVertical;
  rectTransform = GetRectTransform();
  PivotOnTopLeftIfCentred();
  HangContentFromTopLeft();
  NameTemplate();
  Measure();
  FreshEditor();
}

void Recycler::OnCreate() {
  if (const Handle<engine::Graphic> image = GetComponent<engine::Image>()) ExtentionNorra::SetAlpha(image, 0);
  Start();
}

void Recycler::Start() {
  for (const Handle<RectTransform> cell : pool.Free()) ExtentionNorra::InActive(cell);
  if (scrollRect) scrollRect->onValueChanged.Add(Bind(this, &Recycler::OnValueChanged));
}

void Recycler::PivotOnTopLeftIfCentred() {
  if (GetRectTransform()->Pivot() == Vector2(0.5f)) PivotOnTopLeft(*GetRectTransform());
}

void Recycler::HangContentFromTopLeft() { HangFromTopLeft(*Content()); }

void Recycler::NameTemplate() {
  if (itemTemplate) itemTemplate->GetGameObject()->SetName("template");
}

void Recycler::Resize() {
  Measure();
  DropPool();
}

void Recycler::DropPool() {
  // Without a template the next read could make no new pool, and the list would have no cells at all.
  if (itemTemplate) pool.Stock({});
}

void Recycler::FreshEditor() {
  AdoptChildren();
  for (int index = 0; const Handle<RectTransform> cell : pool.Free()) SetItemPosition(cell, index++);
}

void Recycler::AdoptChildren() {
  std::vector<Handle<RectTransform>> cells = ChildrenOfContent();
  for (const Handle<RectTransform> cell : cells) HangFromTopLeft(*cell);
  pool.Stock(std::move(cells));
}

std::vector<Handle<RectTransform>> Recycler::ChildrenOfContent() const {
  std::vector<Handle<RectTransform>> cells;
  for (const Owned<GameObject>& child : Content()->GetGameObject()->Children())
    cells.push_back(RectTransform::Require(child));
  return cells;
}

std::vector<Handle<RectTransform>> Recycler::ReadPool(int samples) {
  // Only now, in its place on the screen, does a stretched list know its size. Measured as it loaded, at the size of
  // its template, it would make too few cells for a screen on which it is longer, and leave the end of its view empty.
  engine::Layout::Flush();
  Measure();
  // The bound cells count too: read again while they are bound, the pool would be copied anew beside them, and grow by
  // a whole pool at every read.
  if (itemTemplate && CellCount() <= samples) {
    ExtentionNorra::InActive(itemTemplate);
    std::vector<Handle<RectTransform>> cells;
    for (int i = 0; i < PoolSize(); ++i) cells.push_back(MakeCell(Format("item ({0})", i)));
    pool.Stock(std::move(cells));
  }
  return pool.Free();
}

Handle<RectTransform> Recycler::MakeCell(const std::string& cellName) {
  const Handle<RectTransform> cell = ExtentionNorra::Clone(itemTemplate);
  cell->GetGameObject()->SetActive(false);
  cell->GetGameObject()->SetName(cellName);
  return cell;
}

float Recycler::FitWindow(float lineLength) {
  // Lines of no length would fit without end, and no number of cells would do: none is said to fit, and one is made.
  const float lines = lineLength > 0 ? ViewLength() / lineLength : 0;
  cacheCount = static_cast<int>(std::ceil(lines)) + 1;
  return lines;
}

Handle<RectTransform> Recycler::Content() const { return scrollRect->content; }

float Recycler::ViewLength() const { return GetRectTransform()->Size()[direction]; }

float Recycler::ScrollRange() const { return Content()->Size()[direction] - ViewLength(); }

float Recycler::ScrollDistance() const { return -Along(Content()->AnchoredPosition()[direction]); }

void Recycler::SetScrollDistance(float distance) {
  Vector2 position = Content()->AnchoredPosition();
  position[direction] = -Along(distance);
  Content()->SetAnchoredPosition(position);
}

float Recycler::Along(float value) const { return direction == engine::kVertical ? -value : value; }

float Recycler::ProgressAt(Vector2 position) const {
  return direction == engine::kVertical ? 1 - position.y : position.x;
}

bool Recycler::IsBeforeEnd(Vector2 position) const {
  return direction == engine::kVertical ? position.y > 0 : position.x < 1;
}

}  // namespace vorda
