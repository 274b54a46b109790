#pragma once

#include <array>

#include "engine/ui/events/pointer_event.h"
#include "engine/ui/rect_transform.h"

namespace vorda {

/// A frame in which the player drags a larger map about. The map trails the finger, and stops when that lifts.
class DragMap : public engine::UiComponent,
                public engine::IBeginDragHandler,
                public engine::IDragHandler,
                public engine::IEndDragHandler {
 public:
  /// The frame.
  Handle<RectTransform> Rtfm();
  /// Takes the map, and works out its bounds from where it and everything on it stand now.
  void SetTarget(Handle<RectTransform> map);
  /// Says where the next drag starts from, without moving the map.
  void UpdatePos(Vector2 position);
  void SetPosition(float x, float y);

  void OnBeginDrag(const UiPointerEvent& event) override;
  void OnDrag(const UiPointerEvent& event) override;
  void OnEndDrag(const UiPointerEvent& event) override;

  Handle<RectTransform> target;
  /// The bounds of the map's anchored position.
  Vector2 minCorner{0};
  Vector2 maxCorner{0};
  /// The part of the way to the finger that the map covers in a frame.
  float lerp = 0.5f;

 private:
  void OnLateFrame() override;

  Vector2 curPos{0};
  Vector2 targetPos{0};
  /// Found on first use.
  Handle<RectTransform> rtfm;
  /// The world box around the map and everything on it, with the origin: lower left, upper left, upper right, lower
  /// right.
  std::array<Vector2, 4> corners{};
  bool isDrag = false;
};

}  // namespace vorda
