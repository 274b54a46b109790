/*
 * Computes a UI element's rectangle and local position from its anchors, pivot, size delta and
 * anchored position. The setters store their values and end in `Refresh`, which derives `rect`,
 * marks the layout and carries a changed rectangle down to the children. `SetLocalPosition` goes
 * the other way and derives the anchored position. The remaining methods convert between this
 * local rectangle and world or screen points.
 */
#include "engine/ui/rect_transform.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/render/camera.h"
#include "engine/ui/layout/layout.h"

namespace engine {
namespace {

RectTransform* AsRect(Transform& transform) {
  // Comparing the exact type is enough, since `RectTransform` is final and can have no subclasses.
  return typeid(transform) == typeid(RectTransform) ? static_cast<RectTransform*>(&transform) : nullptr;
}

}  // namespace

Handle<RectTransform> RectTransform::Of(Handle<GameObject> object) {
  return object ? AsRect(*object->GetTransform()) : nullptr;
}

Handle<RectTransform> RectTransform::Require(Handle<GameObject> object) {
  RectTransform* rect = AsRect(*object->GetTransform());
  if (!rect) throw std::logic_error(fmt::format("\"{}\" needs a RectTransform", object->Path()));
  return rect;
}

Handle<RectTransform> RectTransform::ParentRect() const { return Of(GetGameObject()->Parent()); }

void RectTransform::SetAnchorMin(Vector2 value) { SetAnchors(value, anchorMax); }

void RectTransform::SetAnchorMax(Vector2 value) { SetAnchors(anchorMin, value); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  anchorMin = min;
  anchorMax = max;
  Refresh();
}

void RectTransform::SetPivot(Vector2 value) {
  pivot = value;
  Refresh();
}

void RectTransform::SetSizeDelta(Vector2 value) {
  sizeDelta = value;
  Refresh();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
  anchoredPosition = value;
  Refresh();
}

void RectTransform::SetAnchoredPosition3D(Vector3 value) {
  // Only z is new here. `Refresh`, reached through the next call, works out x and y and keeps the
  // z it finds.
  Transform::SetLocalPosition({Vector2(LocalPosition()), value.z});
  SetAnchoredPosition(value);
}

void RectTransform::SetLocalPosition(Vector3 position) {
  const Rect area = AnchorArea();
  // The inverse of the sum in `Refresh`. No refresh follows, because moving the element changes
  // neither its size nor its pivot.
  anchoredPosition = Vector2(position) - (area.Min() + area.Size() * pivot);
  Transform::SetLocalPosition(position);
}

// A position of 0, a size delta of 100 and a pivot of 0.5 give -50, and `OffsetMax` then gives 50.
Vector2 RectTransform::OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }

Vector2 RectTransform::OffsetMax() const { return OffsetMin() + sizeDelta; }

void RectTransform::SetOffsetMin(Vector2 value) { SetOffsets(value, OffsetMax()); }

void RectTransform::SetOffsetMax(Vector2 value) { SetOffsets(OffsetMin(), value); }

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
  // The delta must be set before the next line, which uses it to find the pivot between the two
  // offsets.
  sizeDelta = max - min;
  SetAnchoredPosition(min + sizeDelta * pivot);
}

void RectTransform::StretchToParent() {
  anchoredPosition = sizeDelta = Vector2(0);
  SetAnchors(Vector2(0), Vector2(1));
}

// Anchors that span a parent 400 wide already give 400, so a size of 300 is stored as a delta of
// -100.
void RectTransform::SetSize(Vector2 size) { SetSizeDelta(size - AnchorArea().Size()); }

void RectTransform::SetSizeAlong(Axis axis, float size) {
  sizeDelta[axis] = size - AnchorArea().Size()[axis];
  Refresh();
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
  const Vector2 min = rect.Min();
  const Vector2 max = rect.Max();
  return {TransformPoint({min, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max, 0}),
          TransformPoint({max.x, min.y, 0})};
}

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 screenPoint, Handle<Camera> camera) const {
  const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray{{screenPoint, 0}, {0, 0, 1}};
  // Solved with the plane's own two axes, which works whatever the scale along z.
  const Matrix4& toWorld = LocalToWorld();
  // Solves origin + t * direction = position + x * X + y * Y for x, y and t, where X and Y are the
  // element's axes in the world.
  const glm::mat3 basis(Vector3{toWorld[0]}, Vector3{toWorld[1]}, -ray.direction);
  // Rejects a determinant of zero, and also subnormal, infinite and NaN ones, before the matrix is
  // inverted.
  if (!std::isnormal(glm::determinant(basis))) return std::nullopt;
  // The result holds x, y and the distance t; conversion to `Vector2` drops t.
  return glm::inverse(basis) * (ray.origin - Position());
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint, Handle<Camera> camera) const {
  const std::optional<Vector2> point = ScreenToLocal(screenPoint, camera);
  return point && rect.Contains(*point);
}

void RectTransform::OnAfterLoad() {
  Transform::OnAfterLoad();
  // `rect` is not serialized, so it holds its initial value until it is derived from the loaded
  // fields.
  Refresh();
}

void RectTransform::OnEnable() { Layout::MarkDirty(this); }

void RectTransform::OnDisable() { Layout::MarkDirty(this); }

void RectTransform::OnParentChanged() {
  Transform::OnParentChanged();
  Refresh();
}

void RectTransform::OnChildrenChanged() {
  if (roles.layoutGroup) Layout::MarkDirty(this);
}

Rect RectTransform::AnchorArea() const {
  const Handle<RectTransform> parent = ParentRect();
  // Without a parent rectangle the anchors span nothing, and the size comes from `sizeDelta`
  // alone.
  if (!parent) return {};
  const Rect& outer = parent->rect;
  // For a parent from -200 to 200, anchors at 0.25 and 0.75 give an area from -100 to 100.
  return Rect::FromMinMax(outer.Min() + outer.Size() * anchorMin, outer.Min() + outer.Size() * anchorMax);
}

void RectTransform::Refresh() {
  const Rect area = AnchorArea();
  Transform::SetLocalPosition({area.Min() + area.Size() * pivot + anchoredPosition, LocalPosition().z});

  const Vector2 size = area.Size() + sizeDelta;
  const Rect updated{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  // A mere move ends here: children are placed in this element's space and travel with it. A new
  // pivot does go on, since it shifts the rectangle: size 100 starts at -50 for pivot 0.5, but at
  // 0 for pivot 0. The new value is stored before the loop because the children read it in
  // `AnchorArea`.
  if (std::exchange(rect, updated) == updated) return;
  Layout::MarkDirty(this);
  for (const Owned<GameObject>& child : GetGameObject()->Children()) {
    if (const Handle<RectTransform> childRect = Of(child)) childRect->Refresh();
  }
}

Handle<RectTransform> UiComponent::GetRectTransform() const { return RectTransform::Require(GetGameObject()); }

}  // namespace engine
