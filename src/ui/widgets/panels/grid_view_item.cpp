#include "ui/widgets/panels/grid_view_item.h"

#include "core/objects/activation.h"

namespace vorda {

void GridViewItemBase::Click() {
  isSelect = true;
  OnClick();
  // The screen may have closed in answer to the click, and taken the cell's parts with it.
  if (!IsDisposed()) OnChange();
}

void GridViewItemBase::Select() {
  isSelect = true;
  OnChange();
  ExtentionNorra::Active(selectComponent);
}

void GridViewItemBase::UnSelect() {
  isSelect = false;
  OnChange();
  ExtentionNorra::InActive(selectComponent);
}

void GridViewItemBase::UnFolder() {
  isUnFolder = true;
  OnChange();
}

void GridViewItemBase::Folder() {
  isUnFolder = false;
  OnChange();
}

void GridViewItemBase::OnChange() {}

void GridViewItemBase::DropStateIfEmpty() {
  if (hasData) return;
  if (isSelect) UnSelect();
  if (isUnFolder) Folder();
}

Handle<CBView> GridViewItemBase::Grandparent() const { return Parent()->Parent(); }

}  // namespace vorda
