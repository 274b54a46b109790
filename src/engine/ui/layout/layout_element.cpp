/*
 * Stores an element's layout wishes and marks the element after each change, and also when the
 * component is switched on or off, because a disabled one is passed over in layout.
 */
#include "engine/ui/layout/layout_element.h"

#include "engine/ui/layout/layout.h"

namespace engine {

void LayoutElement::SetPreferred(Vector2 size) {
  preferred = size;
  Layout::MarkDirty(GetRectTransform());
}

void LayoutElement::SetFlexible(Vector2 weights) {
  flexible = weights;
  Layout::MarkDirty(GetRectTransform());
}

void LayoutElement::SetIgnoresLayout(bool ignores) {
  ignoreLayout = ignores;
  Layout::MarkDirty(GetRectTransform());
}

void LayoutElement::OnEnable() { Layout::MarkDirty(GetRectTransform()); }

void LayoutElement::OnDisable() { Layout::MarkDirty(GetRectTransform()); }

}  // namespace engine
