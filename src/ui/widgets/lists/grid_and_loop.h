#pragma once

#include <array>
#include <vector>

#include "engine/ui/widgets/scroll_view.h"

namespace vorda {

/// Tells a cell of a `GridAndLoop` its pitch.
class GridCell : public Component {
 public:
  float Width = 0;
  float Height = 0;
};

/// The geometry of a wrap-around list. It sits on the content of a scroll view, and its children are its cells.
/// Positions are those of the cells' centres, from the content's upper left corner, where they must be anchored.
class GridAndLoopBase : public engine::UiComponent {
 public:
  /// `Horizontal` fills rows and so suits a view that scrolls up and down; `Vertical` fills columns.
  enum class ArrangeType { Horizontal, Vertical };
  /// Gives the cell, its place among the children, and the data index that it is to show.
  using OnInitializeItem = Action<Handle<GameObject>, int, int>;

  /// Lays the cells out from the start. Before the component's first frame it waits for that.
  void InitList();
  /// `initOverDelegate` runs once, after the layout.
  void InitList(Action<> initOverDelegate);
  void RePosition();
  /// Runs after every scroll.
  void WrapContent();
  /// Scrolls to `offset` lines past that of an index. An index in the first line moves nothing.
  void PositionAtIndex(int index, int offset);
  /// Puts the content back where `InitValue` last found it.
  void ResetPosition();
  /// Takes stock of the children, the limits and the view.
  void InitValue();

  virtual void ResetChildPosition();
  /// Lets the content reach a cell at that position.
  virtual void UpdateRectsize(Vector2 position);
  virtual int getRealIndex(Vector2 position) const;
  /// The row or column of a position.
  int GetGroupIndex(Vector2 position) const;
  void UpdateItem(Handle<Transform> item, int index, int realIndex);

  static int sortByName(Handle<Transform> a, Handle<Transform> b);

  /// The centre of the first cell; 0 stands for half a cell in.
  float startX = 0;
  float startY = 0;
  bool IsLoadFinished = false;
  int cell_x = 100;
  int cell_y = 100;
  /// Hides the cells that are well out of view. Each layout sets it: off when there are cells to spare.
  bool cullContent = true;
  /// The data are [minIndex, maxIndex). Equal limits mean no limit, but two zeros do so only sideways.
  int minIndex = 0;
  int maxIndex = 0;
  ArrangeType arrangeType = ArrangeType::Horizontal;
  /// Cells to a line.
  int ConstraintCount = 0;
  OnInitializeItem onInitializeItem;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

  virtual void onInitList();
  virtual void onWrapContent();

  engine::Axis ScrollAxis() const;
  Vector2 CellSize() const;
  /// What the scroll view shows, in the content's space.
  Rect ViewArea() const;

  /// The content's transform and rectangle.
  Handle<Transform> mTrans;
  Handle<RectTransform> mRTrans;
  bool mHorizontal = false;
  std::vector<Handle<Transform>> mChild;
  /// Half the length of the loop.
  float extents = 0;
  /// The scroll view's size, and its corners in the world: upper left, upper right, lower left, lower right.
  Vector2 SR_size{0};
  std::array<Vector3, 4> conners{};
  Vector2 startPos{0};
  Handle<engine::ScrollView> mScroll;

 private:
  bool isStarted = false;
  Action<> initOver;
};

/// A list that seems endless: a cell that falls more than half a loop behind the view's centre jumps one loop ahead,
/// and is given the data index of its new place.
class GridAndLoop : public GridAndLoopBase {
 public:
  void ResetChildPosition() override;
  /// Wraps as scrolling does, and reports the other cells too, where they stand.
  void ResetGrid();

 private:
  void onInitList() override;
  void onWrapContent() override;

  Vector2 HomeOf(int child) const;
  void Wrap(bool reportsAll);
  /// Moves a cell by whole loops along the scroll axis, if there is an entry for that place.
  void Jump(int child, int loops);
  bool IsInRange(int realIndex, bool zerosAreEndless) const;
};

}  // namespace vorda
