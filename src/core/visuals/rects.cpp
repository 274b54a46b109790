/*
 * Places and sizes UI rectangles and colliders, and converts points between the world, the screen
 * and the UI. The setters for one axis read the other axis back and write both, and the
 * differently named setters end in the same few calls on the rectangle. The conversions fetch
 * their cameras and the UI root anew on each call. GetUIPosition also leaves its scale factor in
 * the shared _tempSize, where the next call overwrites it.
 */
#include "core/visuals/rects.h"

#include "core/ports.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"

namespace vorda {
namespace ExtentionNorra {

void SetPosition(Handle<RectTransform> tran, Vector2 position) { tran->SetAnchoredPosition(position); }
void SetPosition(Handle<RectTransform> tran, Vector3 position) { tran->SetAnchoredPosition3D(position); }

void SetPositionX(Handle<RectTransform> tran, float x) { tran->SetAnchoredPosition({x, tran->AnchoredPosition().y}); }

void SetPositionY(Handle<RectTransform> tran, float y, bool /*isGlobal*/) {
  tran->SetAnchoredPosition({tran->AnchoredPosition().x, y});
}

void _SetAnchoredPositionX(Handle<RectTransform> tran, float x) { SetPositionX(tran, x); }
void _SetAnchoredPositionY(Handle<RectTransform> tran, float y) { SetPositionY(tran, y); }
void _AnchoredPositionX(Handle<Transform> tran, float x) {
  SetPositionX(RectTransform::Require(tran->GetGameObject()), x);
}

void SetAnchoredPosition(Handle<Component> com, Vector2 position) {
  if (const Handle<RectTransform> rect = RectTransform::Of(com->GetGameObject())) rect->SetAnchoredPosition(position);
}

void SetParrentAnchoredPosition(Handle<Component> com, Vector2 position) {
  if (const Handle<RectTransform> parent = ParrentRect(com)) parent->SetAnchoredPosition(position);
}

void SetSize(Handle<RectTransform> tran, Vector2 size) { tran->SetSizeDelta(size); }
void SetSize(Handle<RectTransform> tran, float width, float height) { tran->SetSizeDelta({width, height}); }
void SetSizeWidth(Handle<RectTransform> tran, float width) { SetSize(tran, width, tran->SizeDelta().y); }
void SetSizeHeight(Handle<RectTransform> tran, float height) { SetSize(tran, tran->SizeDelta().x, height); }

void GrowToWidth(Handle<RectTransform> tran, float width) {
  // With a present size of 80 by 30, a width of 100 gives (100, 30), and a width of 50 gives (80,
  // 30).
  SetSize(tran, std::max(width, tran->Size().x), tran->Size().y);
}

void SetSize(Handle<BoxCollider> boxCol, Rect rect, Vector3 offset) {
  // Only y is moved by half the height, because x is already the middle. A rect at (0, 0) of 2 by
  // 4 without an offset gives the centre (0, 2, 0) and the size (2, 4, 0).
  boxCol->center = Vector3(rect.x, rect.y + rect.height / 2, 0) + offset;
  boxCol->size = Vector3(rect.Size(), 0);
}

Handle<RectTransform> ParrentRect(Handle<Component> com) { return com->GetTransform()->Parent().As<RectTransform>(); }

std::array<Vector2, 4> GetWorldCorners(Handle<RectTransform> rtfm) {
  // Both start at zero, which keeps the origin in the box: a lone rectangle from (3, 3) to (5, 5)
  // gives a box from (0, 0) to (5, 5). Corners 0 and 2 are the lower left and the upper right.
  Vector2 min(0), max(0);
  for (const Handle<RectTransform> rect : rtfm->GetComponentsInChildren<RectTransform>(true)) {
    const std::array<Vector3, 4> corners = rect->WorldCorners();
    min = glm::min(min, Vector2(corners[0]));
    max = glm::max(max, Vector2(corners[2]));
  }
  return {min, Vector2(min.x, max.y), max, Vector2(max.x, min.y)};
}

// The root's scale is read again on each call rather than kept from the first: the window can be resized, which
// rescales the root, and a scale kept from before would put the point elsewhere.
Vector2 GetUIPosition(Handle<Camera> camera, Vector3 position) {
  const UiPort& ui = engine::Global<UiPort>();
  const Vector2 onScreen(camera->WorldToScreenPoint(position));
  const Vector2 onUi(ui.uiCamera()->ScreenToWorldPoint(Vector3(onScreen, 0)));
  // A root scaled by 0.01 gives a factor of 100, so 1.5 in the world becomes 150 in the root's
  // units.
  _tempSize = Vector2(1) / Vector2(ui.root()->GetTransform()->WorldScale());
  return onUi * _tempSize;
}

}  // namespace ExtentionNorra

namespace UtilNorra {

Handle<RectTransform> GetOrCreateChildRect(Handle<Transform> parrent, const std::string& name) {
  // A child that exists keeps its position and rotation; only a new one has them set to zero
  // below.
  if (const Handle<Transform> existing = parrent->Find(name)) return existing.As<RectTransform>();
  const Handle<RectTransform> rect = RectTransform::Of(GameObject::Create<RectTransform>(name, parrent));
  rect->SetLocalPosition(Vector3(0));
  rect->SetEulerAngles(Vector3(0));
  return rect;
}

Vector3 UIPos2WorldPos(Handle<engine::Canvas> canvas, Vector3 pos) {
  const Handle<Camera> camera = canvas->WorldCamera();
  // ScreenToWorldPoint needs the distance from the camera as its third value. A camera at z -10
  // and a point at z 5 give 15.
  const float depth = std::abs(camera->GetTransform()->Position().z - pos.z);
  return camera->ScreenToWorldPoint(Vector3(Vector2(camera->WorldToScreenPoint(pos)), depth));
}

}  // namespace UtilNorra

Vector2 UtilGame::GetAnchorPosition(Vector2 anchor, Vector2 pos) {
  // Subtracting a half moves the anchor's zero to the root's middle. On a root of 1000 by 600, the
  // anchor (1, 0) with `pos` (-20, 10) gives (500 - 20, -300 + 10), which is (480, -290).
  return pos + (anchor - 0.5f) * RectTransform::Require(engine::Global<UiPort>().root())->Size();
}

}  // namespace vorda
