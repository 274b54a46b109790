/*
 * Lays children out in a row or column. Along its direction, children get their base sizes plus a
 * weighted share of the spare room; across it, each is sized and aligned alone. `PreferredSize`
 * and both arranging methods rely on `BaseSize`, so the measured size matches what is later
 * placed.
 */
#include "engine/ui/layout/linear_layout.h"

#include <algorithm>

#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/layout_element.h"

namespace engine {
namespace {

/// What a child takes before spare room is shared out.
float BaseSize(Handle<RectTransform> child, Axis axis) {
  const Handle<LayoutElement> wishes = child->GetComponent<LayoutElement>();
  const Handle<ContentSizeFitter> fitter = child->GetComponent<ContentSizeFitter>();
  const bool hasWish = wishes && wishes->IsEnabled() && wishes->Preferred()[axis] >= 0;
  if (hasWish || (fitter && fitter->IsEnabled() && fitter->Fits(axis))) return Layout::PreferredSize(child, axis);
  // A weighted child without a wish starts from 0. Its present size may hold an earlier share,
  // which would otherwise be counted again.
  return Layout::FlexibleSize(child, axis) > 0 ? 0 : child->Size()[axis];
}

}  // namespace

void LinearLayout::SetSpacing(float value) {
  spacing = value;
  Layout::MarkDirty(GetRectTransform());
}

float LinearLayout::PreferredSize(Axis axis) const {
  const std::vector<Handle<RectTransform>> members = Members();
  float size = 0;
  for (const Handle<RectTransform> child : members) {
    size = axis == Direction() ? size + BaseSize(child, axis) : std::max(size, BaseSize(child, axis));
  }
  // The check for an empty list also keeps the unsigned `size() - 1` from wrapping round.
  if (axis == Direction() && !members.empty()) size += spacing * (members.size() - 1);
  return size + padding.Total()[axis];
}

void LinearLayout::Arrange(Axis axis) { axis == Direction() ? ArrangeAlong(axis) : ArrangeAcross(axis); }

void LinearLayout::ArrangeAlong(Axis axis) {
  const std::vector<Handle<RectTransform>> members = Members();
  float totalWeight = 0;
  for (const Handle<RectTransform> child : members) totalWeight += Layout::FlexibleSize(child, axis);
  const float needed = PreferredSize(axis) - padding.Total()[axis];
  // Room 300, two children of 50 and spacing 10 need 110 and leave 190; weights 1 and 3 add 47.5
  // and 142.5. When the children need more than the room, nothing is shrunk and they run over.
  const float spare = totalWeight > 0 ? std::max(Room(axis) - needed, 0.0f) : 0;

  float start = StartOf(axis, needed + spare);
  for (const Handle<RectTransform> child : members) {
    const float share = spare > 0 ? spare * Layout::FlexibleSize(child, axis) / totalWeight : 0;
    const float size = BaseSize(child, axis) + share;
    Place(*child, axis, start, size);
    start += size + spacing;
  }
}

void LinearLayout::ArrangeAcross(Axis axis) {
  for (const Handle<RectTransform> child : Members()) {
    // Across the direction there is nobody to share with, so any positive weight simply means the
    // full room.
    const float size = stretch || Layout::FlexibleSize(child, axis) > 0 ? Room(axis) : BaseSize(child, axis);
    Place(*child, axis, StartOf(axis, size), size);
  }
}

}  // namespace engine
