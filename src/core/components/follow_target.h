#pragma once

#include "engine/camera/camera_controller_2d.h"
#include "engine/scene/game_object.h"

namespace vorda {

/// Keeps its object at an offset from a target, on the chosen axes.
class FollowTarget : public Component {
 public:
  /// Jumps onto the target on the followed axes.
  void SyncPosition();
  /// Keeps the present placement relative to the target from now on.
  void ApplyOffset();
  /// Whether `offset` is the present placement relative to the target.
  bool Check() const;

  /// Must be present while the component runs.
  Handle<Transform> target;
  /// Looked for on the target while it is absent.
  Handle<CameraController2D> camera2D;
  bool followX = true;
  /// When the target is a 2D camera, follow what the camera follows.
  bool followCameraTarget = true;
  bool followY = true;
  bool followZ = true;
  Vector3 offset{0};

 private:
  void OnLateFrame() override;

  Handle<Transform> Source();
  Vector3 PresentOffset() const;
  glm::bvec3 FollowedAxes() const;
};

}  // namespace vorda
