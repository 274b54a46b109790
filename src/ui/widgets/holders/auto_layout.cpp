/*
 * Stacks the wanted blocks of a list downwards. `Set` only changes a flag; `Fresh` then shows or
 * hides each object and walks the items in list order, with a running height that gives each block
 * its y.
 */
#include "ui/widgets/holders/auto_layout.h"

#include "core/objects/activation.h"
#include "core/util/collections.h"
#include "core/visuals/rects.h"

namespace vorda {

void AutoLayoutItem::OnCreate() { rectTransform = GetRectTransform(); }

void AutoLayoutItem::ShowSeperator() { ExtentionNorra::Active(separator); }

void AutoLayoutItem::HideSeperator() { ExtentionNorra::InActive(separator); }

float AutoLayoutItem::seperatorHeight() const { return separator ? separator->Size().y : 0; }

void AutoLayout::Set(int index, bool isActive) {
  if (const Handle<AutoLayoutItem> item = ExtentionBase::GetAt(items, index)) item->isActive = isActive;
}

void AutoLayout::Fresh() {
  float height = 0;
  for (const Handle<AutoLayoutItem> item : items) {
    item->GetGameObject()->SetActive(item->isActive);
    if (!item->isActive) continue;
    ExtentionNorra::_SetAnchoredPositionY(item->rectTransform, -height);
    const bool isFirst = height <= 0;
    isFirst ? item->HideSeperator() : item->ShowSeperator();
    // The first block loses its separator's height: with blocks of 50 and separators of 10, the
    // second starts at -40 and the third at -90.
    height = isFirst ? item->Height - item->seperatorHeight() : height + item->Height;
  }
}

}  // namespace vorda
