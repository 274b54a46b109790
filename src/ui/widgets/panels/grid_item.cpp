/*
 * Keeps a cell's visible parts in step with its entry and its selection. `Rebind` asks the panel
 * whether the index is selected, so the mark follows the data and not the recycled cell. A click
 * only reports to the handler that the panel has set.
 */
#include "ui/widgets/panels/grid_item.h"

#include "core/objects/activation.h"

namespace vorda {

bool GridPanelBase::IsSelect(int) const { return false; }

void GridItemBase::OnReady() {
  CBView::OnReady();
  none = detail = GetRectTransform();
  grid = GetParent<GridPanelBase>();
}

void GridItemBase::Rebind(bool hasEntry, int newIndex) {
  // All three fields are set before `OnData` and `Refresh`, which read them.
  IsSelected = grid->IsSelect(newIndex);
  hasData = hasEntry;
  index = newIndex;
  OnData();
  Refresh();
}

void GridItemBase::OnData() {
  if (hasData) {
    if (none != detail) ExtentionNorra::InActive(none);
    ExtentionNorra::Active(detail);
    ExtentionNorra::SetActive(selectComponent, IsSelected);
  } else {
    ExtentionNorra::InActive(detail);
    // While both are the same object, activating it here would undo the hiding just above.
    if (none != detail) ExtentionNorra::Active(none);
  }
}

void GridItemBase::Click() { OnClick(this); }

void GridItemBase::Refresh() {
  if (hasData && index >= 0) OnRefresh();
}

void GridItemBase::Select() { ShowSelection(true); }

void GridItemBase::UnSelect() { ShowSelection(false); }

void GridItemBase::ShowSelection(bool isSelected) {
  IsSelected = isSelected;
  selectComponent ? ExtentionNorra::SetActive(selectComponent, isSelected) : Refresh();
}

}  // namespace vorda
