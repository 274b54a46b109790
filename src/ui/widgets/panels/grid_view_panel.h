#pragma once

#include <unordered_map>
#include <vector>

#include "ui/widgets/effects/ui_masks.h"
#include "ui/widgets/lists/grid_view.h"
#include "ui/widgets/panels/grid_view_item.h"
#include "ui/widgets/panels/shared_list.h"

namespace vorda {

/// What the views of a `GridView` and of a `GridViewEx` share. Iterating over one gives its cells.
template <class ItemType, class Grid>
class GridViewPanelBase : public CBView {
 public:
  using DataType = typename ItemType::Entry;
  using CBView::CBView;

  /// As a tap on its cell, if it has one.
  REFLECTED void Click(int index) {
    if (const Handle<RectTransform> object = gridView->GetItem(index)) itemDic.at(object)->Click();
  }

  auto begin() const { return itemList.begin(); }
  auto end() const { return itemList.end(); }

  REFLECTED Handle<Grid> gridView;
  /// Every cell, bound or not, in the order of the pool.
  REFLECTED std::vector<Handle<ItemType>> itemList;
  SharedList<DataType> dataList;
  /// Gives the entry of the cell that was clicked.
  REFLECTED Action<DataType> OnClick;

 protected:
  void OnReady() override {
    CBView::OnReady();
    gridView = Source()->template GetComponent<Grid>();
    for (const Handle<RectTransform> object : gridView->ChildList()) {
      Owned<ItemType> made = MakeOwned<ItemType>();
      const Handle<ItemType> cell = itemDic[object] = itemList.emplace_back(made);
      cell->GridViewItemBase::OnClick = Bind(this, [this, cell] { OnItemClick(cell); });
      AddView(std::move(made), object->GetGameObject());
    }
    gridView->OnItemFresh = Bind(this, &GridViewPanelBase::OnItemFresh);
  }

  REFLECTED virtual void OnItemClick(Handle<ItemType> cell) { OnClick(cell->Data()); }
  REFLECTED virtual void OnItemFresh(Handle<RectTransform> object, int index, int row) = 0;

  std::unordered_map<Handle<RectTransform>, Handle<ItemType>> itemDic;
};

/// The view of a `GridView`, with cells that are `GridViewItem`s. What it knows of the last click outlasts new data.
template <class ItemType>
class REFLECTED GridViewPanel : public GridViewPanelBase<ItemType, GridView> {
 public:
  using GridViewPanelBase<ItemType, GridView>::GridViewPanelBase;

  /// Unfolds the row of `index`, none for a negative one, and scrolls to it. Nothing is clicked.
  void SetData(SharedList<typename ItemType::Entry> list, int index) {
    this->dataList = std::move(list);
    this->gridView->SetData(this->dataList.Count(), index);
    if (const Handle<UIClipMask> clip = this->gridView->template GetComponent<UIClipMask>()) clip->SetMat();
    if (const Handle<UIImageMask> mask = this->gridView->template GetComponent<UIImageMask>()) mask->SetMat();
  }

  /// Unfolds that cell's row, and folds any other.
  REFLECTED void UnFolder(Handle<ItemType> item) {
    const int row = item->groupIndex;
    for (const Handle<ItemType> cell : this->itemList) cell->groupIndex == row ? cell->UnFolder() : cell->Folder();
    this->gridView->SetUnFolder(row);
  }

  REFLECTED void Folder(Handle<ItemType> item = nullptr) {
    for (const Handle<ItemType> cell : this->itemList) cell->Folder();
    this->gridView->SetUnFolder(-1);
  }

  REFLECTED void FreshItems() {
    for (const Handle<ItemType> cell : this->itemList) cell->OnChange();
  }

  /// Unselects the cell. Its entry is marked again when it is next bound, unless `ResetSelected` follows.
  REFLECTED void UnSelectAll() {
    if (last) last->UnSelect();
    last = nullptr;
  }

  REFLECTED void ResetSelected() { selectGroupIndex = kNoRow; }

  /// The cell of the entry that was clicked last.
  REFLECTED Handle<ItemType> GetLast() const { return last; }
  REFLECTED Handle<ItemType> curItem() const { return last; }
  /// Every cell, in the order of the pool.
  REFLECTED std::vector<Handle<ItemType>> ItemList() const { return this->itemList; }

  /// The cells that are shown, in the order of the pool.
  REFLECTED std::vector<Handle<ItemType>> GetItemList() const {
    std::vector<Handle<ItemType>> cells = this->itemList;
    std::erase_if(cells, [](Handle<ItemType> cell) { return !cell || !cell->Source()->IsActiveSelf(); });
    return cells;
  }

  /// The data index that was clicked last.
  REFLECTED int SelectIndex = 0;

 protected:
  void OnItemClick(Handle<ItemType> cell) override {
    if (last && last != cell) last->UnSelect();
    selectGroupIndex = cell->groupIndex;
    SelectIndex = cell->dataIndex;
    last = cell;
    GridViewPanelBase<ItemType, GridView>::OnItemClick(cell);
  }

  void OnItemFresh(Handle<RectTransform> object, int index, int row) override {
    if (!object) return;
    const Handle<ItemType> cell = this->itemDic.at(object);
    // An index past the data has no entry: its cell hides, unless entries are plain values, which show the default.
    cell->SetData(this->dataList.At(index), row, index);
    // Every cell of the row clicked last is marked again, though a click marks only its own cell.
    if (cell->groupIndex == selectGroupIndex) cell->Select();
    // A parked cell has been folded; a cell that has never been told shows its template's look.
    const int unfolded = this->gridView->unfolderIndex;
    if (unfolded >= 0 && unfolded == row) cell->UnFolder();
  }

 private:
  static constexpr int kNoRow = -2;

  REFLECTED Handle<ItemType> last;
  REFLECTED int selectGroupIndex = kNoRow;
};

/// The view of a `GridViewEx`, with cells that are `GridViewExItem`s: one for every entry.
template <class ItemType>
class REFLECTED GridViewExPanel : public GridViewPanelBase<ItemType, GridViewEx> {
 public:
  using GridViewPanelBase<ItemType, GridViewEx>::GridViewPanelBase;

  void SetData(SharedList<typename ItemType::Entry> list, int index) {
    this->dataList = std::move(list);
    this->gridView->cacheCount = this->dataList.Count();
    this->gridView->SetData(this->dataList.Count(), index);
  }

 protected:
  void OnItemFresh(Handle<RectTransform> object, int index, int) override {
    const auto found = this->itemDic.find(object);
    if (found != this->itemDic.end()) found->second->SetData(this->dataList.At(index), -1);
  }
};

}  // namespace vorda
