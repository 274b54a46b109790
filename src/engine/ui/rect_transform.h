#pragma once

#include <array>
#include <optional>

#include "engine/scene/game_object.h"

namespace engine {

class Camera;
class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class LayoutGroup;
class Mask;

/// Also the index of that component in a vector.
enum Axis { kHorizontal = 0, kVertical = 1 };

/// The transform of a UI element: a rectangle placed relative to its parent's.
///
/// The anchors are two points of the parent, from (0, 0) at its lower left to (1, 1). The element is as large as the
/// area between them plus `SizeDelta`, and its pivot lies `AnchoredPosition` away from the same point of that area.
/// Every change takes effect at once, in the children too.
class RectTransform final : public Transform {
 public:
  /// The enabled components of the object that are looked for every frame. Each enters and removes itself.
  /// A canvas stays while it is disabled.
  struct UNREFLECTED Roles {
    Handle<Graphic> graphic;
    Handle<Canvas> canvas;
    Handle<CanvasGroup> canvasGroup;
    Handle<Mask> mask;
    Handle<LayoutGroup> layoutGroup;
    Handle<ContentSizeFitter> fitter;
  };

  /// Absent when the object's transform is a plain one.
  static Handle<RectTransform> Of(Handle<GameObject> object);
  /// Raises `std::logic_error` when it is.
  static Handle<RectTransform> Require(Handle<GameObject> object);
  Handle<RectTransform> ParentRect() const;

  Vector2 AnchorMin() const { return anchorMin; }
  Vector2 AnchorMax() const { return anchorMax; }
  Vector2 Pivot() const { return pivot; }
  Vector2 SizeDelta() const { return sizeDelta; }
  Vector2 AnchoredPosition() const { return anchoredPosition; }
  Vector3 AnchoredPosition3D() const { return {anchoredPosition, LocalPosition().z}; }
  void SetAnchorMin(Vector2 value);
  void SetAnchorMax(Vector2 value);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 value);
  void SetSizeDelta(Vector2 value);
  void SetAnchoredPosition(Vector2 value);
  void SetAnchoredPosition3D(Vector3 value);
  void SetLocalPosition(Vector3 position) override;

  /// From the lower-left anchor to the lower-left corner, and likewise for the upper right.
  Vector2 OffsetMin() const;
  Vector2 OffsetMax() const;
  void SetOffsetMin(Vector2 value);
  void SetOffsetMax(Vector2 value);
  /// Covers the parent exactly, now and when it is resized.
  void StretchToParent();

  /// In the element's own space, whose origin is the pivot.
  const Rect& GetRect() const { return rect; }
  Vector2 Size() const { return rect.Size(); }
  /// Sets the size itself, whatever the anchors add to it.
  void SetSize(Vector2 size);
  void SetSizeAlong(Axis axis, float size);

  /// Lower left, upper left, upper right, lower right.
  std::array<Vector3, 4> WorldCorners() const;
  /// The point of the element's plane that `camera` shows at that pixel; none when the plane is seen edge on or has
  /// no extent. Without a camera, world units are pixels.
  std::optional<Vector2> ScreenToLocal(Vector2 screenPoint, Handle<Camera> camera) const;
  bool ContainsScreenPoint(Vector2 screenPoint, Handle<Camera> camera) const;

  UNREFLECTED Roles& GetRoles() { return roles; }
  UNREFLECTED const Roles& GetRoles() const { return roles; }

 protected:
  void OnAfterLoad() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;
  void OnChildrenChanged() override;

 private:
  /// The area between the anchors, in the parent's space.
  Rect AnchorArea() const;
  void Refresh();
  void SetOffsets(Vector2 min, Vector2 max);

  SERIALIZED Vector2 anchorMin{0.5f};
  SERIALIZED Vector2 anchorMax{0.5f};
  SERIALIZED Vector2 pivot{0.5f};
  SERIALIZED Vector2 anchoredPosition{0};
  SERIALIZED Vector2 sizeDelta{100};

  Rect rect{-50, -50, 100, 100};
  Roles roles;
};

/// A component that belongs on an object with a `RectTransform`.
class UiComponent : public Component {
 public:
  Handle<RectTransform> GetRectTransform() const;
};

}  // namespace engine

namespace vorda {
using engine::RectTransform;
}
