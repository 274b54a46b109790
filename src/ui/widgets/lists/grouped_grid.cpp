#include "ui/widgets/lists/grouped_grid.h"

#include <algorithm>
#include <cmath>

namespace vorda {

using engine::kVertical;

std::vector<Handle<RectTransform>> GroupedGrid::ChildList() { return ReadPool(1); }

void GroupedGrid::Measure() {
  groupSize = std::max(groupSize, 1);
  groupView = FitWindow(GroupLength());
  if (groupSize == 1) (direction == kVertical ? itemWidth : itemHeight) = 0;
  offset.width = std::max(offset.width, std::abs(offset.x));
  offset.height = std::max(offset.height, std::abs(offset.y));
}

int GroupedGrid::PoolSize() const { return groupSize * cacheCount; }

void GroupedGrid::Regroup(int count, int selectIndex) {
  while (!pool.Bound().empty()) CollectGroup(pool.Bound().front().index / groupSize);
  // By number, not letter by letter: a cell that takes its index from its name, as a draw's result does, must be bound
  // to that index, also in a grid of more than ten cells, where "item (10)" would take the third entry.
  pool.SortFree();
  groupCount = (count + groupSize - 1) / groupSize;
  groupIndex = ClampWindow(selectIndex / groupSize);
}

void GroupedGrid::Reveal(int selectIndex) {
  BindWindow();
  const float range = ScrollRange();
  const float wanted = Along(GetPosition(selectIndex)[direction]);
  Content()->SetAnchoredPosition(Vector2(0));
  SetScrollDistance(engine::Clamp(wanted, std::min(range, 0.0f), std::max(range, 0.0f)));
}

void GroupedGrid::SetGroupIndex(int index) {
  if (std::exchange(groupIndex, index) == index) return;
  while (const auto outside = pool.FirstOutside(index * groupSize, (index + cacheCount) * groupSize)) {
    CollectGroup(*outside / groupSize);
  }
  BindWindow();
}

void GroupedGrid::BindWindow() {
  for (int group = groupIndex; group < groupIndex + cacheCount; ++group) InitGroup(group);
}

void GroupedGrid::InitGroup(int group) {
  if (group < 0 || group >= groupCount) return;
  for (int index = group * groupSize; index < (group + 1) * groupSize; ++index) {
    Handle<RectTransform> cell = pool.At(index);
    if (!cell) {
      cell = pool.Take(index);
      if (!cell) return;
      Report(cell, index, group);
    }
    if (PlacesCells()) SetItemPosition(cell, index);
  }
}

void GroupedGrid::FreshGroup(int group) { InitGroup(group); }

void GroupedGrid::CollectGroup(int group) {
  for (int index = group * groupSize; index < (group + 1) * groupSize; ++index) {
    pool.Release(index, [this](Handle<RectTransform> cell) { Report(cell, -1, -1); });
  }
}

Handle<RectTransform> GroupedGrid::GetItem(int dataIndex) const { return pool.At(dataIndex); }

Vector2 GroupedGrid::GetPosition(int dataIndex) const {
  return GetPosition(dataIndex / groupSize, dataIndex % groupSize);
}

Vector2 GroupedGrid::GetPosition(int group, int index) const {
  Vector2 position(index * itemWidth, -index * itemHeight);
  position[direction] = Along(DistanceOf(group));
  return position + offset.Min();
}

void GroupedGrid::SetItemPosition(Handle<RectTransform> cell, int index) {
  cell->SetAnchoredPosition(GetPosition(index));
}

void GroupedGrid::PlaceBoundCells() {
  for (const CellPool::Binding& binding : pool.Bound()) SetItemPosition(binding.cell, binding.index);
}

void GroupedGrid::OnValueChanged(Vector2 position) {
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

int GroupedGrid::ClampWindow(int group) const { return std::clamp(group, 0, std::max(groupCount - cacheCount, 0)); }

}  // namespace vorda
