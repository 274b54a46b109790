#pragma once

#include "engine/scene/component.h"

namespace engine {

class Camera;
class DrawList;

/// Everything on a later layer is drawn over everything on an earlier one, whatever its sorting order. `BillBoard` is
/// the UI that follows things in the scene, under every screen.
enum class SortingLayer { BillBoard, Default, GuideButton };

/// Whatever takes a place in the one drawing order: renderers of every kind, and canvases.
///
/// A camera draws by sorting layer, then by sorting order, then from far to near, then in the order of enabling.
/// A derived class that overrides `OnEnable` or `OnDisable` must call this class's.
class Drawable : public Component {
 public:
  /// Appends its triangles. `camera` is null when it is drawn as an overlay.
  UNREFLECTED virtual void Draw(DrawList& list, const Camera* camera) = 0;

  /// By default, when the camera's culling mask has the object's layer. Null asks whether it is an overlay: those are
  /// drawn after every camera, with screen pixels as world units.
  UNREFLECTED virtual bool IsSeenBy(const Camera* camera) const;

  /// Appends everything that the camera sees, in order.
  UNREFLECTED static void DrawAll(DrawList& list, const Camera* camera);

  SortingLayer sortingLayer = SortingLayer::Default;
  int sortingOrder = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
