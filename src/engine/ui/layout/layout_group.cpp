/*
 * Holds what layout groups share: which children take part, how much room there is, and how a
 * child is put in its place. A derived group's `Arrange` gets its children from `Members`, turns
 * sizes into starts with `StartOf` and applies them with `Place`.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/ui/layout/layout_element.h"

namespace engine {

bool LayoutGroup::TakesPart(Handle<RectTransform> child) {
  if (!child || !child->GetGameObject()->IsActiveSelf()) return false;
  const Handle<LayoutElement> wishes = child->GetComponent<LayoutElement>();
  return !wishes || !wishes->IsEnabled() || !wishes->IgnoresLayout();
}

void LayoutGroup::SetPadding(Insets value) {
  padding = value;
  Layout::MarkDirty(GetRectTransform());
}

void LayoutGroup::SetAlignment(Alignment value) {
  alignment = value;
  Layout::MarkDirty(GetRectTransform());
}

void LayoutGroup::OnEnable() {
  // The role comes first, because `MarkDirty` looks at it to decide whether a rebuild is needed.
  GetRectTransform()->GetRoles().layoutGroup = this;
  Layout::MarkDirty(GetRectTransform());
}

void LayoutGroup::OnDisable() { GetRectTransform()->GetRoles().layoutGroup = nullptr; }

std::vector<Handle<RectTransform>> LayoutGroup::Members() const {
  std::vector<Handle<RectTransform>> members;
  for (const Owned<GameObject>& child : GetGameObject()->Children()) {
    if (const Handle<RectTransform> rect = RectTransform::Of(child); TakesPart(rect)) members.push_back(rect);
  }
  return members;
}

float LayoutGroup::Room(Axis axis) const { return GetRectTransform()->Size()[axis] - padding.Total()[axis]; }

// With a size of 200, padding of 10 on both sides, content of 100 and a share of 0.5, this gives
// 10 + (180 - 100) * 0.5 = 50.
float LayoutGroup::StartOf(Axis axis, float contentSize) const {
  return padding.Leading()[axis] + (Room(axis) - contentSize) * LeadingShare(alignment)[axis];
}

void LayoutGroup::Place(RectTransform& child, Axis axis, float start, float size) {
  constexpr Vector2 kTopLeft{0, 1};
  // Read before the anchors change, which could alter the size. Once both anchors coincide, the
  // size delta equals the size.
  Vector2 sizes = child.Size();
  sizes[axis] = size;
  Vector2 position = child.AnchoredPosition();
  // Starts count downwards but y points up: start 10, size 40 and pivot 0.5 give -10 - 20 = -30.
  position[axis] = axis == kHorizontal ? start + size * child.Pivot().x : -start - size * (1 - child.Pivot().y);
  child.SetAnchors(kTopLeft, kTopLeft);
  child.SetSizeDelta(sizes);
  child.SetAnchoredPosition(position);
}

}  // namespace engine
