#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// An object under a pointer.
struct UiHit {
  /// Whether this object is drawn over the other.
  bool IsAbove(const UiHit& other) const;

  Handle<GameObject> object;
  /// Absent for an overlay.
  Handle<Camera> camera;
  SortingLayer sortingLayer = SortingLayer::Default;
  int sortingOrder = 0;
};

/// Lets pointers find the graphics of the canvas on its object. A nested canvas needs a raycaster of its own, and a
/// canvas that its camera does not show is not found.
class GraphicRaycaster : public UiComponent {
 public:
  /// The hits of all enabled raycasters, topmost first.
  static std::vector<UiHit> RaycastAll(Vector2 screenPoint);

  /// Topmost first.
  std::vector<UiHit> Raycast(Vector2 screenPoint) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Search(Handle<GameObject> object, Vector2 screenPoint, UiHit hit, std::vector<UiHit>& hits) const;
};

}  // namespace engine
