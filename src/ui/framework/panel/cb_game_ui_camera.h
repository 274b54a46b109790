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
  /// On, the screen turns white at once and a running fade is dropped. Off, it begins to fade, unless it is fading.
  /// Gives the seconds until `callback` is called.
  float EnableBlur(bool flag, Action<> callback);

  Handle<engine::Camera> _Camera;
  Handle<engine::RawImage> _Image;
  /// What the camera saw at the start, for whoever changes that for a while.
  TRANSIENT engine::LayerMask _CameraLayerMask;
  /// The seconds that the white takes to fade.
  TRANSIENT float WHITEDURING = 1;

 private:
  void OnFirstFrame() override;
  Routine FadeWhite(Action<> callback);

  /// The opacity that one whole fade takes away.
  TRANSIENT float _AlphaValue = 1;
  /// The seconds of the fade under way.
  TRANSIENT float _during = 0;
  RoutineHandle _Coroutine;
};

}  // namespace vorda
