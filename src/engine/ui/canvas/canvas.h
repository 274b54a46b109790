#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/ui/rect_transform.h"

namespace engine {

enum class CanvasSpace {
  /// The canvas fills its camera's picture. Without a camera it is an overlay, drawn over everything.
  Screen,
  /// The canvas stands in the world like any other object.
  World,
};

/// Draws the graphics below it: parents before children, and siblings in order.
///
/// The topmost canvas of a tree is its root, and decides the space and the camera. A nested canvas is drawn in its
/// place in the tree unless it overrides sorting; either way its own layer decides whether a camera sees its part, and
/// disabling it hides that part.
class Canvas : public Drawable {
 public:
  /// The nearest canvas at or above the object, active or not.
  static Handle<Canvas> Above(Handle<GameObject> object);

  Handle<RectTransform> GetRectTransform() const;
  Handle<Canvas> Root() const;
  bool IsRoot() const;

  bool OverrideSorting() const { return overrideSorting; }
  void SetOverrideSorting(bool overrides);
  /// The canvas whose place in the drawing order this one shares: itself when it is a root or overrides sorting.
  Handle<Canvas> SortingOwner() const;
  /// Those of the sorting owner.
  int SortingOrder() const;
  SortingLayer GetSortingLayer() const;
  void SetSortingOrder(int order);
  void SetSortingLayer(SortingLayer layer);

  /// These are the root's. A canvas in the world that names no camera is seen through the main one.
  CanvasSpace Space() const;
  Handle<Camera> WorldCamera() const;
  void SetSpace(CanvasSpace value);
  void SetWorldCamera(Handle<Camera> camera);
  /// Screen pixels per unit.
  float ScaleFactor() const;

  /// Whether a unit is a steady number of pixels: on the screen, or in the world with an orthographic camera of its own
  /// below it.
  bool IsPixelAligned() const;

  /// Makes a screen-space root cover the picture. It happens by itself every frame and when the screen is resized.
  void FitToScreen();

  UNREFLECTED void Draw(DrawList& list, const Camera* camera) override;
  UNREFLECTED bool IsSeenBy(const Camera* camera) const override;
  /// Whether the camera shows this canvas's own graphics, be it through the canvas above.
  UNREFLECTED bool IsShownBy(const Camera* camera) const;

 protected:
  void OnAfterLoad() override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnLateFrame() override;
  void FaceCamera(Camera& camera);

  SERIALIZED CanvasSpace space = CanvasSpace::Screen;
  SERIALIZED Handle<Camera> worldCamera;
  /// How far in front of its camera a screen-space canvas stands.
  SERIALIZED float planeDistance = 100;
  SERIALIZED bool overrideSorting = false;

  float scaleFactor = 1;
};

}  // namespace engine
