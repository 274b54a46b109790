#pragma once

#include "ui/widgets/lists/recycler.h"

namespace vorda {

/// A recycling list of one entry to a row. It can leave room after the selected row, or work as a picker, whose
/// selection follows the scrolling. Screens use it through a `GridListPanel`.
class GridList : public Recycler, public engine::IBeginDragHandler, public engine::IEndDragHandler {
 public:
  GridList() : Recycler(cacheList) {}

  /// How a list that does not fill its view is centred: in the view, or among the whole rows that the view has room
  /// for.
  enum class CenterType { None, CenterView, CenterViewCount };

  /// As every recycling list does, after the list's rectangle has changed; a list centred on it first takes its upper
  /// left corner for its pivot.
  void Resize() override;
  /// The pool. Read it once, before the first data.
  std::vector<Handle<RectTransform>> CacheList();

  /// Frees every row and sizes the content. Nothing is bound until `Select`.
  void SetData(int count);
  int DataCount() const;
  /// Brings that index, or the nearest there is, into the window and the view. A picker glides there unless `isReset`.
  void Select(int index, bool isReset);
  /// Scrolls the selected row to the start of the view.
  void AdjustPosition(bool isReset);
  /// The rows after it move up and are reported with their new indices. An index outside the data is ignored.
  void RemoveItem(int index);

  /// Frees the rows outside the window, and binds and places those inside it.
  void RefreshData();
  /// Moves the window to start at that index.
  void RefreshData(int newDataIndex);
  void CollectItem(int index);
  void FreshItem(int index);
  /// Absent for an index that has no row just now.
  Handle<RectTransform> GetItem(int index) const;
  bool IsInvalidIndex(int index) const;

  /// How far along the list a row begins; `isReal` counts the leading margin.
  float GetPosition(int index, bool isReal);
  void SetItemPosition(Handle<RectTransform> cell, int index) override;
  /// Sizes the content for the data. In play, a content no longer than the view also hides `nextTips`.
  void FreshSize();

  void OnValueChanged(Vector2 position) override;
  void OnBeginDrag(const UiPointerEvent& event) override;
  void OnEndDrag(const UiPointerEvent& event) override;

  /// The length of a row, with the gap to the next.
  float normalSize = 100;
  CenterType centerType = CenterType::None;
  /// x is the margin before the first row; y is all the length that the content has beyond its rows.
  Vector2 offset{0};
  /// Leaves `unfolderSize` of room after the selected row.
  bool canUnfolder = false;
  float unfolderSize = 0;
  /// Tells the panel to click the selected row after new data.
  bool isSelectClick = true;
  /// Makes it a picker.
  bool isAutoChangeSelect = false;
  float tweenTime = 0.2f;
  /// Shown while more rows follow.
  Handle<GameObject> nextTips;

  int selectIndex = 0;
  /// The start of the window. It is negative when there are fewer entries than rows.
  int dataIndex = 0;
  /// How many rows fit into the view.
  float viewCount = 4;
  /// The shift of the first row, in rows, that centres a short list. A list with more rows than fit has it negative
  /// until a position is worked out, which takes it for 0 and keeps that.
  float offsetIndex = -1;
  /// The free rows, in the order in which they will be taken.
  std::vector<Handle<RectTransform>> cacheList;
  /// The row of every data index, or none.
  std::vector<Handle<RectTransform>> dataList;

  /// A row has been bound to an index, or with -1 freed.
  Action<Handle<RectTransform>, int> OnItemFresh;
  /// A picker asks for that index to be selected. The row is absent when the index has none.
  Action<Handle<RectTransform>, int> OnChangeSelect;

 private:
  void OnCreate() override;
  void Measure() override;
  int PoolSize() const override;
  int CellCount() const override;

  /// The start of the window that suits a scroll distance.
  int WindowAt(float distance) const;
  int LastWindow() const;
  /// The nearest scroll distance to that one that the content allows. Content that has come to be shorter than the view
  /// is held by its end, as far past the start as it falls short.
  float Reachable(float distance) const;

  void OnAfterLoad() override;
  /// The content's length for the data: never shorter than the view.
  void SizeContent();

  bool isDragging = false;
};

}  // namespace vorda
