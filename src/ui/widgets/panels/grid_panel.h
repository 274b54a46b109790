#pragma once

#include <tsl/ordered_map.h>

#include <utility>

#include "ui/widgets/panels/grid_item.h"
#include "ui/widgets/panels/shared_list.h"

namespace vorda {

/// The typed side of a recycling list: one `ItemType`, a `GridItem`, for each object of the pool, and the selection.
/// That is held as a data index, so it outlasts scrolling and new data.
template <class ItemType>
class GridPanel : public GridPanelBase {
 public:
  using DataType = typename ItemType::Entry;
  using GridPanelBase::GridPanelBase;

  bool IsSelect(int index) const override { return index == selectedIndex; }

  /// The cell that shows that index; absent when it is scrolled away.
  REFLECTED Handle<ItemType> GetItem(int index) const {
    if (index < 0) return nullptr;
    for (const auto& [object, cell] : itemDic) {
      if (cell->index == index) return cell;
    }
    return nullptr;
  }

  /// As a tap on its cell, if it has one.
  REFLECTED void Click(int index) {
    if (const Handle<ItemType> cell = GetItem(index)) cell->Click();
  }

  REFLECTED void ClearSelect() {
    if (selectedIndex < 0) return;
    selectedIndex = -1;
    if (selectView) selectView->UnSelect();
  }

  REFLECTED void RefreshSelect() {
    if (selectView) selectView->Refresh();
  }

  REFLECTED void Refresh() {
    for (const auto& [object, cell] : itemDic) cell->Refresh();
  }

  SharedList<DataType> dataList;
  /// In the order of the pool.
  tsl::ordered_map<Handle<RectTransform>, Handle<ItemType>> itemDic;
  /// A cell has been clicked, and is now the selected one.
  REFLECTED Action<Handle<ItemType>> OnClick;
  /// Negative for none.
  REFLECTED int selectedIndex = -1;
  /// The entry that was clicked last.
  REFLECTED DataType selectedData{};
  /// The cell that shows the selected entry, or that showed it last.
  REFLECTED Handle<ItemType> selectView;

 protected:
  void OnDispose() override {
    GridPanelBase::OnDispose();
    OnClick = nullptr;
  }

  /// A cell that is not attached yet. A list of scripted cells gives each its script here.
  virtual Owned<ItemType> MakeItem() { return MakeOwned<ItemType>(); }

  REFLECTED virtual void OnItemClick(Handle<ItemType> target) {
    if (selectedIndex >= 0 && selectView) selectView->UnSelect();
    target->Select();
    selectedData = target->Data();
    selectedIndex = target->index;
    selectView = target;
    OnClick(target);
  }

  REFLECTED virtual void OnItemFresh(Handle<RectTransform> row, int index) {
    if (row) BindItem(itemDic.at(row), index);
  }

  /// Makes the cell of an object, as a child of `container`.
  Handle<ItemType> AddItem(Handle<CBView> container, Handle<RectTransform> object) {
    Owned<ItemType> made = MakeItem();
    const Handle<ItemType> cell = itemDic[object] = made;
    cell->GridItemBase::OnClick = Bind(this, [this, cell](Handle<GridItemBase>) { OnItemClick(cell); });
    container->AddView(std::move(made), object->GetGameObject());
    return cell;
  }

  void BindItem(Handle<ItemType> cell, int index) {
    cell->SetData(dataList.At(index), index);
    FollowSelection(cell, index);
  }

  /// The cell that now shows the selected entry carries its mark from here on, so that the next click takes the mark
  /// off it and not off a cell that has since been given another entry.
  void FollowSelection(Handle<ItemType> cell, int index) {
    if (index >= 0 && index == selectedIndex) selectView = cell;
  }

  /// Takes an entry out of the data. The selected index stays, and so passes to whichever entry comes to stand there.
  void RemoveEntry(int index) { dataList.RemoveAt(index); }

  int ClampToData(int index) const { return engine::Clamp(index, 0, dataList.Count() - 1); }
};

}  // namespace vorda
