/*
 * Collects elements whose layout may be out of date and lays them out in the frame's layout phase.
 * `MarkDirty` climbs through the parent groups to the topmost element affected and queues that
 * one; `Flush` takes the queue and hands each active root to `Rebuild`, which walks the subtree
 * once per axis. All of them share one global `Queue`, whose `rebuilding` keeps the resizing done
 * by a rebuild from queueing its own subtree again.
 */
#include "engine/ui/layout/layout.h"

#include <algorithm>

#include "engine/object/global.h"
#include "engine/scene/frame.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_group.h"

namespace engine::Layout {
namespace {

/// Layouts that keep resizing one another are left for the next frame after this many rounds.
constexpr int kMaxRounds = 8;

struct Queue {
  Queue() { Frame::On(Frame::Phase::Layout, &Flush); }

  std::vector<Handle<RectTransform>> dirtyRoots;
  /// Whatever changes below it is the rebuild's own work.
  Handle<RectTransform> rebuilding;
  int rebuildCount = 0;
};

template <class T>
Handle<T> Enabled(Handle<RectTransform> element) {
  const Handle<T> component = element->GetComponent<T>();
  return component && component->IsEnabled() ? component : nullptr;
}

/// The highest element that a change of this one can move.
Handle<RectTransform> RootOf(Handle<RectTransform> element) {
  const Handle<RectTransform> parent = element->ParentRect();
  return parent && parent->GetRoles().layoutGroup ? RootOf(parent) : element;
}

// The order matters: the fitter settles the element's own size, the group divides that size among
// its children, and the children then work within what they were given. `isSizedByParent` holds
// the fitter back, because the parent's group has already set the size and may have stretched it.
void Arrange(Handle<RectTransform> element, Axis axis, bool isSizedByParent) {
  const Handle<ContentSizeFitter> fitter = Enabled<ContentSizeFitter>(element);
  if (!isSizedByParent && fitter && fitter->Fits(axis)) element->SetSizeAlong(axis, PreferredSize(element, axis));

  const Handle<LayoutGroup> group = Enabled<LayoutGroup>(element);
  if (group) group->Arrange(axis);
  for (const Owned<GameObject>& child : element->GetGameObject()->Children()) {
    const Handle<RectTransform> childRect = RectTransform::Of(child);
    if (childRect && child->IsActiveSelf()) Arrange(childRect, axis, group && LayoutGroup::TakesPart(childRect));
  }
}

}  // namespace

void MarkDirty(Handle<RectTransform> element) {
  const Handle<RectTransform> root = RootOf(element);
  // With neither role on the root, no size or place would be computed, so the change is dropped.
  if (!root->GetRoles().layoutGroup && !root->GetRoles().fitter) return;
  Queue& queue = Global<Queue>();
  if (queue.rebuilding && root->IsChildOf(queue.rebuilding)) return;
  if (std::ranges::find(queue.dirtyRoots, root) == queue.dirtyRoots.end()) queue.dirtyRoots.push_back(root);
}

void Rebuild(Handle<RectTransform> element) {
  Queue& queue = Global<Queue>();
  ++queue.rebuildCount;
  // The outer value is put back afterwards, so a rebuild started inside another leaves the outer
  // guard in force.
  const Handle<RectTransform> outer = std::exchange(queue.rebuilding, element);
  Arrange(element, kHorizontal, false);
  Arrange(element, kVertical, false);
  queue.rebuilding = outer;
}

void Flush() {
  Queue& queue = Global<Queue>();
  for (int round = 0; round < kMaxRounds && !queue.dirtyRoots.empty(); ++round) {
    // The list is swapped out first: marks made during these rebuilds land in a fresh list for the
    // next round and cannot disturb this loop.
    for (const Handle<RectTransform> root : std::exchange(queue.dirtyRoots, {})) {
      // A group enabled since the mark was made may have taken the element in.
      if (root && root->GetGameObject()->IsActiveInHierarchy()) Rebuild(RootOf(root));
    }
  }
}

// Each axis is decided by itself: a wish of (200, -1) gives a width of 200 and leaves the height
// to the group or content. Zero counts as a wish.
float PreferredSize(Handle<RectTransform> element, Axis axis) {
  const Handle<LayoutElement> wishes = Enabled<LayoutElement>(element);
  if (wishes && wishes->Preferred()[axis] >= 0) return wishes->Preferred()[axis];
  if (const Handle<LayoutGroup> group = Enabled<LayoutGroup>(element)) return group->PreferredSize(axis);
  for (const Owned<Component>& component : element->GetGameObject()->Components()) {
    const auto* content = dynamic_cast<const IMeasurable*>(component.get());
    if (content && component->IsEnabled()) return content->PreferredSize(axis);
  }
  return 0;
}

float FlexibleSize(Handle<RectTransform> element, Axis axis) {
  const Handle<LayoutElement> wishes = Enabled<LayoutElement>(element);
  return wishes ? wishes->Flexible()[axis] : 0;
}

int RebuildCount() { return Global<Queue>().rebuildCount; }

}  // namespace engine::Layout
