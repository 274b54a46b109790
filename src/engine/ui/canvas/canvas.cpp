/*
 * Places a canvas before its camera or over the screen, and decides which camera shows it. Space
 * and camera are looked up from the root, sorting from the nearest canvas that overrides it, by
 * recursion through the canvases above. Fitting runs on late frames, on screen resizes and after
 * changes of space or camera, and stores the scale that ScaleFactor reports. Drawing is left to a
 * Painter, started only for sorting owners.
 */
#include "engine/ui/canvas/canvas.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas/canvas_scaler.h"
#include "engine/ui/canvas/detail/painter.h"

namespace engine {

Handle<Canvas> Canvas::Above(Handle<GameObject> object) {
  return object ? object->GetComponentInParent<Canvas>(true) : nullptr;
}

Handle<RectTransform> Canvas::GetRectTransform() const { return RectTransform::Require(GetGameObject()); }

Handle<Canvas> Canvas::Root() const {
  const Handle<Canvas> outer = Above(GetGameObject()->Parent());
  return outer ? outer->Root() : GetComponent<Canvas>();
}

bool Canvas::IsRoot() const { return !Above(GetGameObject()->Parent()); }

void Canvas::SetOverrideSorting(bool overrides) { overrideSorting = overrides; }

Handle<Canvas> Canvas::SortingOwner() const {
  // Overriding sorting ends the climb here, even when there are canvases above.
  const Handle<Canvas> outer = overrideSorting ? nullptr : Above(GetGameObject()->Parent());
  return outer ? outer->SortingOwner() : GetComponent<Canvas>();
}

int Canvas::SortingOrder() const { return SortingOwner()->sortingOrder; }

SortingLayer Canvas::GetSortingLayer() const { return SortingOwner()->sortingLayer; }

// This sets the canvas's own value, while SortingOrder reads the owner's. On a nested canvas it
// has no effect until that canvas overrides sorting.
void Canvas::SetSortingOrder(int order) { sortingOrder = order; }

void Canvas::SetSortingLayer(SortingLayer layer) { sortingLayer = layer; }

CanvasSpace Canvas::Space() const { return Root()->space; }

Handle<Camera> Canvas::WorldCamera() const {
  const Handle<Canvas> root = Root();
  // Only a world canvas falls back to the main camera. For a screen canvas an empty handle means
  // an overlay.
  return root->worldCamera || root->space == CanvasSpace::Screen ? root->worldCamera : Camera::Main();
}

void Canvas::SetSpace(CanvasSpace value) {
  space = value;
  FitToScreen();
}

void Canvas::SetWorldCamera(Handle<Camera> camera) {
  worldCamera = camera;
  FitToScreen();
}

float Canvas::ScaleFactor() const {
  const Canvas& root = *Root();
  if (root.space == CanvasSpace::Screen || !IsPixelAligned()) return root.scaleFactor;
  // IsPixelAligned has already established that the root names an orthographic camera.
  const Camera& camera = *root.worldCamera;
  // An orthographic view is twice orthographicSize high. With a world scale of 0.01, 1080 pixels
  // and a size of 5.4, a unit is 0.01 * 1080 / 10.8 = 1 pixel.
  return root.GetTransform()->WorldScale().y * camera.PixelSize().y / (2 * camera.orthographicSize);
}

bool Canvas::IsPixelAligned() const {
  const Canvas& root = *Root();
  const Handle<Camera> camera = root.worldCamera;
  return root.space == CanvasSpace::Screen ||
         (camera && camera->orthographic && camera->GetTransform()->IsChildOf(root.GetTransform()));
}

void Canvas::FitToScreen() {
  // One that overrides sorting is meant to be nested, however long it waits for its parent.
  if (space != CanvasSpace::Screen || overrideSorting || !IsRoot()) return;
  // At least one pixel each way keeps the sizes and the scale's divisor above zero.
  const Vector2 pixels = glm::max(worldCamera ? worldCamera->PixelSize() : Screen::Size(), 1.0f);
  const Handle<CanvasScaler> scaler = GetComponent<CanvasScaler>();
  scaleFactor = scaler && scaler->IsEnabled() ? scaler->ScaleFor(pixels) : 1;

  RectTransform& rect = *GetRectTransform();
  rect.SetPivot(Vector2(0.5f));
  // On 2668 by 1500 pixels a scale of 2 gives a rectangle of 1334 by 750 units. The size must be
  // set before FaceCamera, which divides by it.
  rect.SetSize(pixels / scaleFactor);
  if (worldCamera) return FaceCamera(*worldCamera);
  rect.SetLocalScale(Vector3(scaleFactor));
  rect.SetPosition({pixels / 2.0f, 0});
}

void Canvas::FaceCamera(Camera& camera) {
  RectTransform& rect = *GetRectTransform();
  Transform& eye = *camera.GetTransform();
  // Makes the rectangle as high as the view at planeDistance: a view 15 high and a rectangle of
  // 750 units give a scale of 0.02.
  rect.SetLocalScale(Vector3(camera.ViewSizeAt(planeDistance).y / rect.Size().y));
  const Vector3 gaze = eye.Rotation() * Vector3(0, 0, planeDistance);
  if (eye.IsChildOf(&rect)) {
    // The canvas would chase a camera that it carries for ever, so the camera steps back instead.
    eye.SetPosition(rect.Position() - gaze);
  } else {
    rect.SetRotation(eye.Rotation());
    rect.SetPosition(eye.Position() + gaze);
  }
}

void Canvas::Draw(DrawList& list, const Camera* camera) { Painter(list, *this, camera).Paint(); }

// A nested canvas that shares its owner's place is refused here, since the owner's walk draws it.
bool Canvas::IsSeenBy(const Camera* camera) const { return SortingOwner() == this && IsShownBy(camera); }

bool Canvas::IsShownBy(const Camera* camera) const {
  const Handle<Canvas> root = Root();
  const bool isInWorld = root->space == CanvasSpace::World;
  // An overlay has no camera, so it matches only a null one, while a world canvas needs a real
  // one.
  if (!IsEnabled() || (isInWorld ? !camera : root->worldCamera.Get() != camera)) return false;
  if (camera && !Drawable::IsSeenBy(camera)) return false;
  // A canvas that is not its own sorting owner has one above it, so the handle is set. The
  // recursion ends at the owner, and a disabled canvas on the way hides this one too.
  return SortingOwner() == this || Above(GetGameObject()->Parent())->IsShownBy(camera);
}

// OnDisable leaves this role in place, so that Painter still meets a disabled canvas and skips its
// subtree.
void Canvas::OnAfterLoad() { GetRectTransform()->GetRoles().canvas = this; }

void Canvas::OnCreate() { OnAfterLoad(); }

void Canvas::OnEnable() {
  Drawable::OnEnable();
  Screen::Resized().Add(Bind(this, &Canvas::FitToScreen));
  // A panel is a root for the moment between its making and its parenting, and must keep its own rectangle.
  if (worldCamera || GetComponent<CanvasScaler>()) FitToScreen();
}

void Canvas::OnDisable() {
  Screen::Resized().Remove(Bind(this, &Canvas::FitToScreen));
  Drawable::OnDisable();
}

void Canvas::OnLateFrame() { FitToScreen(); }

}  // namespace engine
