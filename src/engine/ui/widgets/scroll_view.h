#pragma once

#include <optional>

#include "engine/ui/events/pointer_event.h"
#include "engine/ui/events/ui_event.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class ScrollBar;

/// What happens at the ends of the content.
enum class ScrollMovement { Unrestricted, Elastic, Clamped };

/// Moves its content behind a viewport, by dragging, flinging, the wheel and scroll bars. It runs on real time.
class ScrollView : public UiComponent,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  /// `viewport`, or the view's own rectangle when there is none.
  Handle<RectTransform> Viewport() const;
  Handle<ScrollBar> HorizontalScrollBar() const { return horizontalScrollBar; }
  Handle<ScrollBar> VerticalScrollBar() const { return verticalScrollBar; }

  /// (0, 0) shows the lower left of the content and (1, 1) the upper right; beyond those while it is overstretched.
  /// Along an axis on which all of it shows, the content stands at both of its ends, and the position is 0.
  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);
  void SetNormalizedPositionAlong(Axis axis, float position);

  /// Of the content, in its units per second.
  Vector2 Velocity() const { return velocity; }
  void SetVelocity(Vector2 value);
  void StopMovement();
  bool IsDragging() const { return drag.has_value(); }

  bool OnPotentialDrag(const UiPointerEvent& event) override;
  void OnBeginDrag(const UiPointerEvent& event) override;
  void OnDrag(const UiPointerEvent& event) override;
  void OnEndDrag(const UiPointerEvent& event) override;
  void OnScroll(const UiPointerEvent& event) override;

  /// A descendant of the viewport.
  Handle<RectTransform> content;
  Handle<RectTransform> viewport;
  bool horizontal = false;
  bool vertical = true;
  ScrollMovement movement = ScrollMovement::Elastic;
  /// About how many seconds overstretched content takes to spring back.
  float elasticity = 0.1f;
  bool inertia = true;
  /// The part of a fling's speed that is left after one second.
  float decelerationRate = 0.135f;
  /// How far one notch of the wheel moves the content.
  float scrollSensitivity = 60;

  /// Gives the normalised position, late in every frame in which the content moved or a size changed, whoever did it.
  Vector2Event onValueChanged;

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  struct Drag {
    int pointerId;
    Vector2 pointerStart;
    Vector2 contentStart;
  };

  void OnLateFrame() override;

  Vector2 FreeAxes() const { return {horizontal, vertical}; }
  /// In the viewport's space, grown about the content's pivot to be no smaller than the viewport.
  Rect ContentBounds() const;
  /// The shift that would bring the content back within its ends, if it were first moved by `move`.
  Vector2 Correction(Vector2 move) const;
  void MoveBy(Vector2 move);
  void Coast(float seconds);
  void ReportChanges();
  void ShowOnBar(Handle<ScrollBar> bar, Axis axis);
  void FollowBar(Axis axis, float value);

  SERIALIZED Handle<ScrollBar> horizontalScrollBar;
  SERIALIZED Handle<ScrollBar> verticalScrollBar;
  /// Hides a bar while all of the content shows.
  SERIALIZED bool hidesIdleBars = true;

  UNREFLECTED std::optional<Drag> drag;
  Vector2 velocity{0};
  Vector2 lastPosition{0};
  Rect lastContent;
  Rect lastView;
  bool isUpdatingBars = false;
};

}  // namespace engine
