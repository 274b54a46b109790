/*
 * Moves, zooms and shakes the battle camera. The follower normally keeps it at a scaled offset
 * from a target; SetCameraMotion raises the shared freeCamera flag, after which DoSomeUpdate plays
 * a movement, by clip or by interpolation, until its time is up and CancelCameraMotion hands the
 * camera back. The shaker works on the projection instead of the position, and swaps in a separate
 * field of view for culling. The dolly holds a fixed depth to the first target of the 2D
 * controller.
 */
#include "battle/stage/camera/camera_follow.h"

#include <algorithm>
#include <cmath>

#include "battle/content/move_pieces.h"
#include "battle/engine/festra_engine.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/camera/camera_controller_2d.h"
#include "engine/object/time.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace vorda {
namespace {

float TanDegrees(float degrees) { return std::tan(glm::radians(degrees)); }

}  // namespace

// The shaker

AnimationCurve PerlinShake2D::DefaultDamper() {
  // Suits ShakeCamera2D's fall-off, which is evaluated at elapsed / duration: a shake of 2 seconds
  // is down to a third of its strength after 1.8 seconds.
  AnimationCurve curve;
  curve.keys = {{0, 1, 0, 0}, {0.9f, 0.33f, -2, -2}, {1, 0, -5.65f, -5.65f}};
  return curve;
}

void PerlinShake2D::OnFirstFrame() {
  if (!thisCamera) thisCamera = GetComponent<engine::Camera>();
  if (!thisCamera) return;
  savedValue = thisCamera->fieldOfView;
  thisCamera->preCull.Add(Bind(this, &PerlinShake2D::OnPreCull));
  thisCamera->preRender.Add(Bind(this, &PerlinShake2D::OnPreRender));
}

// Culls with cullingFieldOfView while the picture keeps its own view. During a shake the
// projection matrix is set by hand, so the matrix is swapped rather than the field of view.
void PerlinShake2D::OnPreCull() {
  if (!thisCamera) return;
  if (!isShaking) {
    savedValue = thisCamera->fieldOfView;
    thisCamera->fieldOfView = std::clamp(cullingFieldOfView, 1.0f, 179.0f);
    return;
  }
  savedMatrix = thisCamera->ProjectionMatrix();
  thisCamera->SetProjectionMatrix(glm::perspective(glm::radians(cullingFieldOfView), thisCamera->Aspect(),
                                                   thisCamera->nearClipPlane, thisCamera->farClipPlane));
}

// Puts back whichever value OnPreCull saved, so both hooks of a frame must see the same isShaking.
void PerlinShake2D::OnPreRender() {
  if (!thisCamera) return;
  if (!isShaking) {
    thisCamera->fieldOfView = savedValue;
    return;
  }
  thisCamera->SetProjectionMatrix(savedMatrix);
}

engine::Routine PerlinShake2D::ShakeCamera2D(Handle<engine::Camera> camera, float duration, float speed,
                                             float magnitude, std::optional<AnimationCurve> fallOff) {
  isShaking = true;
  const engine::Matrix4 kept = camera->ProjectionMatrix();
  float elapsed = 0;
  // The camera is tested again after each wait, as it may be destroyed meanwhile; on entry it must
  // exist. A duration of 0 skips the loop, so the division by it is never reached.
  while (elapsed < duration && camera) {
    elapsed += engine::Time::Delta();
    const float m = fallOff ? fallOff->Evaluate(elapsed / duration) * magnitude : magnitude;
    const float time = static_cast<float>(engine::Time::Now());
    // Subtracting half the magnitude centres the noise on zero: a noise of 0.75 with m = 0.2 gives
    // 0.15 - 0.1 = 0.05. The two axes read different lines of the noise, so they do not move in
    // step.
    const float x = engine::PerlinNoise(time * speed, 0) * m - m * 0.5f;
    const float y = engine::PerlinNoise(0, time * speed) * m - m * 0.5f;
    OffsetCameraObliqueness(*camera, x, y);
    co_await engine::EndOfFrame();
  }
  if (camera) {
    camera->SetProjectionMatrix(kept);
    camera->ResetProjectionMatrix();
  }
  isShaking = false;
}

void PerlinShake2D::Shake(const HitShakeOptions&) { StopAllRoutines(); }

// Shears the view frustum sideways, so the picture shifts while the camera stays in place. The
// offsets are measured on the near plane: at a near distance of 0.3 and 60 degrees it is about
// 0.346 high, so a yOffset of 0.01 becomes 0.058. The entries are overwritten, not added to, so
// the shifts of successive frames do not pile up.
void PerlinShake2D::OffsetCameraObliqueness(engine::Camera& camera, float xOffset, float yOffset) {
  const float h = 2 * camera.nearClipPlane * TanDegrees(camera.fieldOfView / 2);
  const float w = h * camera.Aspect();
  engine::Matrix4 projection = camera.ProjectionMatrix();
  // GLM keeps its matrices by column: [column][row].
  projection[2][0] = 2 * xOffset / w;
  projection[2][1] = 2 * yOffset / h;
  camera.SetProjectionMatrix(projection);
}

// The follower

void CameraFollow::OnCreate() {
  PerlinShaker = GetGameObject()->AddComponent<PerlinShake2D>();
  currentCameraLookAt = engine::GameObject::Create("CameraLookAt")->GetTransform();
}

void CameraFollow::OnFirstFrame() {
  GetTransform()->SetRotation(engine::FromEuler(rotation));
  k = glm::length(offset);
}

void CameraFollow::SetEditorMode(bool value) {
  // Only the change from off to on applies the rotation and the offset's length again.
  const bool switchedOn = value && !_EditorMode;
  _EditorMode = value;
  if (switchedOn) OnFirstFrame();
}

Handle<engine::Camera> CameraFollow::MainCamera() const { return engine::Camera::Main(); }

void CameraFollow::ApplyOffsetAndCoverage(float dt, float cov, float fovd, bool positionSharp, bool fovSharp) {
  // Scales the distance against the field of view, so that the target keeps its size on screen.
  // fovRef serves as a half angle, fovd as a full one: with fovRef 30 and cov 1, a fovd of 60
  // gives 1, and 90 gives about 0.58, a closer camera with a wider view.
  const float s = TanDegrees(fovRef) / TanDegrees(fovd / 2) * cov;
  // k is 0 before the first frame and for a zero offset, where the scaled length would be 0 / 0 and the camera's
  // position lost.
  const Vector3 d = k > 0 ? offset * (k * s) / k : offset * s;
  const Handle<engine::Transform> own = GetTransform();
  const Vector3 desired = (target ? target->Position() : own->Position()) + d;
  currentCameraLookAt->SetPosition(own->Position() - d);
  own->SetRotation(engine::FromEuler(rotation));
  // A smooth move covers a share of the remaining gap: smoothing 5 at dt 0.02 closes a tenth of
  // it. The clamp stops a long frame from overshooting.
  own->SetPosition(positionSharp ? desired
                                 : glm::mix(own->Position(), desired, std::clamp(smoothing * dt, 0.0f, 1.0f)));
  const Handle<engine::Camera> camera = MainCamera();
  if (!camera || engine::Approximately(camera->fieldOfView, fovd)) return;
  camera->fieldOfView =
      fovSharp ? fovd : camera->fieldOfView + (fovd - camera->fieldOfView) * std::clamp(smoothing * dt, 0.0f, 1.0f);
}

void CameraFollow::DoSomeUpdate(float targetDeltaTime) {
  if (!FestraEngine::freeCamera()) {
    if (!target) return;
    ApplyOffsetAndCoverage(targetDeltaTime, coverage, fovDolly, switchSharp, switchSharp);
    // The snap lasts for one update with a target; later ones glide again.
    switchSharp = false;
    return;
  }
  if (!currentMovement || currentMovement->over) return;
  // Measured on the same real-time clock that stamped the cast; the two must stay matched.
  const float a = static_cast<float>(engine::Time::RealNow()) - currentMovement->castTimeStamp;
  if (currentMovement->casted && a >= currentMovement->duration) {
    // Marked over first, because CancelCameraMotion clears currentMovement.
    currentMovement->over = true;
    CancelCameraMotion();
    return;
  }
  if (currentMovement->cinematicType == CinematicType::AnimationFile) {
    if (emulatedCam && currentMovement->animationClip) currentMovement->animationClip->Sample(emulatedCam, a);
    return;
  }
  if (currentMovement->cinematicType != CinematicType::CameraEditor) return;
  // camSpeed can finish the path before the movement ends: with duration 4 and speed 2, t is 0.5
  // after one second and 1 after two, and the end values then hold until 4. The elapsed time of 0
  // passed below is harmless because both sharp flags bypass the smoothing.
  const float t = std::min(1.0f, a * currentMovement->camSpeed / currentMovement->duration);
  ApplyOffsetAndCoverage(0, glm::mix(cinematicStartCoverage, cinematicEndCoverage, t),
                         glm::mix(cinematicStartFov, cinematicEndFov, t), true, true);
}

void CameraFollow::SetCameraMotion(Handle<engine::GameObject> owner, CameraMovement& movement) {
  // Ends a running motion first, so its release callback runs and the camera is detached before
  // the new one takes over. The movement is kept by address and must outlive its motion.
  if (FestraEngine::freeCamera()) CancelCameraMotion();
  FestraEngine::freeCamera() = true;
  currentOwner = owner;
  currentMovement = &movement;
  if (movement.casted) return;
  movement.casted = true;
  movement.castTimeStamp = static_cast<float>(engine::Time::RealNow());
  if (movement.cinematicType == CinematicType::CameraEditor) {
    cinematicStartCoverage = movement.startCoverage;
    cinematicEndCoverage = movement.endCoverage;
    cinematicStartFov = movement.startFov;
    cinematicEndFov = movement.endFov;
    return;
  }
  const Handle<engine::Camera> camera = MainCamera();
  if (movement.cinematicType != CinematicType::AnimationFile || !owner || !camera) return;
  emulatedCam = engine::GameObject::Create("Camera Parent", owner->GetTransform());
  emulatedCam->AddComponent<engine::Animator>();
  emulatedCam->GetTransform()->SetLocalPosition({2, 0, 0});
  const Handle<engine::Transform> eye = camera->GetTransform();
  // The camera rides on this object, so sampling the clip onto the object moves the camera with
  // it.
  eye->SetParent(emulatedCam->GetTransform(), false);
  eye->SetLocalPosition({0, 0, 0});
  eye->SetLocalRotation(movement.useMayaAnimation ? engine::FromEuler({0, -90, 0}) : Quaternion(1, 0, 0, 0));
  camera->fieldOfView = movement.fieldOfView;
}

void CameraFollow::CancelCameraMotion() {
  // The callback runs while owner and movement are still set. The camera is then detached, keeping
  // its world pose, before emulatedCam is destroyed; as its child it would be destroyed too.
  if (currentMovement && currentMovement->OnCameraRelease) currentMovement->OnCameraRelease();
  FestraEngine::freeCamera() = false;
  currentOwner = nullptr;
  currentMovement = nullptr;
  if (const Handle<engine::Camera> camera = MainCamera()) camera->GetTransform()->SetParent(nullptr, true);
  if (emulatedCam) engine::Destroy(emulatedCam);
  emulatedCam = nullptr;
}

// The dolly

void FovDolly::FindParts() {
  if (!cam) cam = GetComponent<engine::Camera>();
  if (!cam2d) cam2d = GetComponent<engine::CameraController2D>();
}

void FovDolly::OnCreate() {
  FindParts();
  if (cam && cam2d && !cam2d->targets.empty() && cam2d->targets.front().transform) {
    // The depth is signed: a camera at z -10 and a target at 0 give -10, so when the target goes
    // to 5 the camera follows to -5.
    zdepth = cam->GetTransform()->Position().z - cam2d->targets.front().transform->Position().z;
  }
}

void FovDolly::OnLateFrame() {
  FindParts();
  if (!cam2d || cam2d->targets.empty() || !cam2d->targets.front().transform) return;
  const Vector3 own = GetTransform()->Position();
  GetTransform()->SetPosition({own.x, own.y, cam2d->targets.front().transform->Position().z + zdepth});
}

Vector2 FovDolly::GetScreenSizeInWorldCoords(const engine::Camera& camera, float distance) {
  if (!camera.orthographic) {
    // At distance 10 and 60 degrees the height is about 11.5, and an aspect of 1.5 makes the width
    // about 17.3. The sign of the distance does not matter here.
    const float height = 2 * std::abs(distance) * TanDegrees(camera.fieldOfView / 2);
    return {height * camera.Aspect(), height};
  }
  // A vanishing orthographic size gives an empty area instead of going through a degenerate
  // projection.
  if (camera.orthographicSize <= 0.001f) return {0, 0};
  const Vector3 a = camera.ViewportToWorldPoint({0, 0, distance});
  const Vector3 b = camera.ViewportToWorldPoint({1, 0, distance});
  const Vector3 c = camera.ViewportToWorldPoint({1, 1, distance});
  return {glm::distance(a, b), glm::distance(b, c)};
}

}  // namespace vorda
