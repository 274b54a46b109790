#include "ui/widgets/drag/drag_map.h"

#include "core/visuals/rects.h"

namespace vorda {

Handle<RectTransform> DragMap::Rtfm() {
  if (!rtfm) rtfm = GetRectTransform();
  return rtfm;
}

void DragMap::SetTarget(Handle<RectTransform> map) {
  constexpr float kUnitsPerWorldUnit = 100;
  // How far past the middle of the frame the map's edge may go, as a part of the way to the frame's edge.
  constexpr float kSlack = 0.3f;

  target = map;
  corners = ExtentionNorra::GetWorldCorners(map);
  const Rect frame = Rtfm()->GetRect();
  minCorner = -kUnitsPerWorldUnit * corners[2] + kSlack * frame.Min();
  maxCorner = -kUnitsPerWorldUnit * corners[0] + kSlack * frame.Max();
}

void DragMap::UpdatePos(Vector2 position) { curPos = targetPos = position; }

void DragMap::SetPosition(float x, float y) {
  UpdatePos({x, y});
  target->SetAnchoredPosition(curPos);
}

void DragMap::OnBeginDrag(const UiPointerEvent&) { isDrag = true; }

void DragMap::OnDrag(const UiPointerEvent& event) {
  targetPos = glm::clamp(targetPos + event.delta, minCorner, maxCorner);
}

void DragMap::OnEndDrag(const UiPointerEvent&) { isDrag = false; }

void DragMap::OnLateFrame() {
  if (!isDrag || !target) return;
  curPos = engine::LerpUnclamped(curPos, targetPos, lerp);
  target->SetAnchoredPosition(curPos);
}

}  // namespace vorda
