#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/widgets/lists/grid_list.h"
#include "ui/widgets/panels/grid_panel.h"

namespace vorda {

template <class ItemType>
class GridGroupPanel;

/// One row of a `GridGroupPanel`. It is a cell itself, whose entry is the row's first and whose index is the row's.
/// Its cells are the children of its object "childList"; a tap on one is a tap on the row, which the panel sets.
template <class ItemType>
class REFLECTED GridGroupItem : public GridItem<typename ItemType::Entry> {
 public:
  /// The parent of the row's cells.
  REFLECTED Handle<RectTransform> childList;
  /// The panel that the row belongs to.
  REFLECTED Handle<GridGroupPanel<ItemType>> parent;
  /// In the order of the children.
  REFLECTED std::vector<Handle<ItemType>> itemList;

  /// Gives the row's `i`th cell an entry, or none, at that index of the data.
  REFLECTED void SetItemData(std::optional<typename ItemType::Entry> data, int i, int index) {
    itemList.at(i)->SetData(std::move(data), index);
  }

 protected:
  REFLECTED void OnReady() override {
    GridItem<typename ItemType::Entry>::OnReady();
    parent = this->template GetParent<GridGroupPanel<ItemType>>();
    childList = RectTransform::Require(this->Source()->FindInTree("childList"));
    childList->GetGameObject()->SetActive(true);
    for (const Handle<Transform> child : childList->Children()) {
      Owned<ItemType> made = MakeOwned<ItemType>();
      made->GridItemBase::OnClick = this->OnClick;
      itemList.push_back(made);
      this->AddView(std::move(made), child->GetGameObject());
    }
  }
};

/// The view of a `GridList` each of whose rows holds the same number of cells, below an object "childList".
template <class ItemType>
class REFLECTED GridGroupPanel : public GridPanel<ItemType> {
 public:
  using GridPanel<ItemType>::GridPanel;

  /// Scrolls to the row of `index` and, if the list `isSelectClick`, clicks that entry.
  void SetData(SharedList<typename ItemType::Entry> list, int index) {
    this->dataList = std::move(list);
    gridView->SetData(RowCount());
    const int row = static_cast<int>(std::floor(static_cast<double>(index) / groupSize));
    gridView->Select(engine::Clamp(row, 0, RowCount() - 1), false);
    if (gridView->isSelectClick) this->Click(index);
  }

  /// Removes the entry from the data too, and clicks the one that takes its place. With one cell to a row, the list
  /// moves the rows after it up and binds them again itself; with more, the rows in view are bound again here.
  REFLECTED void Remove(int index) {
    if (!this->dataList.HasIndex(index)) return;
    this->RemoveEntry(index);
    if (RowCount() < gridView->DataCount()) gridView->RemoveItem(index / groupSize);
    if (groupSize > 1) {
      for (int row = gridView->dataIndex; row < gridView->dataIndex + gridView->cacheCount; ++row) {
        OnItemFresh(gridView->GetItem(row), row);
      }
    }
    this->Click(this->ClampToData(index));
  }
  REFLECTED void Remove(Handle<ItemType> item) { Remove(item->index); }
  REFLECTED void RemoveSelected() { Remove(this->selectedIndex); }

  REFLECTED Handle<GridList> gridView;
  /// Cells to a row.
  REFLECTED int groupSize = 0;
  /// The view of each row, by the row.
  REFLECTED tsl::ordered_map<Handle<RectTransform>, Handle<GridGroupItem<ItemType>>> groupDic;

 protected:
  void OnReady() override {
    GridPanel<ItemType>::OnReady();
    gridView = this->Source()->template GetComponent<GridList>();
    for (const Handle<RectTransform> row : gridView->CacheList()) AddGroup(row);
    gridView->OnItemFresh = Bind(this, &GridGroupPanel::OnItemFresh);
  }

  REFLECTED void OnItemFresh(Handle<RectTransform> row, int rowIndex) override {
    if (!row) return;
    const Handle<GridGroupItem<ItemType>> group = groupDic.at(row);
    const int first = rowIndex * groupSize;
    group->SetData(this->dataList.At(first), rowIndex);
    for (int i = 0; i < groupSize; ++i) {
      group->SetItemData(this->dataList.At(first + i), i, first + i);
      // As in the other panels, or the next click would leave the mark on the cell that now shows the selection.
      this->FollowSelection(group->itemList.at(i), first + i);
    }
  }

 private:
  void AddGroup(Handle<RectTransform> row) {
    Owned<GridGroupItem<ItemType>> made = MakeOwned<GridGroupItem<ItemType>>();
    const Handle<GridGroupItem<ItemType>> group = groupDic[row] = made;
    group->OnClick = Bind(this, [this](Handle<GridItemBase> target) {
      // The row is a cell too, but only the cells that it holds are the panel's items.
      if (const Handle<ItemType> cell = target.As<ItemType>()) this->OnItemClick(cell);
    });
    this->AddView(std::move(made), row->GetGameObject());
    // A row without cells still counts one, so that the row count never divides by zero.
    if (groupSize < 1) groupSize = std::max(static_cast<int>(group->itemList.size()), 1);
    for (const Handle<ItemType> cell : group->itemList) this->itemDic[cell->GetRectTransform()] = cell;
  }

  int RowCount() const { return (this->dataList.Count() + groupSize - 1) / groupSize; }
};

}  // namespace vorda
