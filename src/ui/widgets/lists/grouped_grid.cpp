/*
 * Recycles cells a whole group at a time. `gridTrans` maps group and place to a bound cell,
 * `childList` holds the free ones, and a window of `cacheCount` groups starts at `groupIndex`. New
 * data goes through `Regroup`, then `StartMap` and the sizing of the content, then `Reveal`; each
 * step uses what the one before has set. After that, `OnValueChanged` turns the scroll distance
 * into a group, and `SetGroupIndex` frees and binds cells to match.
 */
#include "ui/widgets/lists/grouped_grid.h"

#include <algorithm>
#include <cmath>

namespace vorda {

using engine::kVertical;

std::vector<Handle<RectTransform>> GroupedGrid::ChildList() { return ReadPool(1); }

void GroupedGrid::Measure() {
  // Later code divides by `groupSize`, so it must be at least 1.
  groupSize = std::max(groupSize, 1);
  groupView = FitWindow(GroupLength());
  if (groupSize == 1) (direction == kVertical ? itemWidth : itemHeight) = 0;
  offset.width = std::max(offset.width, std::abs(offset.x));
  offset.height = std::max(offset.height, std::abs(offset.y));
}

int GroupedGrid::PoolSize() const { return groupSize * cacheCount; }

int GroupedGrid::CellCount() const {
  int count = static_cast<int>(childList.size());
  for (const auto& group : gridTrans)
    count += static_cast<int>(std::ranges::count_if(group, [](auto cell) { return cell != nullptr; }));
  return count;
}

void GroupedGrid::Regroup(int count, int selectIndex) {
  for (int group = 0; group < std::ssize(gridTrans); ++group) CollectGroup(group);
  // By number, not letter by letter: a cell that takes its index from its name, as a draw's result does, must be bound
  // to that index, also in a grid of more than ten cells, where "item (10)" would take the third entry.
  pool.SortFree();
  // Rounds up, so that a part-filled group counts: 10 entries in groups of 3 make 12 / 3 = 4.
  // `ClampWindow` reads this count in the next line.
  groupCount = (count + groupSize - 1) / groupSize;
  groupIndex = ClampWindow(selectIndex / groupSize);
}

void GroupedGrid::Reveal(int selectIndex) {
  BindWindow();
  const float range = ScrollRange();
  const float wanted = Along(GetPosition(selectIndex)[direction]);
  // Also clears the position across the scroll direction, which `SetScrollDistance` leaves as it
  // is.
  Content()->SetAnchoredPosition(Vector2(0));
  // Content shorter than the view has a negative range, so the bounds are ordered here: a range of
  // -100 allows -100 to 0.
  SetScrollDistance(engine::Clamp(wanted, std::min(range, 0.0f), std::max(range, 0.0f)));
}

void GroupedGrid::SetGroupIndex(int index) {
  if (std::exchange(groupIndex, index) == index) return;
  // Cells that leave the window are freed first, so that `BindWindow` can take them.
  for (int group = 0; group < std::ssize(gridTrans); ++group) {
    if (group < index || group >= index + cacheCount) CollectGroup(group);
  }
  BindWindow();
}

void GroupedGrid::BindWindow() {
  for (int group = groupIndex; group < groupIndex + cacheCount; ++group) InitGroup(group);
}

void GroupedGrid::InitGroup(int group) {
  if (group < 0 || group >= groupCount) return;
  for (int index = group * groupSize; index < (group + 1) * groupSize; ++index) {
    Handle<RectTransform>* const slot = Slot(index);
    if (!slot) return;
    if (!*slot) {
      if (childList.empty()) return;
      *slot = childList.front();
      childList.erase(childList.begin());
      // Only a newly bound cell is reported. With 10 entries in groups of 3, the last group also
      // reports indices 10 and 11, so a listener has to expect them.
      Report(*slot, index, group);
    }
    if (PlacesCells()) SetItemPosition(*slot, index);
  }
}

void GroupedGrid::FreshGroup(int group) { InitGroup(group); }

void GroupedGrid::CollectGroup(int group) {
  const Handle<RectTransform>* const first = Slot(group * groupSize);
  // The first place speaks for the whole group, because `InitGroup` fills places in order.
  if (group < 0 || !first || !*first) return;
  for (int index = group * groupSize; index < (group + 1) * groupSize; ++index) {
    Handle<RectTransform>* const slot = Slot(index);
    if (!slot || !*slot) continue;
    // The cell is still its index's while the listener hears of it.
    childList.push_back(*slot);
    Report(*slot, -1, -1);
    *slot = nullptr;
  }
}

Handle<RectTransform> GroupedGrid::GetItem(int dataIndex) const {
  Handle<RectTransform>* const slot = const_cast<GroupedGrid*>(this)->Slot(dataIndex);
  return slot ? *slot : nullptr;
}

Handle<RectTransform>* GroupedGrid::Slot(int dataIndex) {
  if (dataIndex < 0 || groupSize <= 0) return nullptr;
  const int group = dataIndex / groupSize, place = dataIndex % groupSize;
  if (group >= std::ssize(gridTrans) || place >= std::ssize(gridTrans[group])) return nullptr;
  // The pointer leads into `gridTrans`, so it must not be kept across `StartMap`.
  return &gridTrans[group][place];
}

Vector2 GroupedGrid::GetPosition(int dataIndex) const {
  return GetPosition(dataIndex / groupSize, dataIndex % groupSize);
}

Vector2 GroupedGrid::GetPosition(int group, int index) const {
  // The coordinate along the scroll is replaced in the next line. Scrolling vertically with cells
  // of 100 by 80, group 2 and place 1 give (100, -160) before the offset.
  Vector2 position(index * itemWidth, -index * itemHeight);
  position[direction] = Along(DistanceOf(group));
  return position + offset.Min();
}

void GroupedGrid::SetItemPosition(Handle<RectTransform> cell, int index) {
  cell->SetAnchoredPosition(GetPosition(index));
}

void GroupedGrid::PlaceBoundCells() {
  for (int group = 0; group < std::ssize(gridTrans); ++group) {
    for (int place = 0; place < std::ssize(gridTrans[group]); ++place) {
      if (const Handle<RectTransform> cell = gridTrans[group][place]) SetItemPosition(cell, group * groupSize + place);
    }
  }
}

void GroupedGrid::StartMap() {
  for (const auto& group : gridTrans) {
    for (const Handle<RectTransform> cell : group) {
      if (cell && std::ranges::find(childList, cell) == childList.end()) childList.push_back(cell);
    }
  }
  // A negative count would turn into a huge unsigned size, hence the lower bounds.
  gridTrans.assign(std::max(groupCount, 0), std::vector<Handle<RectTransform>>(std::max(groupSize, 0)));
}

void GroupedGrid::OnValueChanged(Vector2 position) {
  // Worked out before the listeners run, so the window follows the distance at the start of this
  // call even if one of them scrolls.
  const int group = ScrollDistance() > 0 ? ClampWindow(GroupAt(ScrollDistance())) : 0;
  OnProgress(ProgressAt(position));
  OnScrolled(position);
  SetGroupIndex(group);
}

void GroupedGrid::SizeContent(float length) {
  Vector2 size = GetRectTransform()->Size();
  size[direction] = length;
  Content()->SetSize(size);
}

float GroupedGrid::DistanceOf(int group) const { return group * GroupLength(); }

int GroupedGrid::GroupAt(float distance) const { return static_cast<int>(std::floor(distance / GroupLength())); }

bool GroupedGrid::PlacesCells() const { return true; }

void GroupedGrid::OnScrolled(Vector2) {}

float GroupedGrid::GroupsLength() const { return offset.Size()[direction] + GroupLength() * groupCount; }

float GroupedGrid::GroupLength() const { return direction == kVertical ? itemHeight : itemWidth; }

// With 10 groups and a window of 6 the last start is 4; with fewer groups than the window holds it
// is 0. The inner `max` keeps the bounds in the order that `std::clamp` requires.
int GroupedGrid::ClampWindow(int group) const { return std::clamp(group, 0, std::max(groupCount - cacheCount, 0)); }

}  // namespace vorda
