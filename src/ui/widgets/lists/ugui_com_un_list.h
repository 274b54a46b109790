#pragma once

#include "engine/ui/widgets/scroll_bar.h"

namespace vorda {

/// A small recycling column that a scroll bar moves. It has one row more than it shows.
class UGUI_ComUnList : public engine::UiComponent {
 public:
  /// Fills a row for a data index. It must show nothing for one outside the data.
  using UpdateListItem = Action<Handle<Transform>, int>;

  /// Makes and fills the rows. Call it once.
  void Init(int maxLength, UpdateListItem updateItem);
  Handle<Transform> CreateItem(int index);

  /// For the template to bind to the scroll bar. It goes by the bar's own value.
  void OnDragSlider(float value);
  /// Scrolls to a position that is counted in rows.
  void UpdateListByFloat(float value);
  void UpdateListPos(float value);
  /// Carries the rows that have left the view round to its other end.
  void UpdateItemPos(bool isDown);

  /// Holds the rows, and is moved to scroll.
  Handle<Transform> m_itemParent;
  Handle<GameObject> m_item;
  Handle<engine::ScrollBar> m_sb;
  int m_itemWidth = 0;
  int m_itemHeight = 0;
  /// Rows side by side, until they are recycled.
  int m_fixedColumnCount = 1;
  /// Rows in view.
  int m_fixedColCount = 0;
  /// y: the height that the rows cover.
  Vector2 m_allItemArea;
  /// The list's own size.
  Vector2 m_showArea;
  /// y: the free places above the first row and below the last.
  Vector2 m_firstItemPos;
  Vector2 m_lastItemPos;

 private:
  /// `step` is 1 to carry the row to the bottom, and -1 to the top.
  void Recycle(Handle<Transform> row, int step);

  int m_listMaxLength = 0;
  int m_curShowStartIndex = 0;
  int m_curShowEndIndex = 0;
  UpdateListItem m_updateItem;
  float m_curSbVal = 0;
};

}  // namespace vorda
