/*
 * Adds one unfoldable group to the grouped grid, and a variant that stacks cells of unequal
 * length. `unfolderIndex` feeds both `DistanceOf` and `GroupAt`, which have to agree, or the
 * window would drift from the cells on view. In the variant, `FreshEditor` measures the stack into
 * `stackedLength` and `FreshSize` uses it up, so they run in that order.
 */
#include "ui/widgets/lists/grid_view.h"

#include <algorithm>
#include <cmath>

namespace vorda {

using engine::kHorizontal;
using engine::kVertical;

void GridView::SetData(int count, int selectIndex) {
  Regroup(count, selectIndex);
  // Tested apart because integer division takes -1 / 4 to 0, which would unfold the first group.
  unfolderIndex = selectIndex < 0 ? -1 : selectIndex / groupSize;
  FreshSize(true);
  // Comes after `FreshSize`: binding needs the new map, and the scroll range needs the content's
  // new length.
  Reveal(selectIndex);
  if (isCenter && count < groupView) Center(count);
}

void GridView::Center(int count) {
  constexpr float kEvenShift = 10;
  const float width = count * itemWidth + offset.x;
  const float cellScale = itemTemplate ? itemTemplate->LocalScale().x : 1;
  // Two entries of 100 at scale 1 with no offset give (100 - 200) / 2 + 10 = -40; three give -100.
  const float x = (itemWidth * cellScale - width) / 2 + (count % 2 == 0 ? kEvenShift : 0);
  const Handle<RectTransform> rect = GetRectTransform();
  rect->SetSizeAlong(kHorizontal, width);
  rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}

void GridView::SetUnFolder(int index) {
  FreshPosition(index);
  FreshSize(false);
}

void GridView::FreshPosition(int index) {
  unfolderIndex = index;
  PlaceBoundCells();
}

void GridView::FreshSize(bool isRestGrid) {
  if (isRestGrid) StartMap();
  SizeGroups(false);
}

void GridView::SizeGroups(bool isLoading) {
  if (direction == kHorizontal) Content()->SetAnchoredPosition({-groupIndex * itemWidth, 0});
  const float length = GroupsLength() + (unfolderIndex >= 0 ? unfolderSize : 0);
  SizeContent(isLoading ? std::max(length, ViewLength()) : length);
}

void GridView::OnAfterLoad() {
  Recycler::OnAfterLoad();
  if (!scrollRect) return;
  content = Content();
  SizeGroups(true);
}

void GridView::FreshEditor() {
  // Cells that keep their places keep their anchors too.
  if (ignorPos) return pool.Stock(ChildrenOfContent());
  GroupedGrid::FreshEditor();
}

void GridView::Report(Handle<RectTransform> cell, int dataIndex, int group) { OnItemFresh(cell, dataIndex, group); }

float GridView::DistanceOf(int group) const {
  if (direction == kVertical) group = std::max(group, 0);
  return GroupedGrid::DistanceOf(group) + (IsAfterUnfolded(group) ? unfolderSize : 0);
}

int GridView::GroupAt(float distance) const {
  const int group = GroupedGrid::GroupAt(distance);
  // With groups of 100, group 0 unfolded by 80 and a distance of 350, the first guess is 3; 270
  // then gives 2, which spans 280 to 380.
  return IsAfterUnfolded(group) ? GroupedGrid::GroupAt(distance - unfolderSize) : group;
}

bool GridView::PlacesCells() const { return !ignorPos; }

bool GridView::IsAfterUnfolded(int group) const { return unfolderIndex >= 0 && group > unfolderIndex; }

std::vector<Handle<RectTransform>> GridViewEx::ChildList() { return ReadPool(2); }

void GridViewEx::OnCreate() { Start(); }

void GridViewEx::OnFrame() {
  // Read before `_modify` is passed on, so that a request waits one more frame instead of running
  // in this one.
  if (std::exchange(_modifyConfirm, false)) FreshGridView();
  if (std::exchange(_modify, false)) _modifyConfirm = true;
}

void GridViewEx::Measure() {
  // The window is as long as the data, and the pool as large as the template says.
  const int cells = cacheCount;
  groupSize = 1;
  GridView::Measure();
  cacheCount = cells;
  if (_InvariableItem) groupView -= _InvariableItem->Size()[direction] / GroupLength();
}

void GridViewEx::Resize() {
  GridView::Measure();
  DropPool();
}

void GridViewEx::OnAfterLoad() {
  // Passes over `GridView::OnAfterLoad`, which would size the content for groups of equal length.
  // The call runs `FreshEditor`, so the stack is already measured when `FreshSize` needs it.
  Recycler::OnAfterLoad();
  if (!scrollRect) return;
  content = Content();
  FreshSize();
}

void GridViewEx::FreshGridView() {
  PivotOnTopLeftIfCentred();
  HangContentFromTopLeft();
  Measure();
  FreshEditor();
  FreshSize();
}

void GridViewEx::FreshEditor() {
  AdoptChildren();
  NameTemplate();

  // With a gap of 10, cells of 50 and 80 begin at 10 and 70, and the stack ends at 150. Hidden
  // cells leave no hole.
  const float gap = offset.Min()[direction];
  float length = 0;
  for (const Owned<GameObject>& child : Content()->GetGameObject()->Children()) {
    if (!child->IsActiveSelf()) continue;
    const Handle<RectTransform> cell = RectTransform::Require(child);
    Vector2 position(offset.x, -offset.y);
    position[direction] = Along(length + gap);
    cell->SetAnchoredPosition(position);
    length += GetMaxSizeOfChildren(cell)[direction] + gap;
  }
  stackedLength = length;
}

void GridViewEx::FreshSize() {
  StartMap();
  SizeContent(direction == kVertical ? std::abs(offset.height - stackedLength)
                                     : std::max(stackedLength + offset.width, ViewLength()));
  // The next call needs a new stacking by `FreshEditor` first, or it finds a length of 0.
  stackedLength = 0;
}

Vector2 GridViewEx::GetMaxSizeOfChildren(Handle<RectTransform> cell) const {
  Vector2 size = cell->Size();
  for (const Owned<GameObject>& child : cell->GetGameObject()->Children()) {
    if (const auto part = RectTransform::Of(child))
      size[direction] = std::max(size[direction], part->Size()[direction]);
  }
  return size;
}

}  // namespace vorda
