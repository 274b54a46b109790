/*
 * Scrolls by changing the content's anchored position. Drags, the wheel and the bars move it at
 * once, while OnLateFrame either measures the speed of a drag or lets Coast carry the content on.
 * Correction gives the shift back into range that dragging, the wheel and coasting share.
 * ReportChanges then compares the bounds with the last ones seen, so it also notices moves made
 * elsewhere, and updates the bars before raising the event.
 */
#include "engine/ui/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/object/log.h"
#include "engine/object/time.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/widgets/scroll_bar.h"

namespace engine {
namespace {

/// Lengths and speeds below these count as none.
constexpr float kRestDistance = 0.01f;
constexpr float kRestSpeed = 1;

/// How quickly, per second, the measured speed of a drag follows the finger.
constexpr float kSpeedTracking = 20;

/// How far content gives when pulled past its end: about half at first, and never the whole view.
float RubberBand(float pull, float viewSize) {
  // A pull of 100 in a view of 400 gives 22000 / 455, about 48. The sign of the pull is kept.
  constexpr float kGive = 0.55f;
  return viewSize > 0 ? pull * kGive * viewSize / (std::abs(pull) * kGive + viewSize) : 0;
}

/// Advances a critically damped spring that is `distance` short of rest, and returns how far it moves.
float Spring(float distance, float& speed, float settleTime, float seconds) {
  // The floor keeps a settle time of 0 from dividing by zero.
  const float stiffness = 2 / std::max(settleTime, 0.001f);
  const float decay = std::exp(-stiffness * seconds);
  const float drift = (speed - stiffness * distance) * seconds;
  speed = (speed - stiffness * drift) * decay;
  // From rest, 10 short, with a settle time of 0.1 and a step of 0.05 s, decay is about 0.37 and
  // drift -10, so it moves about 2.6.
  const float move = distance + (drift - distance) * decay;
  // The curve only nears its target, so a slow spring less than one unit away is put exactly at
  // rest.
  if (std::abs(speed) >= kRestSpeed || std::abs(distance - move) >= 1) return move;
  speed = 0;
  return distance;
}

}  // namespace

Handle<RectTransform> ScrollView::Viewport() const { return viewport ? viewport : GetRectTransform(); }

Vector2 ScrollView::NormalizedPosition() const {
  Vector2 position(0);
  if (!content) return position;
  const Rect bounds = ContentBounds();
  const Rect view = Viewport()->GetRect();
  for (const Axis axis : {kHorizontal, kVertical}) {
    const float hidden = bounds.Size()[axis] - view.Size()[axis];
    // Content 1000 wide in a view of 400 hides 600; with 150 of that before the view, the position
    // is 0.25.
    const float before = view.Min()[axis] - bounds.Min()[axis];
    if (hidden <= kRestDistance) continue;
    // The ends are exact, since listeners test for them.
    const bool isAtEnd = std::abs(before) <= kRestDistance || std::abs(before - hidden) <= kRestDistance;
    position[axis] = isAtEnd ? std::round(std::abs(before / hidden)) : before / hidden;
  }
  return position;
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
  SetNormalizedPositionAlong(kHorizontal, position.x);
  SetNormalizedPositionAlong(kVertical, position.y);
}

void ScrollView::SetNormalizedPositionAlong(Axis axis, float position) {
  if (!content) return;
  // Pending layout could still change the sizes that the position is measured against.
  Layout::Flush();
  const Rect bounds = ContentBounds();
  const Rect view = Viewport()->GetRect();
  Vector2 move(0);
  move[axis] = (view.Min() - position * (bounds.Size() - view.Size()) - bounds.Min())[axis];
  content->SetAnchoredPosition(content->AnchoredPosition() + move);
  // Otherwise a running fling would carry the content away from the place just set.
  velocity[axis] = 0;
}

void ScrollView::SetVelocity(Vector2 value) { velocity = value; }

void ScrollView::StopMovement() { velocity = Vector2(0); }

bool ScrollView::OnPotentialDrag(const UiPointerEvent&) {
  StopMovement();
  return false;
}

void ScrollView::OnBeginDrag(const UiPointerEvent& event) {
  const std::optional<Vector2> point = Viewport()->ScreenToLocal(event.position, event.camera);
  if (!content || !point) return;
  drag = Drag{event.pointerId, *point, content->AnchoredPosition()};
  lastPosition = content->AnchoredPosition();
}

void ScrollView::OnDrag(const UiPointerEvent& event) {
  const std::optional<Vector2> point = Viewport()->ScreenToLocal(event.position, event.camera);
  if (!content || !point || !drag || drag->pointerId != event.pointerId) return;

  // Measured from where the drag began rather than from the last event, so that rubber banding
  // does not add up from one event to the next.
  const Vector2 wanted = drag->contentStart + *point - drag->pointerStart - content->AnchoredPosition();
  const Vector2 correction = Correction(wanted);
  // Stops at the end; the elastic case then gives part of the overshoot back. With 100 too far in
  // a view of 400, the content stands about 48 past its end.
  Vector2 move = wanted + correction;
  if (movement == ScrollMovement::Elastic) {
    for (const Axis axis : {kHorizontal, kVertical})
      move[axis] -= RubberBand(correction[axis], Viewport()->Size()[axis]);
  }
  MoveBy(move);
}

void ScrollView::OnEndDrag(const UiPointerEvent& event) {
  if (drag && drag->pointerId == event.pointerId) drag.reset();
}

void ScrollView::OnScroll(const UiPointerEvent& event) {
  if (!content) return;
  Vector2 move = -event.scrollDelta * scrollSensitivity;
  // With vertical scrolling off, an upright wheel moves the content sideways, and MoveBy drops the
  // y part.
  if (!vertical) move.x -= move.y;  // Most wheels turn one way only.
  StopMovement();
  // The full correction applies even in elastic mode, so the wheel does not stretch the content.
  MoveBy(move + Correction(move));
}

void ScrollView::OnCreate() {
  for (const Axis axis : {kHorizontal, kVertical}) {
    const Handle<ScrollBar> bar = axis == kHorizontal ? horizontalScrollBar : verticalScrollBar;
    if (bar) bar->onValueChanged.Add(Bind(this, [this, axis](float value) { FollowBar(axis, value); }));
  }
}

void ScrollView::OnDisable() {
  drag.reset();
  StopMovement();
}

void ScrollView::OnLateFrame() {
  if (!content) return;
  Layout::Flush();
  const float seconds = Time::UnscaledDelta();
  if (!drag) {
    Coast(seconds);
  } else if (inertia && seconds > 0) {
    // At 60 frames a second each frame closes a third of the gap to the measured speed. A finger
    // that rests before lifting therefore leaves little to fling with.
    velocity = Lerp(velocity, (content->AnchoredPosition() - lastPosition) / seconds, seconds * kSpeedTracking);
  }
  lastPosition = content->AnchoredPosition();
  ReportChanges();
}

Rect ScrollView::ContentBounds() const {
  // Through the local placements rather than the world, which collapses while a panel scales in from nothing.
  Vector2 first = content->GetRect().Min();
  Vector2 second = content->GetRect().Max();
  const Handle<RectTransform> view = Viewport();
  // Carries two opposite corners up through each parent's space until they are in the viewport's.
  for (Handle<Transform> step = content; step && step != view; step = step->Parent()) {
    first = first * Vector2(step->LocalScale()) + Vector2(step->LocalPosition());
    second = second * Vector2(step->LocalScale()) + Vector2(step->LocalPosition());
  }
  // Content 300 wide in a view of 400 falls 100 short; with a pivot of 0.5 its bounds grow by 50
  // on each side, so nothing counts as hidden.
  const Vector2 shortfall = glm::max(view->Size() - glm::abs(second - first), 0.0f);
  return Rect::FromMinMax(glm::min(first, second) - shortfall * content->Pivot(),
                          glm::max(first, second) + shortfall * (1.0f - content->Pivot()));
}

Vector2 ScrollView::Correction(Vector2 move) const {
  if (movement == ScrollMovement::Unrestricted) return Vector2(0);
  const Rect bounds = ContentBounds();
  const Rect view = Viewport()->GetRect();
  // The first term closes a gap at the lower end, the second one at the upper end. Since the
  // bounds are no smaller than the view, both cannot apply on one axis.
  const Vector2 correction =
      glm::min(view.Min() - bounds.Min() - move, 0.0f) + glm::max(view.Max() - bounds.Max() - move, 0.0f);
  // Drops locked axes, and differences too small to be worth springing back from.
  return correction * FreeAxes() * glm::step(kRestDistance, glm::abs(correction));
}

void ScrollView::MoveBy(Vector2 move) {
  move *= FreeAxes();
  if (move != Vector2(0)) content->SetAnchoredPosition(content->AnchoredPosition() + move);
}

void ScrollView::Coast(float seconds) {
  const Vector2 correction = Correction(Vector2(0));
  Vector2 move(0);
  for (const Axis axis : {kHorizontal, kVertical}) {
    if (movement == ScrollMovement::Elastic && correction[axis] != 0) {
      move[axis] = Spring(correction[axis], velocity[axis], elasticity, seconds);
    } else if (velocity[axis] != 0) {
      // Raising the rate to the elapsed time makes the slowing independent of the frame rate: 1000
      // falls to 135 after a second at a rate of 0.135.
      velocity[axis] *= inertia ? std::pow(decelerationRate, seconds) : 0;
      if (std::abs(velocity[axis]) < kRestSpeed) velocity[axis] = 0;
      move[axis] = velocity[axis] * seconds;
    }
  }
  if (movement == ScrollMovement::Clamped) {
    // If the end is 5 away and the move is 8, `stop` is -3: the content lands on the end, and its
    // speed on that axis becomes 0.
    const Vector2 stop = Correction(move);
    velocity *= Vector2(glm::equal(stop, Vector2(0)));
    move += stop;
  }
  MoveBy(move);
}

void ScrollView::ReportChanges() {
  const Rect bounds = ContentBounds();
  const Rect view = Viewport()->GetRect();
  if (bounds == lastContent && view == lastView) return;
  // Stored before the bars are shown, since ShowOnBar reads both rectangles.
  lastContent = bounds;
  lastView = view;
  ShowOnBar(horizontalScrollBar, kHorizontal);
  ShowOnBar(verticalScrollBar, kVertical);
  onValueChanged.Raise(NormalizedPosition());
}

void ScrollView::ShowOnBar(Handle<ScrollBar> bar, Axis axis) {
  if (!bar) return;
  const float total = lastContent.Size()[axis];
  const float shown = lastView.Size()[axis];
  if (hidesIdleBars) bar->GetGameObject()->SetActive(total > shown + kRestDistance);
  // 400 shown of 1000 gives 0.4; stretched 50 past an end, the thumb shrinks to 0.35.
  bar->SetSize(total > 0 ? (shown - std::abs(Correction(Vector2(0))[axis])) / total : 1);
  // The bar clamps its value to 0 to 1 and reports it. Without the flag, FollowBar would snap
  // overstretched content to its end and clear its velocity.
  isUpdatingBars = true;
  Guarded(bar->Name(), [&] { bar->SetValue(NormalizedPosition()[axis]); });
  isUpdatingBars = false;
}

void ScrollView::FollowBar(Axis axis, float value) {
  if (!isUpdatingBars) SetNormalizedPositionAlong(axis, value);
}

}  // namespace engine
