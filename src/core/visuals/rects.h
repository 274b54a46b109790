// Placing and sizing UI rectangles and colliders, and carrying points between the world and the UI.
#pragma once

#include <array>
#include <string>

#include "engine/object/global.h"
#include "engine/object/marks.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {
class BoxCollider;
class Camera;
}  // namespace engine

namespace vorda {
namespace ExtentionNorra {

// The positions here are anchored ones.
NOT_FOR_SCRIPTS void SetPosition(Handle<RectTransform> tran, Vector2 position);
NOT_FOR_SCRIPTS void SetPosition(Handle<RectTransform> tran, Vector3 position);
NOT_FOR_SCRIPTS void SetPositionX(Handle<RectTransform> tran, float x);
/// `isGlobal` makes no difference. It keeps a rectangle from being taken for a plain transform.
NOT_FOR_SCRIPTS void SetPositionY(Handle<RectTransform> tran, float y, bool isGlobal = false);
NOT_FOR_SCRIPTS void _SetAnchoredPositionX(Handle<RectTransform> tran, float x);
NOT_FOR_SCRIPTS void _SetAnchoredPositionY(Handle<RectTransform> tran, float y);
/// `tran` must be a rectangle.
NOT_FOR_SCRIPTS void _AnchoredPositionX(Handle<Transform> tran, float x);
/// These two do nothing when the transform, or its parent, is not a rectangle.
NOT_FOR_SCRIPTS void SetAnchoredPosition(Handle<Component> com, Vector2 position);
NOT_FOR_SCRIPTS void SetParrentAnchoredPosition(Handle<Component> com, Vector2 position);

// The sizes here are size deltas.
NOT_FOR_SCRIPTS void SetSize(Handle<RectTransform> tran, Vector2 size);
NOT_FOR_SCRIPTS void SetSize(Handle<RectTransform> tran, float width, float height);
NOT_FOR_SCRIPTS void SetSizeWidth(Handle<RectTransform> tran, float width);
NOT_FOR_SCRIPTS void SetSizeHeight(Handle<RectTransform> tran, float height);
/// Takes the present size, made at least that wide, as the size delta.
NOT_FOR_SCRIPTS void GrowToWidth(Handle<RectTransform> tran, float width);

/// Makes a flat box whose bottom edge has its middle at the rectangle's x and y.
NOT_FOR_SCRIPTS void SetSize(Handle<engine::BoxCollider> boxCol, Rect rect, Vector3 offset = Vector3(0));

/// Absent unless the parent is a rectangle.
NOT_FOR_SCRIPTS Handle<RectTransform> ParrentRect(Handle<Component> com);

/// The box in the world around the rectangle, all rectangles below it, and the world's origin: lower left, upper left,
/// upper right, lower right.
NOT_FOR_SCRIPTS std::array<Vector2, 4> GetWorldCorners(Handle<RectTransform> rtfm);

/// The reciprocal of the UI root's scale, as GetUIPosition last read it; (0, 0) before its first call.
inline Vector2 _tempSize = engine::FirstValue<_tempSize>(Vector2(0));

/// The point of the UI, in the units of its root, that covers what `camera` shows of a world point.
NOT_FOR_SCRIPTS Vector2 GetUIPosition(Handle<engine::Camera> camera, Vector3 position);

}  // namespace ExtentionNorra

namespace UtilNorra {

/// The child at that name or path, made when there is none. Absent when the one that exists is not a rectangle.
Handle<RectTransform> GetOrCreateChildRect(Handle<Transform> parrent, const std::string& name);

/// Takes a point through the screen of the canvas's camera and back into the world, at its own depth.
Vector3 UIPos2WorldPos(Handle<engine::Canvas> canvas, Vector3 pos);

}  // namespace UtilNorra

namespace UtilGame {

/// The point `pos` away from `anchor`, which runs from (0, 0) to (1, 1) over the UI root; counted from its middle.
Vector2 GetAnchorPosition(Vector2 anchor, Vector2 pos);

}  // namespace UtilGame
}  // namespace vorda
