#pragma once

#include "engine/scene/game_object.h"
#include "engine/scene/layer_mask.h"

namespace engine {
class Camera;
class RawImage;
}  // namespace engine

namespace vorda {

/// The white flash over the whole screen. It sits on the UI camera.
class CBGameUICamera : public Component {
 public:
  /// The seconds that the white takes to fade.
  static constexpr float WHITEDURING = 1;

  /// On, the screen turns white at once and a running fade is dropped. Off, it begins to fade, unless it is fading.
  /// Gives the seconds until `callback` is called.
  float EnableBlur(bool flag, Action<> callback);

  Handle<engine::Camera> _Camera;
  Handle<engine::RawImage> _Image;
  /// What the camera saw at the start, for whoever changes that for a while.
  TRANSIENT engine::LayerMask _CameraLayerMask;

 private:
  void OnFirstFrame() override;
  Routine FadeWhite(Action<> callback);

  RoutineHandle fade;
};

}  // namespace vorda
