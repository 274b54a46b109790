/*
 * Moves, zooms and shakes the scene camera for story steps. Moves act on the camera's own local
 * position and shakes on its parent's, so the two can run together without overwriting each other.
 * Timed steps start a tween whose end sets `_isComplete`; steps that find no camera to work on
 * complete at once. The id of a running shake is kept on the process that the step belongs to,
 * which lets a later step end it.
 */
#include "story/actions/camera_actions.h"

#include <fmt/format.h>

#include "engine/camera/camera_controller_2d.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "story/runner/c_process.h"

namespace vorda {
namespace {

using engine::CameraController2D;
namespace Tweens = engine::Tweens;

constexpr int kShakeVibrato = 20;
constexpr float kShakeRandomness = 90;
constexpr float kEndlessShakeLoop = 0.5f;

void GoManual(Handle<CameraController2D> controller) {
  controller->updateMode = CameraController2D::UpdateMode::Manual;
}

}  // namespace

namespace StoryCamera {

Handle<CameraController2D> Controller() { return CameraController2D::Instance(); }

// Null when there is no controller, and also when the camera has no parent.
Handle<Transform> ShakenNode() {
  const Handle<CameraController2D> controller = Controller();
  return controller ? controller->GetTransform()->Parent() : nullptr;
}

void StopShake(const std::string& tweenId) {
  // The tween is killed before the node is put back, since a live tween would move it again. With
  // an empty id the node is still reset.
  if (!tweenId.empty()) Tweens::KillById(tweenId);
  if (const Handle<Transform> node = ShakenNode()) node->SetLocalPosition({0, 0, 0});
}

// Needs a living controller, so callers check for one first. The test for 0 looks at the world z
// and not at the converted one. With an unrotated, unscaled parent at (10, 0, 0) and the camera at
// local z -10, the world point (12, 3, 0) gives (2, 3, -10), or (2, 3, 0) when `isZeroZPosActive`
// is set.
Vector3 LocalTarget(Vector3 worldPoint, bool isZeroZPosActive) {
  const Handle<Transform> camera = Controller()->GetTransform();
  const Handle<Transform> parent = camera->Parent();
  Vector3 target = parent ? parent->InverseTransformPoint(worldPoint) : worldPoint;
  if (worldPoint.z == 0 && !isZeroZPosActive) target.z = camera->LocalPosition().z;
  return target;
}

void PlaceAt(Vector3 worldPoint, bool isZeroZPosActive) {
  const Handle<CameraController2D> controller = Controller();
  if (!controller) return;
  GoManual(controller);
  controller->MoveInstantly(LocalTarget(worldPoint, isZeroZPosActive));
}

}  // namespace StoryCamera

// Moving.

Vector3 MovePlayerCameraAction::TargetPoint() const {
  return StoryCamera::LocalTarget(realMeta().position, realMeta().isZeroZPosActive);
}

void MovePlayerCameraAction::onStart() {
  CActionBaseOf::onStart();
  const Handle<CameraController2D> controller = StoryCamera::Controller();
  if (!controller) {
    _isComplete = true;
    return;
  }
  // Kept in a member because `onStop` jumps to it when the move is cut short.
  _targetPos = TargetPoint();
  GoManual(controller);
  const MovePlayerCameraMeta& meta = realMeta();
  if (meta.moveTime <= 0) {
    controller->MoveInstantly(_targetPos);
    _isComplete = true;
    return;
  }
  // The step's index makes the id, so step 7 gets `MovePlayerCamera7`, and stopping or skipping
  // can kill just this tween.
  _tweenID = fmt::format("MovePlayerCamera{}", meta.index);
  Tweens::FromTo(this, controller->GetTransform()->LocalPosition(), _targetPos, meta.moveTime,
                 Action<Vector3>([controller](Vector3 at) {
                   // The controller may be destroyed while the tween still runs.
                   if (controller) controller->MoveInstantly(at);
                 }))
      ->SetEase(meta.smoothMove ? engine::Ease::Linear : engine::Ease::OutCubic)
      ->SetId(_tweenID)
      ->OnComplete(Bind(this, [this] { _isComplete = true; }));
}

void MovePlayerCameraAction::onStop() {
  if (!_tweenID.empty()) Tweens::KillById(_tweenID);
  if (const Handle<CameraController2D> controller = StoryCamera::Controller()) {
    GoManual(controller);
    controller->MoveInstantly(_targetPos);
  }
  _isComplete = true;
}

void MovePlayerCameraAction::Skip() {
  RemoveDelayStartTask();
  if (!_tweenID.empty()) Tweens::KillById(_tweenID);
  if (const Handle<CameraController2D> controller = StoryCamera::Controller()) {
    GoManual(controller);
    // The target is worked out afresh, because a skip can come before `onStart` has stored it.
    controller->MoveInstantly(TargetPoint());
  }
  _isComplete = true;
  SetIsSkipDone(true);
}

bool MovePlayerCameraAction::IgnoreWhenSkip() const { return false; }

void CameraSyncMoveToAction::onStart() {
  CActionBaseOf::onStart();
  const Handle<CameraController2D> controller = StoryCamera::Controller();
  // Without a follow target nothing moves, but the step still completes.
  if (controller && !controller->targets.empty() && controller->targets.front().transform) {
    controller->targets.front().transform->SetPosition(realMeta().position);
    controller->Move(1);
  }
  _isComplete = true;
}

// Zooming.

void ZoomCameraAction::onStart() {
  CActionBaseOf::onStart();
  const Handle<CameraController2D> controller = StoryCamera::Controller();
  _camera = controller ? controller->GameCamera() : nullptr;
  if (_camera) _targetSize = _camera->orthographicSize;
  if (!_camera || realMeta().fadeTime <= 0) {
    _isComplete = true;
    return;
  }
  const Handle<engine::Camera> camera = _camera;
  // The scale multiplies the current orthographic size: 5 with a scale of 0.8 ends at 4, which
  // shows less of the scene and so zooms in.
  Tweens::FromTo(this, _targetSize, _targetSize * realMeta().scale, realMeta().fadeTime,
                 Action<float>([this, camera](float size) {
                   // The last size is recorded for `onComplete`, which writes it to the camera
                   // again.
                   _targetSize = size;
                   if (camera) camera->orthographicSize = size;
                 }))
      ->OnComplete(Bind(this, [this] { _isComplete = true; }));
}

void ZoomCameraAction::onComplete() {
  if (_camera) _camera->orthographicSize = _targetSize;
}

// Shaking.

std::string QuakeStageCameraAction::TweenId() const { return fmt::format("QuakeStageCamera{}", realMeta().index); }

void QuakeStageCameraAction::onStart() {
  CActionBaseOf::onStart();
  const Handle<Transform> node = StoryCamera::ShakenNode();
  if (!node) {
    _isComplete = true;
    return;
  }
  GoManual(StoryCamera::Controller());
  // Taken before the shake begins, so that its end or a skip can put the node back exactly.
  _originalPos = node->LocalPosition();
  const QuakeStageCameraMeta& meta = realMeta();
  engine::ShakeSettings settings;
  // No strength along z, so the shake stays in the picture plane.
  settings.strength = Vector3(meta.strength, meta.strength, 0);
  settings.vibrato = kShakeVibrato;
  settings.randomness = kShakeRandomness;
  settings.fadeOut = true;
  const std::string id = TweenId();
  if (meta.time > 0) {
    Tweens::ShakeLocalPosition(node, meta.time, settings)
        ->SetEase(engine::Ease::OutCubic)
        ->SetId(id)
        ->OnComplete(Bind(this, &QuakeStageCameraAction::OnShakeOver));
  } else {
    Tweens::ShakeLocalPosition(node, kEndlessShakeLoop, settings)
        ->SetEase(engine::Ease::Linear)
        ->SetLoops(engine::Tween::kForever)
        ->SetId(id);
    // An endless shake has no end to wait for, so the step completes now while the tween runs on.
    // The id stored below is what a later stop uses.
    _isComplete = true;
  }
  AttachProcess->ShakeCameraTweenID = id;
}

void QuakeStageCameraAction::OnShakeOver() {
  if (const Handle<Transform> node = StoryCamera::ShakenNode()) node->SetLocalPosition(_originalPos);
  _isComplete = true;
  Tweens::KillById(TweenId());
  // The process may be gone by the time the tween ends.
  if (AttachProcess) AttachProcess->ShakeCameraTweenID.clear();
}

void QuakeStageCameraAction::Skip() {
  RemoveDelayStartTask();
  // Only a timed shake in progress has to be undone. A step that has not started moved nothing,
  // and an endless one is already complete.
  if (_isStart && !_isComplete && realMeta().time > 0) {
    Tweens::KillById(AttachProcess->ShakeCameraTweenID);
    if (const Handle<Transform> node = StoryCamera::ShakenNode()) node->SetLocalPosition(_originalPos);
  }
  _isComplete = true;
  SetIsSkipDone(true);
}

void StopQuakeStageCameraAction::onStart() {
  CActionBaseOf::onStart();
  StoryCamera::StopShake(AttachProcess->ShakeCameraTweenID);
  _isComplete = true;
}

// False makes the base class's skip run `onStart`, so a shake begun earlier is ended even when the
// story is being skipped.
bool StopQuakeStageCameraAction::IgnoreWhenSkip() const { return false; }

}  // namespace vorda
