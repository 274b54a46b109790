// Lists with one cell for each child that their object has in the template. They neither make nor hide any.
//
//     BIND Handle<CBListItemCell<StarCell, int>> stars;
#pragma once

#include <vector>

#include "engine/object/signal.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/cells/cb_item_cell.h"

namespace vorda {

template <class itemType>
class REFLECTED CBListCell : public CBView {
 public:
  using CBView::CBView;

  REFLECTED int Count() const { return static_cast<int>(_items.size()); }
  /// Throws std::out_of_range.
  REFLECTED Handle<itemType> At(int index) const { return _items.at(index); }
  REFLECTED const std::vector<Handle<itemType>>& List() const { return _items; }

 protected:
  void OnReady() override {
    for (const Handle<Transform> child : Source()->GetTransform()->Children()) {
      Owned<itemType> cell = MakeCell();
      _items.push_back(cell);
      AddView(std::move(cell), child->GetGameObject());
    }
  }

  virtual Owned<itemType> MakeCell() { return MakeOwned<itemType>(); }

 private:
  REFLECTED std::vector<Handle<itemType>> _items;
};

/// Shows a list of data by position. The cells beyond its end get a default template.
template <class itemType, class sourceTemplateType>
class REFLECTED CBListItemCell : public CBListCell<itemType> {
 public:
  using CBListCell<itemType>::CBListCell;

  REFLECTED void SetSourceData(std::vector<sourceTemplateType> data) {
    _sourceData = std::move(data);
    _itemCount = static_cast<int>(_sourceData.size());
    onSourceData();
  }

 protected:
  /// Every cell learns its place once all are ready.
  void OnReady() override {
    CBListCell<itemType>::OnReady();
    for (int i = 0; i < this->Count(); ++i) this->At(i)->Index = i;
  }

  virtual void onSourceData() {
    for (int i = 0; i < this->Count(); ++i)
      this->At(i)->SetTemplate(i < shownCount() ? _sourceData[i] : sourceTemplateType{});
  }

  /// How many of the data the cells show: the count, which a script may set beyond the data, held to the data.
  int shownCount() const { return std::min(_itemCount, static_cast<int>(_sourceData.size())); }

  REFLECTED std::vector<sourceTemplateType> _sourceData;
  REFLECTED int _itemCount = 0;
};

/// Buttons of which one is chosen: the last one clicked, or the first whenever the list is activated. Showing the
/// choice is left to the listeners.
template <std::derived_from<CBBridgeButton> selectionItemType>
class REFLECTED CBSelectionListCell : public CBListCell<selectionItemType> {
 public:
  using Cell = Handle<selectionItemType>;

  /// Listeners that are added before the list is ready are dropped.
  REFLECTED void AddSelectedEvent(Action<Cell> callback) { _onSelectedCall.Add(std::move(callback)); }
  REFLECTED void SetSelected(Cell cell) {
    if (std::exchange(_selected, cell) != cell) _onSelectedCall(cell);
  }

 protected:
  void OnReady() override {
    CBListCell<selectionItemType>::OnReady();
    _onSelectedCall.Clear();
    for (const Cell cell : this->List()) cell->AddClickEvent(Bind(this, [this, cell] { SetSelected(cell); }));
  }
  void onActive() override {
    if (this->Count() > 0) SetSelected(this->At(0));
  }
  void OnDispose() override { _onSelectedCall.Clear(); }

 private:
  REFLECTED Cell _selected;
  REFLECTED Signal<Cell> _onSelectedCall;
};

}  // namespace vorda
