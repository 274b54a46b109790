#include "features/portrait/painting/painting_drag.h"

#include <algorithm>

#include "engine/skeleton/animation.h"

namespace vorda {

void PaintingDrag::OnFirstFrame() { FindDrag(); }

void PaintingDrag::FindDrag() {
  drag = GetAniamtion(dragName);
  dragDuration = drag ? drag->duration : 0;
}

void PaintingDrag::Drag(float delta) {
  if (!drag) return;
  dragPercent = std::clamp(dragPercent - dragRate * delta, 0.0f, 1.0f);
  dragElapseTime = dragDuration * dragPercent;
  // No track is involved, so the tracks keep what they play; the pose shows until they pose the skeleton again.
  skeleton()->Pose(*drag, dragElapseTime);
}

void PaintingDrag::ExitDrag() { dragPercent = 0; }

}  // namespace vorda
