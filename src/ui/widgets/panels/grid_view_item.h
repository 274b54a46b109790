#pragma once

#include <optional>
#include <type_traits>

#include "ui/framework/view/cb_view.h"

namespace vorda {

/// A cell of a grid with unfolding rows, apart from its entry. It keeps its own two flags, and every change of them
/// ends in `OnChange`.
class GridViewItemBase : public CBView {
 public:
  using CBView::CBView;

  /// False while the cell is parked, or stands past the end of the data. A plain value is never absent: past the end
  /// of the data such a cell holds the type's default, and shows it.
  bool HasData() const { return hasData; }

  /// Tells the panel, as a tap does. It leaves the selection mark alone.
  virtual void Click();
  void Select();
  void UnSelect();
  void UnFolder();
  void Folder();
  /// Draws `isSelect` and `isUnFolder`.
  virtual void OnChange();

  /// Its object is the selection mark. A cell that has one sets this in `OnReady`.
  Handle<Component> selectComponent;
  /// Both are -1 while the cell is parked.
  int groupIndex = -1;
  int dataIndex = -1;
  bool isSelect = false;
  bool isUnFolder = false;
  /// Set by the panel.
  Action<> OnClick;

 protected:
  /// Clears the flags of a cell that has no entry.
  void DropStateIfEmpty();
  /// The view that holds the cell's panel.
  Handle<CBView> Grandparent() const;

  bool hasData = false;
};

/// The cell of a `GridViewPanel`. `parentPanel` is the view that holds that panel, if it is of that class.
template <class DataType, class ParentPanel = CBView>
class GridViewItem : public GridViewItemBase {
 public:
  using Entry = DataType;
  using GridViewItemBase::GridViewItemBase;

  /// Null, or the type's default, without an entry.
  REFLECTED DataType Data() const { return data; }

  REFLECTED void SetData(std::optional<DataType> newData, int group, int index) {
    groupIndex = group;
    dataIndex = index;
    hasData = newData.has_value() || (kPlainValue && index >= 0);
    data = newData ? std::move(*newData) : DataType();
    OnData(data);
  }

  REFLECTED Handle<ParentPanel> parentPanel;

 protected:
  void OnReady() override {
    GridViewItemBase::OnReady();
    parentPanel = Grandparent().template As<ParentPanel>();
  }

  /// Shows or hides the cell. An override calls this first, and then draws the entry if the cell `HasData`.
  REFLECTED virtual void OnData(const DataType& newData) {
    SetVisible(hasData);
    DropStateIfEmpty();
  }

  REFLECTED DataType data{};

 private:
  static constexpr bool kPlainValue = std::is_arithmetic_v<DataType> || std::is_enum_v<DataType>;
};

/// The cell of a `GridViewExPanel`. It is shown and hidden as a view, so its activation hooks run.
template <class DataType, class ParentPanel = CBView>
class GridViewExItem : public GridViewItem<DataType, ParentPanel> {
 public:
  using GridViewItem<DataType, ParentPanel>::GridViewItem;

  /// During `OnData`, `Data` is still the entry before.
  REFLECTED void SetData(std::optional<DataType> newData, int group) {
    this->hasData = newData.has_value();
    DataType entry = newData ? std::move(*newData) : DataType();
    OnData(entry);
    this->groupIndex = group;
    this->data = std::move(entry);
  }

  void Click() override {
    this->isSelect = true;
    this->OnChange();
    this->OnClick();
  }

  /// The cell's own rectangle, taken when it is ready.
  REFLECTED Handle<RectTransform> rectTransform;

 protected:
  void OnReady() override {
    GridViewItem<DataType, ParentPanel>::OnReady();
    rectTransform = this->GetRectTransform();
  }

  void OnData(const DataType& newData) override {
    this->SetActive(this->hasData);
    this->DropStateIfEmpty();
  }
};

}  // namespace vorda
