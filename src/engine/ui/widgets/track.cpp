/*
 * Maps between places on a track, counted in the direction of growth, and the anchors or pointer
 * positions of rectangles.
 */
#include "engine/ui/widgets/track.h"

namespace engine::SlideTrack {
namespace {

bool IsReversed(SlideDirection direction) {
  return direction == SlideDirection::RightToLeft || direction == SlideDirection::TopToBottom;
}

}  // namespace

Axis AxisOf(SlideDirection direction) {
  return direction == SlideDirection::LeftToRight || direction == SlideDirection::RightToLeft ? kHorizontal : kVertical;
}

void Cover(Handle<RectTransform> part, SlideDirection direction, float from, float to) {
  Vector2 min(0);
  Vector2 max(1);
  // Reversing also swaps the ends, so min stays the lower one: 0 to 0.3 from right to left gives
  // anchors 0.7 to 1.
  min[AxisOf(direction)] = IsReversed(direction) ? 1 - to : from;
  max[AxisOf(direction)] = IsReversed(direction) ? 1 - from : to;
  part->SetAnchors(min, max);
}

std::optional<float> PlaceOf(const UiPointerEvent& event, Handle<RectTransform> part, SlideDirection direction) {
  const Handle<RectTransform> track = part ? part->ParentRect() : nullptr;
  const Axis axis = AxisOf(direction);
  // A track without length would make the division below meaningless.
  if (!track || track->Size()[axis] <= 0) return std::nullopt;
  const std::optional<Vector2> point = track->ScreenToLocal(event.position, event.camera);
  if (!point) return std::nullopt;
  // Measured from the track's lower edge: 50 along a track of 200 is 0.25, or 0.75 when reversed.
  const float place = (*point - track->GetRect().Min())[axis] / track->Size()[axis];
  return IsReversed(direction) ? 1 - place : place;
}

}  // namespace engine::SlideTrack
