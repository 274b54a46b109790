#pragma once

#include "ui/widgets/lists/grid_form_mono.h"
#include "ui/widgets/panels/grid_panel.h"

namespace vorda {

/// The view of a `GridFormMono`.
template <class ItemType>
class REFLECTED GridFormPanel : public GridPanel<ItemType> {
 public:
  using GridPanel<ItemType>::GridPanel;

  /// Scrolls to `index` and, with `autoSelect`, clicks it. A negative one clears the selection.
  void SetData(SharedList<typename ItemType::Entry> list, int index) {
    this->dataList = std::move(list);
    if (index < 0) this->selectedIndex = index;
    gridView->SetData(this->dataList.Count(), index);
    if (autoSelect) this->Click(index);
  }

  REFLECTED Handle<GridFormMono> gridView;
  REFLECTED bool autoSelect = true;

 protected:
  void OnReady() override {
    GridPanel<ItemType>::OnReady();
    gridView = this->Source()->template GetComponent<GridFormMono>();
    for (const Handle<RectTransform> cell : gridView->ChildList()) this->AddItem(this, cell);
    gridView->OnItemFresh = Bind(this, &GridFormPanel::OnItemFresh);
  }
};

}  // namespace vorda
