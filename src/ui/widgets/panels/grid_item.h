#pragma once

#include <optional>

#include "ui/framework/view/cb_view.h"

namespace vorda {

/// What a cell knows of its panel, whatever the types of its entries.
class GridPanelBase : public CBView {
 public:
  using CBView::CBView;

  virtual bool IsSelect(int index) const;
};

/// The half of a `GridItem` that does not depend on the type of its entry.
class GridItemBase : public CBView {
 public:
  /// False while the cell is parked, or stands past the end of the data.
  bool HasData() const { return hasData; }

  /// Selects the cell and tells the screen, as a tap does. A cell's button calls it.
  void Click();
  /// Runs `OnRefresh` if there is an entry to draw.
  void Refresh();
  /// These two switch the selection mark; a cell without one is drawn again, and goes by `IsSelected`.
  virtual void Select();
  virtual void UnSelect();

  /// Its object is the selection mark. A cell that has one sets this in `OnReady`.
  Handle<Component> selectComponent;
  /// The parts that show without an entry and with one. Both start as the whole cell, which then hides when empty.
  Handle<RectTransform> none;
  Handle<RectTransform> detail;
  Handle<GridPanelBase> grid;
  /// Negative while the cell is parked.
  int index = -1;
  bool IsSelected = false;
  /// Set by the panel.
  Action<Handle<GridItemBase>> OnClick;

 protected:
  void OnReady() override;
  /// The cell has been given another entry, or none. An override calls this first.
  virtual void OnData();

  void Rebind(bool hasEntry, int newIndex);

 private:
  void ShowSelection(bool isSelected);

  bool hasData = false;
};

/// The view of one recycled row or cell. It is bound to many entries in turn, so `OnRefresh` draws everything anew from
/// `Data`. `parentPanel` is the nearest view of that class above it.
///
///     class NoteCell : public GridItem<std::shared_ptr<Note>, NotesPanel> { ... };
template <class DataType, class ParentPanel = CBView>
class GridItem : public GridItemBase {
 public:
  using Entry = DataType;

  /// Null, or the type's default, without an entry.
  REFLECTED DataType Data() const { return data; }

  virtual void SetData(std::optional<DataType> newData, int newIndex) {
    data = newData ? std::move(*newData) : DataType();
    Rebind(newData.has_value(), newIndex);
  }

  REFLECTED Handle<ParentPanel> parentPanel;

 protected:
  void OnReady() override {
    GridItemBase::OnReady();
    parentPanel = GetParent<ParentPanel>();
  }

  REFLECTED DataType data{};
};

}  // namespace vorda
