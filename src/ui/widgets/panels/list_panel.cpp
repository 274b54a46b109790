/*
 * Carries selection requests from a view to its panel, and turns each new binding into hooks:
 * `OnNull` for an empty slot, or `OnData` and then `OnRefresh`.
 */
#include "ui/widgets/panels/list_panel.h"

namespace vorda {

void ListPanelBase::Select(int) {}
void ListPanelBase::Deselect(int) {}

void ListViewBase::OnReady() { listPanel = GetParent<ListPanelBase>(); }

void ListViewBase::Rebind(bool hasEntry, int newIndex) {
  hasData = hasEntry;
  index = newIndex;
  if (!hasData) return OnNull();
  OnData();
  OnRefresh();
}

void ListViewBase::TrySelect() { listPanel->Select(index); }

void ListViewBase::TryDeselect() { listPanel->Deselect(index); }

void ListViewBase::Select() {
  // The flag is set before the hook runs, so selecting a selected view, even from within
  // `OnSelect`, does nothing.
  if (!std::exchange(isSelected, true)) OnSelect();
}

void ListViewBase::Deselect() {
  if (std::exchange(isSelected, false)) OnDeselect();
}

void ListViewBase::Refresh() {
  if (hasData && index >= 0) OnRefresh();
}

void ListViewBase::OnNull() { SetVisible(false); }

void ListViewBase::OnData() {}
void ListViewBase::OnSelect() {}
void ListViewBase::OnDeselect() {}

}  // namespace vorda
