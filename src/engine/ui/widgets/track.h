#pragma once

#include <optional>

#include "engine/ui/events/pointer_event.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// The way in which the value of a slider or scroll bar grows.
enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// What sliders and scroll bars share. A part slides within its parent; places on that track run from 0 to 1.
namespace SlideTrack {

Axis AxisOf(SlideDirection direction);

/// Anchors the part to a stretch of its track, and to the whole of its breadth.
void Cover(Handle<RectTransform> part, SlideDirection direction, float from, float to);

/// Where on the part's track the pointer is; below 0 or above 1 past its ends.
std::optional<float> PlaceOf(const UiPointerEvent& event, Handle<RectTransform> part, SlideDirection direction);

}  // namespace SlideTrack
}  // namespace engine
