#pragma once

#include <utility>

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
    MakeCells();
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
    gridView->OnItemFresh = Bind(this, &GridFormPanel::OnItemFresh);
    // A grid in a part that is hidden when the screen is bound, such as a chooser that a tap brings up, makes its cells
    // when it is first given entries, so that opening the screen does not build cells that it does not show.
    if (this->Source()->IsActiveInHierarchy()) MakeCells();
  }

 private:
  /// Reads the pool once, and gives each of its cells its view.
  void MakeCells() {
    if (std::exchange(cellsMade, true)) return;
    for (const Handle<RectTransform> cell : gridView->ChildList()) this->AddItem(this, cell);
  }

  bool cellsMade = false;
};

}  // namespace vorda
