// Components that each do one job of layout.
#pragma once

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {
class Camera;
class ScrollView;
}  // namespace engine

namespace vorda {

class GridView;

/// Stretches a quad of one unit under an orthographic camera over all that the camera sees, each time it is enabled.
class SizeMatchScreen : public Component {
 public:
  void Resize();

  Handle<engine::Camera> m_camera;

 private:
  void OnCreate() override;
  void OnEnable() override;

  Handle<Transform> m_transformCache;
};

/// One scroll view over a fixed header and a recycling grid: the header scrolls away, then the grid stays and
/// scrolls its own content.
class ScrollMultContent : public Component {
 public:
  /// Call once the header has its size.
  void Init();
  void OnValueChanged(Vector2 position);

  Handle<engine::ScrollView> scrollRect;
  Handle<RectTransform> baseContent;
  Handle<RectTransform> offsetContent;
  Handle<GridView> gridView;
  /// Room between the header and the grid.
  float offsetY = 0;
  /// Shown while more of the grid lies below the part in view.
  Handle<GameObject> next;

 private:
  Vector2 girdOffsetPos{0};
  Vector2 girdContentOffsetPos{0};
  float gridViewOffsetValue = 0;
  float originPosY = 0;
  float lastPosY = 0;
};

/// Shows each toggle's mark below it exactly while the toggle is on.
class ToggleEffect : public Component {
 private:
  void OnFirstFrame() override;
};

}  // namespace vorda
