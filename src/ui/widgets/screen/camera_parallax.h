#pragma once

#include "engine/scene/game_object.h"

namespace engine {
class Camera;
}

namespace vorda {

/// Gives a flat scene depth. An orthographic main camera draws the plane z = 0, between two perspective cameras for
/// what lies behind it and before it.
class CameraParallax : public Component {
 public:
  /// Runs whenever the component is enabled.
  void InitCameras();
  /// Makes the three views meet at that plane. It needs all three cameras.
  void UpdateCameras();

  Handle<engine::Camera> mainCamera;
  Handle<engine::Camera> farCamera;
  Handle<engine::Camera> nearCamera;

 private:
  void OnEnable() override;
};

}  // namespace vorda
