#pragma once

#include "ui/widgets/lists/grouped_grid.h"

namespace vorda {

/// A recycling grid of which one group can be unfolded: the groups after it move back, to make room for its details.
/// Screens use it through a `GridViewPanel`.
class GridView : public GroupedGrid {
 public:
  /// Unfolds the group of `selectIndex`, none for a negative one, and scrolls to it.
  void SetData(int count, int selectIndex);
  /// Unfolds a group, or with -1 none.
  void SetUnFolder(int index);
  /// The same, but the content keeps its size.
  void FreshPosition(int index);
  /// Sizes the content; `isRestGrid` also starts a new, empty map. A grid that scrolls sideways also jumps to the start
  /// of its window.
  void FreshSize(bool isRestGrid);
  void FreshEditor() override;

  /// The scroll view's content, which holds the cells.
  Handle<RectTransform> content;
  int unfolderIndex = -1;
  float unfolderSize = 0;
  /// Narrows and centres a grid that scrolls sideways when it is given too few entries to fill it.
  bool isCenter = false;
  /// Leaves the cells where the template has them.
  bool ignorPos = false;

  /// Gives the cell, its data index and its group; -1 for both when it has been freed.
  Action<Handle<RectTransform>, int, int> OnItemFresh;

 protected:
  void OnAfterLoad() override;

 private:
  void Report(Handle<RectTransform> cell, int dataIndex, int group) override;
  float DistanceOf(int group) const override;
  int GroupAt(float distance) const override;
  bool PlacesCells() const override;

  bool IsAfterUnfolded(int group) const;
  void Center(int count);
  /// A grid being laid out from its template is never shorter than its view; in play it may be.
  void SizeGroups(bool isLoading);
};

/// A short list of cells of different sizes, stacked one after another. Its panel gives every entry a cell, so nothing
/// is recycled; set `ignorPos` for the stacking to outlast the binding.
class GridViewEx : public GridView {
 public:
  std::vector<Handle<RectTransform>> ChildList() override;

  /// Stacks the cells that are shown, and fits the content to them.
  void FreshGridView();
  /// The children of the content become the pool, and those that are shown are stacked.
  void FreshEditor() override;
  /// Fits the window to the view as any grid does; only the stacking keeps the window that the panel set.
  void Resize() override;
  using GridView::FreshSize;
  /// Starts a new, empty map and fits the content to the stack.
  void FreshSize();
  /// The cell's size, lengthened to that of its longest child.
  Vector2 GetMaxSizeOfChildren(Handle<RectTransform> cell) const;

  /// Asks for `FreshGridView` in the frame after the next.
  bool _modify = false;
  bool _modifyConfirm = false;
  /// A part of the view that the cells cannot use.
  Handle<RectTransform> _InvariableItem;

 private:
  void OnAfterLoad() override;
  void OnCreate() override;
  void OnFrame() override;
  void Measure() override;

  /// How far the last stacking reached.
  float stackedLength = 0;
};

}  // namespace vorda
