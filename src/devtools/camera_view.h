// Outlines what a perspective camera sees at two distances in front of it.
#pragma once

#include <array>

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"

namespace vorda {

/// Draws the rectangle that the camera sees at `upperDistance` in yellow and at `lowerDistance` in red, every frame,
/// and keeps the size of the first. The first distance is that of the component's own object from z = 0.
class CameraView : public Component {
 public:
  void Cast();
  /// Upper left, upper right, lower left, lower right.
  std::array<Vector3, 4> GetCorners(float distance) const;
  void FindUpperCorners();
  void FindLowerCorners();

  /// The main camera when none is set.
  Handle<Camera> theCamera;
  float upperDistance = 8.5f;
  float lowerDistance = 12;
  /// Along the world's x and y, which are the rectangle's sides only while the camera looks along z.
  TRANSIENT float upperwidth = 0;
  TRANSIENT float upperheight = 0;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void DrawOutline(float distance, Color color);

  Handle<Transform> tx;
};

}  // namespace vorda
