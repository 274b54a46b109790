#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "core/objects/activation.h"
#include "core/objects/hierarchy.h"
#include "ui/framework/view/cb_view.h"
#include "ui/widgets/panels/shared_list.h"

namespace vorda {

/// What a `ListView` knows of its panel, whatever the types of its entries.
class ListPanelBase : public CBView {
 public:
  using CBView::CBView;

  virtual void Select(int index);
  virtual void Deselect(int index);
};

/// The half of a `ListView` that does not depend on the type of its entry.
class ListViewBase : public CBView {
 public:
  bool HasData() const { return hasData; }

  /// These two ask the panel, which keeps the one selection. A view's own button calls them.
  void TrySelect();
  void TryDeselect();
  /// These two are the panel's answer. Their hooks run only on a change.
  void Select();
  virtual void Deselect();
  /// Runs `OnRefresh` if there is an entry to draw.
  void Refresh();

  Handle<ListPanelBase> listPanel;
  int index = -1;
  bool isSelected = false;

 protected:
  void OnReady() override;
  /// The view has been given an entry; `OnRefresh` follows. One whose list can grow again shows itself here.
  virtual void OnData();
  /// The view has been left without an entry, and hides.
  virtual void OnNull();
  virtual void OnSelect();
  virtual void OnDeselect();

  void Rebind(bool hasEntry, int newIndex);

 private:
  bool hasData = false;
};

/// The view of one entry of a `ListPanel`.
template <class TemplateData>
class ListView : public ListViewBase {
 public:
  using Entry = TemplateData;

  REFLECTED TemplateData Data() const { return data; }

  REFLECTED void SetData(std::optional<TemplateData> newData, int newIndex) {
    data = newData ? std::move(*newData) : TemplateData();
    Rebind(newData.has_value(), newIndex);
  }

 protected:
  REFLECTED TemplateData data{};
};

/// A short list without recycling. It copies its first child once for each entry and keeps the copies; a layout group
/// on its object lines them up.
template <class TView>
class REFLECTED ListPanel : public ListPanelBase {
 public:
  using ListPanelBase::ListPanelBase;

  /// An `index` that names no view leaves the selection as it is.
  void SetData(const SharedList<typename TView::Entry>& list, int index) {
    for (int i = 0; i < std::max<int>(list.Count(), childList.size()); ++i) {
      if (i == std::ssize(childList))
        childList.push_back(AddView<TView>(ExtentionNorra::Clone(Template)->GetGameObject()));
      childList[i]->SetData(list.At(i), i);
    }
    Select(index);
  }

  REFLECTED void Select(int index) override {
    if (index < 0 || index >= std::ssize(childList)) return;
    if (selectView && selectView->index != index) selectView->Deselect();
    selectView = childList[index];
    selectView->Select();
    OnSelect(index);
  }

  REFLECTED void Deselect(int index) override {
    if (selectView && selectView->index == index) Deselect();
  }

  REFLECTED void Deselect() {
    if (!selectView) return;
    selectView->Deselect();
    lastSelect = std::exchange(selectView, nullptr);
  }

  REFLECTED void RefeshSelect() {
    if (selectView) selectView->Refresh();
  }

  REFLECTED void Refesh() {
    for (const Handle<TView> view : childList) view->Refresh();
  }

  REFLECTED Handle<Transform> Template;
  /// It grows with the data, and never shrinks.
  REFLECTED std::vector<Handle<TView>> childList;
  /// The view that was deselected last.
  REFLECTED Handle<TView> lastSelect;
  REFLECTED Handle<TView> selectView;
  /// Gives the index at every selection, even of the view that was selected already.
  REFLECTED Action<int> OnSelect;

 protected:
  void OnReady() override {
    Template = Source()->GetTransform()->Child(0);
    ExtentionNorra::InActive(Template);
  }
};

}  // namespace vorda
