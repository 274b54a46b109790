#include "ui/widgets/lists/grid_form_mono.h"

#include <algorithm>

#include "core/objects/activation.h"

namespace vorda {

void GridFormMono::SetData(int count, int selectIndex) {
  Regroup(count, selectIndex);
  FreshSize();
  Reveal(selectIndex);
}

void GridFormMono::FreshPosition(int) { PlaceBoundCells(); }

void GridFormMono::FreshSize() {
  StartMap();
  // Never shorter than the form, in play too, so that the scroll range is never negative.
  SizeContent(std::max(GroupsLength(), ViewLength()));
}

void GridFormMono::FreshEditor() {
  GroupedGrid::FreshEditor();
  // A form of one column has no pitch across by now: its cells are as narrow, or as low, as that.
  for (const Handle<RectTransform> cell : pool.Free()) cell->SetSize({itemWidth, itemHeight});
}

void GridFormMono::OnAfterLoad() {
  GroupedGrid::OnAfterLoad();
  if (!scrollRect) return;
  FillViewport();
  FreshSize();
}

void GridFormMono::FillViewport() {
  if (const Handle<RectTransform> viewport = scrollRect->viewport) {
    viewport->SetPivot({0, 1});
    viewport->StretchToParent();
  }
}

void GridFormMono::OnScrolled(Vector2 position) {
  ExtentionNorra::SafeSetActive(nextTips, groupView < groupCount && IsBeforeEnd(position));
}

Handle<RectTransform> GridFormMono::MakeCell(const std::string& cellName) {
  const Handle<GameObject> existing = itemTemplate->GetGameObject()->Parent()->FindChild(cellName);
  if (!existing) return GroupedGrid::MakeCell(cellName);
  existing->SetActive(false);
  return RectTransform::Require(existing);
}

void GridFormMono::Report(Handle<RectTransform> cell, int dataIndex, int) { OnItemFresh(cell, dataIndex); }

}  // namespace vorda
