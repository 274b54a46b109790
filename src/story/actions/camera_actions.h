#pragma once

#include <string>

#include "engine/object/math.h"
#include "engine/scene/game_object.h"
#include "story/actions/c_action_base.h"
#include "story/script/meta_base.h"

namespace engine {
class Camera;
class CameraController2D;
}  // namespace engine

namespace vorda {

class CameraSyncMoveToAction;
class MovePlayerCameraAction;
class QuakeStageCameraAction;
class StopQuakeStageCameraAction;
class ZoomCameraAction;

/// Moves the scene camera to a world point, at once or over a time.
class MovePlayerCameraMeta : public MetaBaseOf<MovePlayerCameraAction> {
 public:
  Vector3 position{0};
  /// A z of 0 is a real z; otherwise it keeps the camera's own.
  bool isZeroZPosActive = false;
  float moveTime = 0;
  /// Linear; otherwise it eases out.
  bool smoothMove = true;
};

/// Puts the camera's follow target at a point, and lets the camera catch up at once.
class CameraSyncMoveToMeta : public MetaBaseOf<CameraSyncMoveToAction> {
 public:
  Vector3 position{0};
};

/// Scales the camera's view.
class ZoomCameraMeta : public MetaBaseOf<ZoomCameraAction> {
 public:
  float scale = 1;
  float fadeTime = 1;
};

/// Shakes the camera for a time, or until a stop when the time is 0 or less.
class QuakeStageCameraMeta : public MetaBaseOf<QuakeStageCameraAction> {
 public:
  float strength = 0;
  float time = 0.5f;
};

class StopQuakeStageCameraMeta : public MetaBaseOf<StopQuakeStageCameraAction> {};

/// Where shakes happen: the camera's parent, so that a shake and a move add up.
namespace StoryCamera {
Handle<engine::CameraController2D> Controller();
Handle<Transform> ShakenNode();
/// Ends the story's shake, and puts the camera's parent back.
void StopShake(const std::string& tweenId);
/// The camera's local point for a world point. A z of 0 keeps the camera's own z, unless `isZeroZPosActive`.
Vector3 LocalTarget(Vector3 worldPoint, bool isZeroZPosActive);
/// Takes the camera out of its own updates and puts it at a world point at once.
void PlaceAt(Vector3 worldPoint, bool isZeroZPosActive);
}  // namespace StoryCamera

class MovePlayerCameraAction : public CActionBaseOf<MovePlayerCameraMeta> {
 public:
  void Skip() override;
  bool IgnoreWhenSkip() const override;

 protected:
  void onStart() override;
  void onStop() override;

 private:
  Vector3 TargetPoint() const;

  std::string _tweenID;
  Vector3 _targetPos{0};
};

class CameraSyncMoveToAction : public CActionBaseOf<CameraSyncMoveToMeta> {
 protected:
  void onStart() override;
};

class ZoomCameraAction : public CActionBaseOf<ZoomCameraMeta> {
 protected:
  void onStart() override;
  void onComplete() override;

 private:
  float _targetSize = 0;
  Handle<engine::Camera> _camera;
};

class QuakeStageCameraAction : public CActionBaseOf<QuakeStageCameraMeta> {
 public:
  void Skip() override;

 protected:
  void onStart() override;

 private:
  void OnShakeOver();
  std::string TweenId() const;

  Vector3 _originalPos{0};
};

class StopQuakeStageCameraAction : public CActionBaseOf<StopQuakeStageCameraMeta> {
 public:
  bool IgnoreWhenSkip() const override;

 protected:
  void onStart() override;
};

}  // namespace vorda
