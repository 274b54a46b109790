#pragma once

#include <vector>

#include "ui/widgets/lists/grid_list.h"
#include "ui/widgets/panels/grid_panel.h"

namespace vorda {

/// The view of a `GridList`.
///
///     BIND Handle<GridListPanel<NoteCell>> notes;
///     ...
///     notes->OnClick = Bind(this, &NotesPanel::ShowNote);
///     notes->SetData(unread, 0);
template <class ItemType>
class REFLECTED GridListPanel : public GridPanel<ItemType> {
 public:
  using GridPanel<ItemType>::GridPanel;

  /// Scrolls to `index` and, if the list `isSelectClick`, clicks it. An index outside the data clears the selection.
  void SetData(SharedList<typename ItemType::Entry> list, int index) {
    this->dataList = std::move(list);
    const int target = this->ClampToData(index);
    if (target != index) this->selectedIndex = -1;
    gridView->SetData(this->dataList.Count());
    gridView->Select(target, true);
    if (gridView->isSelectClick) this->Click(index);
  }

  /// Clicks an entry, first jumping to it if it is out of view.
  REFLECTED void Select(int index) {
    if (!this->dataList.HasIndex(index)) return;
    const int first = gridView->dataIndex;
    if (index < first || index > first + gridView->viewCount - 1) gridView->Select(index, true);
    this->Click(index);
  }

  REFLECTED void Deselect() {
    const Handle<RectTransform> row = gridView->GetItem(std::exchange(this->selectedIndex, -1));
    if (row) this->itemDic.at(row)->UnSelect();
  }

  /// Unlike `Deselect`, and unlike the other panels, this leaves the mark until its cell is bound again.
  REFLECTED void ClearSelect() { this->selectedIndex = -1; }

  /// Removes the entry from the data too. If it was selected, its successor is clicked.
  REFLECTED void Remove(int index) {
    if (!this->dataList.HasIndex(index)) return;
    const bool wasSelected = index == this->selectedIndex;
    this->RemoveEntry(index);
    gridView->RemoveItem(index);
    if (wasSelected) this->Click(this->ClampToData(index));
  }

  REFLECTED void RemoveSelected() { Remove(this->selectedIndex); }

  /// The cells that are bound and shown, in the order of the data.
  REFLECTED std::vector<Handle<ItemType>> GetItemList() const {
    std::vector<Handle<ItemType>> cells;
    for (int index = gridView->dataIndex; index < gridView->dataIndex + gridView->cacheCount; ++index) {
      const Handle<RectTransform> row = gridView->GetItem(index);
      if (row && row->GetGameObject()->IsActiveSelf()) cells.push_back(this->itemDic.at(row));
    }
    return cells;
  }

  REFLECTED Handle<GridList> gridView;

 protected:
  void OnReady() override {
    GridPanel<ItemType>::OnReady();
    gridView = this->Source()->template GetComponent<GridList>();
    for (const Handle<RectTransform> row : gridView->CacheList()) this->AddItem(this, row);
    gridView->OnItemFresh = Bind(this, &GridListPanel::OnItemFresh);
    gridView->OnChangeSelect = Bind(this, &GridListPanel::OnChangeSelect);
  }

  void OnItemClick(Handle<ItemType> target) override {
    GridPanel<ItemType>::OnItemClick(target);
    // The screen may have closed in answer to the click.
    if (!this->IsDisposed() && gridView->isAutoChangeSelect) gridView->Select(this->selectedIndex, false);
  }

  /// A picker has been dragged to that row.
  REFLECTED virtual void OnChangeSelect(Handle<RectTransform> row, int index) {
    if (row) this->itemDic.at(row)->Click();
  }
};

}  // namespace vorda
