// Camera components for a perspective camera that looks at its target from a fixed direction: following, a shake by
// lens shift, and a dolly that keeps its depth.
#pragma once

#include <optional>

#include "engine/anim/animation_curve.h"
#include "engine/object/math.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace engine {
class Camera;
class CameraController2D;
}  // namespace engine

namespace vorda {

class CameraMovement;
class HitShakeOptions;

/// Shakes the picture by shifting the projection with Perlin noise, and culls with a wider angle so that nothing
/// shaken into view is missing.
class PerlinShake2D : public engine::Component {
 public:
  /// Without a damper the shake keeps its whole magnitude.
  engine::Routine ShakeCamera2D(Handle<engine::Camera> camera, float duration, float speed, float magnitude,
                                std::optional<AnimationCurve> damper);
  /// Stops the running shakes and starts none; what they shifted stays.
  void Shake(const HitShakeOptions& option);
  /// The lens shift: `x` and `y` in world units on the near plane.
  static void OffsetCameraObliqueness(engine::Camera& camera, float xOffset, float yOffset);

  /// Whole at first, a third near the end, nothing at the end.
  static AnimationCurve DefaultDamper();

  float cullingFieldOfView = 60;
  AnimationCurve damper = DefaultDamper();

 protected:
  void OnFirstFrame() override;

 private:
  void OnPreCull();
  void OnPreRender();

  TRANSIENT float savedValue = 0;
  TRANSIENT engine::Matrix4 savedMatrix{1};
  TRANSIENT bool isShaking = false;
  TRANSIENT Handle<engine::Camera> thisCamera;
};

/// Keeps the camera at a fixed direction and a distance from its target that follows the field of view, or hands it
/// to a cinematic movement.
class CameraFollow : public engine::Component {
 public:
  void DoSomeUpdate(float targetDeltaTime);
  void ApplyOffsetAndCoverage(float targetDeltaTime, float cov, float fovd, bool PositionUpdateSharp,
                              bool FovUpdateSharp);
  void SetCameraMotion(Handle<engine::GameObject> owner, CameraMovement& movement);
  void CancelCameraMotion();
  bool EditorMode() const { return _EditorMode; }
  void SetEditorMode(bool value);

  float smoothing = 5;
  Handle<engine::Transform> target;
  float fovRef = 45;
  Vector3 offset{-3.29f, 4.68f, -3.29f};
  Vector3 rotation{45, 45, 0};
  float coverage = 0.4f;
  float fovDolly = 32.4f;
  TRANSIENT bool switchSharp = false;
  TRANSIENT Handle<PerlinShake2D> PerlinShaker;
  TRANSIENT Handle<engine::Transform> currentCameraLookAt;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  Handle<engine::Camera> MainCamera() const;

  bool _EditorMode = false;
  TRANSIENT Handle<engine::GameObject> currentOwner;
  TRANSIENT CameraMovement* currentMovement = nullptr;
  TRANSIENT Handle<engine::GameObject> emulatedCam;
  TRANSIENT float cinematicStartCoverage = 0;
  TRANSIENT float cinematicStartFov = 0;
  TRANSIENT float cinematicEndCoverage = 0;
  TRANSIENT float cinematicEndFov = 0;
  TRANSIENT float k = 0;
};

/// Keeps the camera's depth distance to the 2D camera controller's first target.
class FovDolly : public engine::Component {
 public:
  /// (width, height) of what the camera sees at `distance`.
  static Vector2 GetScreenSizeInWorldCoords(const engine::Camera& camera, float distance);

 protected:
  void OnCreate() override;
  void OnLateFrame() override;

 private:
  void FindParts();

  TRANSIENT Handle<engine::Camera> cam;
  TRANSIENT Handle<engine::CameraController2D> cam2d;
  TRANSIENT float zdepth = 0;
};

}  // namespace vorda
