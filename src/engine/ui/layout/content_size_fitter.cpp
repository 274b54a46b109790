/*
 * Records the fitter in its rectangle's roles while enabled, and marks the layout dirty on
 * enabling and when the fitted axes change.
 */
#include "engine/ui/layout/content_size_fitter.h"

#include "engine/ui/layout/layout.h"

namespace engine {

void ContentSizeFitter::SetFits(bool fitsWidth, bool fitsHeight) {
  width = fitsWidth;
  height = fitsHeight;
  Layout::MarkDirty(GetRectTransform());
}

void ContentSizeFitter::OnEnable() {
  GetRectTransform()->GetRoles().fitter = this;
  Layout::MarkDirty(GetRectTransform());
}

void ContentSizeFitter::OnDisable() { GetRectTransform()->GetRoles().fitter = nullptr; }

}  // namespace engine
