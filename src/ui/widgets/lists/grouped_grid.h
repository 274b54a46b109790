#pragma once

#include "ui/widgets/lists/recycler.h"

namespace vorda {

/// A recycling grid. Its entries stand in groups of `groupSize`, which are rows when it scrolls up and down and columns
/// otherwise. Cells are bound and freed a group at a time, so in the last group they can reach past the data.
class GroupedGrid : public Recycler {
 public:
  /// The pool. Read it once, before the first data.
  virtual std::vector<Handle<RectTransform>> ChildList();

  /// Moves the window to start at that group.
  void SetGroupIndex(int index);
  /// Binds and places the cells of a group, as far as the pool reaches.
  void InitGroup(int group);
  void FreshGroup(int group);
  void CollectGroup(int group);
  /// Absent for an index that has no cell just now.
  Handle<RectTransform> GetItem(int dataIndex) const;

  /// The anchored position of a cell.
  Vector2 GetPosition(int dataIndex) const;
  Vector2 GetPosition(int group, int index) const;

  void OnValueChanged(Vector2 position) override;

  int groupSize = 1;
  /// From one cell to the next.
  float itemWidth = 100;
  float itemHeight = 100;
  /// x and y are added to every cell's position; the width or the height is added to the content's length.
  Rect offset;

  /// The start of the window.
  int groupIndex = 0;
  /// How many groups fit into the view.
  float groupView = 4;
  int groupCount = 0;
  /// The free cells, in the order in which they will be taken.
  std::vector<Handle<RectTransform>> childList;
  /// The cell of every place of every group, or none.
  std::vector<std::vector<Handle<RectTransform>>> gridTrans;

  /// After every scroll: 0 at the start and 1 at the end.
  Action<float> OnProgress;

 protected:
  GroupedGrid() : Recycler(childList) {}

  void Measure() override;
  int PoolSize() const override;
  int CellCount() const override;
  void SetItemPosition(Handle<RectTransform> cell, int index) override;

  /// A cell has been bound, or with -1 for both freed.
  virtual void Report(Handle<RectTransform> cell, int dataIndex, int group) = 0;
  /// How far along the grid a group begins, and the reverse.
  virtual float DistanceOf(int group) const;
  virtual int GroupAt(float distance) const;
  /// Whether binding a cell moves it.
  virtual bool PlacesCells() const;
  /// Told of every scroll, after the progress and before the window moves.
  virtual void OnScrolled(Vector2 position);

  /// The first half of taking new data: frees every cell, and puts the window on the selection.
  void Regroup(int count, int selectIndex);
  /// The second half, once the content has its size: binds the window, and scrolls to the selection.
  void Reveal(int selectIndex);
  void PlaceBoundCells();
  /// Starts a new, empty map without a word to anyone. A cell that leaves it joins the free cells, unless it is among
  /// them already, so that none is lost from both.
  void StartMap();
  void SizeContent(float length);
  /// Of all groups and the margin.
  float GroupsLength() const;
  float GroupLength() const;

 private:
  /// The place of a data index in the map; none past its end.
  Handle<RectTransform>* Slot(int dataIndex);
  int ClampWindow(int group) const;
  void BindWindow();
};

}  // namespace vorda
