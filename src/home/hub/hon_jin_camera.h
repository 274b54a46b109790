#pragma once

#include <string>

#include "engine/camera/camera_controller_2d.h"
#include "engine/object/global.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layer_mask.h"
#include "engine/scene/routine.h"

namespace engine {
class BlurEffect;
class Camera;
}  // namespace engine

namespace vorda {

class CaptureScreenBluredEffect;

/// Freezes the home base behind a blurred, darkened view while a full-screen feature runs over it.
///
/// There are two ways: the camera's own blur effect, whose darkening fades in; or one captured, blurred frame shown in
/// front of the scene. The scripts choose, once per run.
class HonJinCamera : public Component {
 public:
  /// Chooses the way and finds its parts.
  void Load();
  /// Asks the scripts which way to blur, until they have answered.
  void refreshLegacy();
  /// With `flag`, calls `cb(true)` once the blurred view is up; without, removes it and never calls `cb`.
  void EnableBlur(bool flag, Action<bool> cb);
  Routine Blur();

  Handle<engine::Camera> _Camera;
  /// The length of the darkening fade, in seconds.
  float DURING = 0.001f;
  float _darkRatio = 0.7f;

  TRANSIENT engine::LayerMask _CameraLayerMask;
  /// The blur effect's way, rather than a captured frame.
  TRANSIENT bool m_legacy = false;
  TRANSIENT bool m_checkLegacy = false;

 private:
  Handle<engine::BlurEffect> _blur;
  Handle<CaptureScreenBluredEffect> m_bluredEffect;
  Handle<GameObject> m_bluredObj;
  float _during = 0;
  RoutineHandle _blurRoutine;
  /// From the start of a blur until the home base runs again: the handle above goes false when the blur is up.
  bool blurStarted = false;
  Action<bool> _cb;
};

/// Lends the home camera to a story played inside the home base, and gives it back as it was.
namespace HonJinApi {

// What a story's entry saved, where scripts read it; a return to start-up puts it back as it is here.

/// Where the view goes back to when the story ends.
inline Vector3 _defaultLookAt = engine::FirstValue<_defaultLookAt>(Vector3(0));
/// A story owns the home camera.
inline bool _isStage = engine::FirstValue<_isStage>(false);
/// The last diagnostic.
inline std::string errorcode = engine::FirstValue<errorcode>();
inline engine::CameraController2D::UpdateMode _cameraUpdateType = engine::FirstValue<_cameraUpdateType>();
/// The game camera's size before the story.
inline float _defaultSize = engine::FirstValue<_defaultSize>(0.0f);

/// Story mode is on.
bool Enter();
/// Story mode was on and has been left.
bool Quit();
bool IsStage();
/// Where the view goes back to when the story ends.
void SetLookAt(Vector2 lookAt);
/// In story mode, puts the view there at once.
bool CameraSyncMoveTo(Vector3 position);
bool IsNull(Handle<engine::Object> object);

}  // namespace HonJinApi
}  // namespace vorda
