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

  REFLECTED Handle<gridType> GridLoop() const { return _gridLoop; }
  REFLECTED void PositionAtIndex(int index, int offset) { _gridLoop->PositionAtIndex(index, offset); }

 protected:
  void OnReady() override {
    CBListItemCell<itemType, sourceTemplateType>::OnReady();
    initGridCell();
    _gridLoop->onInitializeItem = Bind(this, &CBItemGridPanel::RefreshItem);
  }

  void OnDispose() override {
    // The component stays on the object, which may outlive the panel: it would call back into a disposed view.
    if (_gridLoop) _gridLoop->onInitializeItem = nullptr;
    _gridLoop = nullptr;
  }

  void onSourceData() override {
    this->_itemCount = static_cast<int>(this->_sourceData.size());
    _gridLoop->maxIndex = this->_itemCount;
    _gridLoop->InitList();
  }

 private:
  void initGridCell() {
    const Handle<GridAndLoop> authored = this->Source()->template GetComponent<GridAndLoop>();
    _gridLoop = this->Source()->template AddComponent<gridType>();
    _gridLoop->startX = authored->startX;
    _gridLoop->startY = authored->startY;
    _gridLoop->cell_x = authored->cell_x;
    _gridLoop->cell_y = authored->cell_y;
    _gridLoop->ConstraintCount = authored->ConstraintCount;
    _gridLoop->arrangeType = authored->arrangeType;
    _gridLoop->cullContent = false;
    _gridLoop->minIndex = 0;
    _gridLoop->maxIndex = 0;
    engine::Destroy(authored);
    this->_itemCount = 0;
  }

  void RefreshItem(Handle<GameObject> item, int wrapIndex, int realIndex) {
    const int count = this->shownCount();
    if (count < 1 || wrapIndex >= count) return;
    // A list that wraps around counts below 0 as well, where a plain remainder would read before the data.
    const sourceTemplateType entry = this->_sourceData[(realIndex % count + count) % count];
    const bool isPresent = !SharedList<sourceTemplateType>::IsNull(entry);
    if (isPresent) item->SetActive(true);
    this->At(wrapIndex)->SetTemplate(entry);
    if (!isPresent) item->SetActive(false);
  }

  REFLECTED Handle<gridType> _gridLoop;
};

}  // namespace vorda
