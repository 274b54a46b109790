/*
 * Shows a long list through a few recycled rows. Rows pass between `cacheList`, which holds the
 * free ones, and `dataList`, which maps each index to its row, while a window of `cacheCount`
 * indices starts at `dataIndex`. `SetData` empties the map and sizes the content; `Select` then
 * places the window, binds rows and scrolls. Scrolling comes back through `OnValueChanged`, where
 * `WindowAt` picks the next window. A picker's drag handlers leave `selectIndex` alone and rely on
 * the listener of `OnChangeSelect` to call `Select`.
 */
#include "ui/widgets/lists/grid_list.h"

#include <algorithm>
#include <cmath>

#include "core/objects/activation.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas/image.h"

namespace vorda {
namespace {

using engine::Clamp;

/// How far a fling would coast.
float CoastingDistance(float speed, float decelerationRate) {
  // Sums steps of 1/30, each at a speed cut by `decay`: with a decay of 0.9, a speed of 300 adds
  // 270 / 30 = 9, then 243 / 30 = 8.1. The rate must be below 1, or the loop would not end.
  constexpr float kStep = 1.0f / 30;
  const float decay = std::pow(decelerationRate, kStep);
  float distance = 0;
  while (std::abs(speed) > 1) {
    speed *= decay;
    if (std::abs(speed) >= 1) distance += speed * kStep;
  }
  return distance;
}

}  // namespace

std::vector<Handle<RectTransform>> GridList::CacheList() { return ReadPool(1); }

void GridList::Resize() {
  PivotOnTopLeftIfCentred();
  Recycler::Resize();
}

void GridList::OnCreate() {
  // An image that nobody sees still lets the whole area take drags.
  if (const Handle<engine::Graphic> image = GetComponent<engine::Image>()) image->SetEnabled(true);
  Recycler::OnCreate();
}

void GridList::Measure() {
  viewCount = FitWindow(normalSize);
  offset.y = std::max(offset.y, std::abs(offset.x));
}

int GridList::PoolSize() const { return cacheCount; }

int GridList::CellCount() const {
  return static_cast<int>(cacheList.size() + std::ranges::count_if(dataList, [](auto row) { return row != nullptr; }));
}

void GridList::SetData(int count) {
  const float places = centerType == CenterType::CenterViewCount ? std::trunc(viewCount) : viewCount;
  // With room for 4.5 rows and 2 entries, `CenterView` shifts by 1.25 rows and `CenterViewCount`,
  // counting 4 whole rows, by 1.
  offsetIndex = centerType == CenterType::None ? 0 : (places - count) * 0.5f;
  for (int index = 0; index < DataCount(); ++index) CollectItem(index);
  pool.SortFreeByName();
  dataList.assign(std::max(count, 0), nullptr);
  FreshSize();
}

int GridList::DataCount() const { return static_cast<int>(dataList.size()); }

void GridList::Select(int index, bool isReset) {
  selectIndex = Clamp(index, 0, DataCount() - 1);
  // A picker leaves its window alone for as long as it can, since it is about to glide.
  const int firstToMoveWindow = dataIndex + (isAutoChangeSelect ? std::max(cacheCount - 1, 1) : 1);
  // With `dataIndex` 3 and `cacheCount` 6, a picker moves its window for an index below 3 or from
  // 8 on, another list below 3 or from 4 on.
  if (selectIndex < dataIndex) {
    dataIndex = selectIndex;
  } else if (selectIndex >= firstToMoveWindow) {
    dataIndex = std::min(selectIndex, LastWindow());
  }
  RefreshData();

  if (!isAutoChangeSelect) {
    // Near the end the window stops short of the selection, so the aim is at most two rows into
    // it. With 20 rows of 100, a view of 500 and no margin, index 18 gives window 14, aims at row
    // 16, or 1600, and is cut to 1500.
    SetScrollDistance(Reachable(GetPosition(std::min(selectIndex, dataIndex + 2), false)));
  } else if (!isDragging) {
    AdjustPosition(isReset);
  }
}

void GridList::AdjustPosition(bool isReset) {
  Tweens::Kill(Content());
  const float distance = Reachable(GetPosition(selectIndex, false));
  if (isReset) return SetScrollDistance(distance);
  const auto glide = direction == engine::kVertical ? Tweens::AnchoredMoveY : Tweens::AnchoredMoveX;
  glide(Content(), -Along(distance), tweenTime);
}

void GridList::RemoveItem(int index) {
  if (IsInvalidIndex(index)) return;
  CollectItem(index);
  dataList.erase(dataList.begin() + index);
  for (int moved = index; moved < DataCount(); ++moved) {
    if (const Handle<RectTransform> row = dataList[moved]) OnItemFresh(row, moved);
  }
  FreshSize();

  // This may take the window off the view. The change of size makes the scroll view report, which brings it back.
  if (dataIndex > index) {
    dataIndex = index;
  } else if (LastWindow() < index) {
    dataIndex = LastWindow();
  }
  RefreshData();
}

void GridList::RefreshData() {
  // Freeing comes first: the pool is made for one window, so the binding below needs the rows
  // freed here.
  for (int index = 0; index < DataCount(); ++index) {
    if (index < dataIndex || index >= dataIndex + cacheCount) CollectItem(index);
  }
  for (int index = dataIndex; index < dataIndex + cacheCount; ++index) FreshItem(index);
}

void GridList::RefreshData(int newDataIndex) {
  if (std::exchange(dataIndex, newDataIndex) != newDataIndex) RefreshData();
}

void GridList::CollectItem(int index) {
  if (IsInvalidIndex(index) || !dataList[index]) return;
  // The row is still its index's while the listener hears of it.
  const Handle<RectTransform> row = dataList[index];
  cacheList.push_back(row);
  OnItemFresh(row, -1);
  dataList[index] = nullptr;
}

void GridList::FreshItem(int index) {
  if (IsInvalidIndex(index)) return;
  Handle<RectTransform> row = dataList[index];
  if (!row) {
    if (cacheList.empty()) return;
    row = dataList[index] = cacheList.front();
    cacheList.erase(cacheList.begin());
    OnItemFresh(row, index);
  }
  // Rows already bound are placed again too, since a removal or a new selection can shift them.
  SetItemPosition(row, index);
}

Handle<RectTransform> GridList::GetItem(int index) const { return IsInvalidIndex(index) ? nullptr : dataList[index]; }

bool GridList::IsInvalidIndex(int index) const { return index < 0 || index >= DataCount(); }

float GridList::GetPosition(int index, bool isReal) {
  if (offsetIndex < 0) offsetIndex = 0;
  float position = (index + offsetIndex) * normalSize;
  if (canUnfolder && selectIndex >= 0 && selectIndex < index) position += unfolderSize;
  return isReal ? position + offset.x : position;
}

void GridList::SetItemPosition(Handle<RectTransform> cell, int index) {
  Vector2 position = cell->AnchoredPosition();
  position[direction] = Along(GetPosition(index, true));
  cell->SetAnchoredPosition(position);
}

void GridList::OnAfterLoad() {
  Recycler::OnAfterLoad();
  if (scrollRect) SizeContent();
}

void GridList::FreshSize() {
  SizeContent();
  if (Content()->Size()[direction] <= ViewLength()) ExtentionNorra::InActive(nextTips);
}

void GridList::SizeContent() {
  // A picker must be able to bring its last row to the start of the view.
  float length = normalSize * DataCount() + (isAutoChangeSelect ? ViewLength() : offset.y);
  if (canUnfolder) length += unfolderSize;
  // Never shorter than the view, so that the scroll range is never negative.
  Content()->SetSizeAlong(direction, std::max(length, ViewLength()));
}

float GridList::Reachable(float distance) const { return Clamp(distance, 0.0f, ScrollRange()); }

void GridList::OnValueChanged(Vector2 position) {
  const float distance = std::max(ScrollDistance(), 0.0f);
  ExtentionNorra::SafeSetActive(nextTips, DataCount() > viewCount && IsBeforeEnd(position));
  if (DataCount() > cacheCount || dataIndex > 0) RefreshData(WindowAt(distance));

  // Only a drag changes the selection here; a glide passes over other rows on its way to the
  // chosen one.
  if (!isDragging || !isAutoChangeSelect || DataCount() == 0) return;
  const int nearest = std::min(engine::RoundToInt(distance / normalSize), DataCount() - 1);
  if (nearest != selectIndex) OnChangeSelect(GetItem(nearest), nearest);
}

int GridList::WindowAt(float distance) const {
  const auto rowAt = [&](float length) { return static_cast<int>(std::floor(length / normalSize)); };
  int firstShown = rowAt(distance);
  // Past the selected row the unfolded room is taken off: with rows of 100, room of 150 and row 1
  // selected, a distance of 420 first gives row 4, then 270 gives row 2, which spans 350 to 450.
  if (canUnfolder && firstShown > selectIndex) firstShown = rowAt(distance - unfolderSize);
  if (!isAutoChangeSelect) return std::min(firstShown, LastWindow());

  // A picker's window creeps, and comes to rest one row before the view.
  if (firstShown <= dataIndex) return std::max(dataIndex - 1, 0);
  return firstShown > dataIndex + 1 ? std::min(dataIndex + 1, LastWindow()) : dataIndex;
}

// With 3 entries and 6 rows this is -3; the window from -3 to 2 still covers all entries, and
// `FreshItem` skips the negative indices.
int GridList::LastWindow() const { return DataCount() - cacheCount; }

void GridList::OnBeginDrag(const UiPointerEvent&) {
  isDragging = true;
  if (isAutoChangeSelect) Tweens::Kill(Content());
}

void GridList::OnEndDrag(const UiPointerEvent&) {
  // Cleared before `OnChangeSelect`, because `Select` lets a picker glide only when no drag is on.
  isDragging = false;
  if (!isAutoChangeSelect || DataCount() == 0 || ScrollDistance() < 0) return;

  // The picker takes the fling over, so that it ends on a row.
  const float speed = -Along(scrollRect->Velocity()[direction]);
  scrollRect->StopMovement();
  const float rest = ScrollDistance() + CoastingDistance(speed, scrollRect->decelerationRate);
  // A hard fling is cut to the current window: a rest of 870 with rows of 100 rounds to 9, but a
  // window of 5 from 3 ends at 7. The next clamp matters when the window reaches outside the data.
  const int inWindow = Clamp(engine::RoundToInt(rest / normalSize), dataIndex, dataIndex + cacheCount - 1);
  const int index = Clamp(inWindow, 0, DataCount() - 1);
  OnChangeSelect(GetItem(index), index);
}

}  // namespace vorda
