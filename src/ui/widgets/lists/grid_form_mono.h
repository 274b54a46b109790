#pragma once

#include "ui/widgets/lists/grouped_grid.h"

namespace vorda {

/// The plain recycling grid, as of a bag. Its cells take the size `itemWidth` by `itemHeight`, and its viewport fills
/// it. Screens use it through a `GridFormPanel`.
class GridFormMono : public GroupedGrid {
 public:
  /// Scrolls to `selectIndex`.
  void SetData(int count, int selectIndex);
  /// Puts the bound cells in their places again.
  void FreshPosition(int index = 0);
  /// Starts a new, empty map and sizes the content, never shorter than the form.
  void FreshSize();
  void FreshEditor() override;

  /// For the screen; the grid does not read it.
  bool selectUnique = true;
  /// Shown while more entries follow.
  Handle<GameObject> nextTips;

  /// A cell has been bound to an index, or with -1 freed.
  Action<Handle<RectTransform>, int> OnItemFresh;

 private:
  void OnAfterLoad() override;
  /// Its viewport fills it, pivoted on its upper left corner.
  void FillViewport();
  void OnScrolled(Vector2 position) override;
  Handle<RectTransform> MakeCell(const std::string& cellName) override;
  void Report(Handle<RectTransform> cell, int dataIndex, int group) override;
};

}  // namespace vorda
