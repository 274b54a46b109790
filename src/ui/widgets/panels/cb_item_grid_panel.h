#pragma once

#include "ui/framework/cells/cb_list_cell.h"
#include "ui/widgets/lists/grid_and_loop.h"
#include "ui/widgets/panels/shared_list.h"

namespace vorda {

/// A list of cells that scrolls over more data than it has cells. The `GridAndLoop` of its template gives the layout,
/// and is replaced by a `gridType`. A null entry hides its cell.
template <class itemType, class sourceTemplateType, std::derived_from<GridAndLoopBase> gridType = GridAndLoop>
class REFLECTED CBItemGridPanel : public CBListItemCell<itemType, sourceTemplateType> {
 public:
  using CBListItemCell<itemType, sourceTemplateType>::CBListItemCell;

  REFLECTED Handle<gridType> GridLoop() const { return gridLoop; }
  REFLECTED void PositionAtIndex(int index, int offset) { gridLoop->PositionAtIndex(index, offset); }

 protected:
  void OnReady() override {
    CBListItemCell<itemType, sourceTemplateType>::OnReady();
    initGridCell();
    gridLoop->onInitializeItem = Bind(this, &CBItemGridPanel::RefreshItem);
  }

  void OnDispose() override {
    if (gridLoop) gridLoop->onInitializeItem = nullptr;
    gridLoop = nullptr;
  }

  void onSourceData() override {
    gridLoop->maxIndex = this->ItemCount();
    gridLoop->InitList();
  }

 private:
  void initGridCell() {
    const Handle<GridAndLoop> authored = this->Source()->template GetComponent<GridAndLoop>();
    gridLoop = this->Source()->template AddComponent<gridType>();
    gridLoop->startX = authored->startX;
    gridLoop->startY = authored->startY;
    gridLoop->cell_x = authored->cell_x;
    gridLoop->cell_y = authored->cell_y;
    gridLoop->ConstraintCount = authored->ConstraintCount;
    gridLoop->arrangeType = authored->arrangeType;
    gridLoop->cullContent = false;
    engine::Destroy(authored);
  }

  void RefreshItem(Handle<GameObject> item, int wrapIndex, int realIndex) {
    const int count = this->ItemCount();
    if (wrapIndex >= count) return;
    const sourceTemplateType entry = this->sourceData[(realIndex % count + count) % count];
    const bool isPresent = !SharedList<sourceTemplateType>::IsNull(entry);
    if (isPresent) item->SetActive(true);
    this->At(wrapIndex)->SetTemplate(entry);
    if (!isPresent) item->SetActive(false);
  }

  Handle<gridType> gridLoop;
};

}  // namespace vorda
