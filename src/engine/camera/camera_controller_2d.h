#pragma once

#include <optional>
#include <vector>

#include "engine/render/camera.h"
#include "engine/tween/shake.h"

namespace engine {

struct CameraTarget {
  Handle<Transform> transform;
  /// Its weight among the targets, for each axis.
  Vector2 influence{1};
  Vector2 offset{0};
};

struct CameraShake {
  float duration = 0.5f;
  /// In world units.
  Vector2 strength{1};
  /// Jolts per second.
  int vibrato = 10;
  /// From 0, straight back and forth, to 1, any direction.
  float randomness = 0.1f;
  /// In degrees; random when negative.
  float initialAngle = -1;
  /// The largest turn about each axis, in degrees.
  Vector3 rotation{0};
  /// Rounds the jolts off; in seconds of lag.
  float smoothness = 0;
  bool ignoreTimeScale = false;
};

/// Keeps the camera on its object looking at its targets, moving in x and y only, and shakes it.
class CameraController2D : public Component {
 public:
  enum class UpdateMode {
    LateFrame,  ///< Follows once a frame, after everything else has moved.
    Manual,     ///< Follows only in `Move`. Shakes still play.
  };

  /// The one enabled most recently, of those that are enabled.
  static Handle<CameraController2D> Instance();

  Handle<Camera> GameCamera() const;

  void AddTarget(Handle<Transform> target, Vector2 influence = Vector2(1), Vector2 offset = Vector2(0));
  void RemoveAllTargets();

  /// One step towards the targets. Without any, the camera stays where it is.
  void Move(float seconds);
  /// Sets the camera's local position, with no smoothing.
  void MoveInstantly(Vector3 localPosition);

  /// The size of the view where it meets the plane z = 0, and at a distance from the camera.
  Vector2 ScreenSizeInWorld() const;
  Vector2 ScreenSizeInWorld(float distance) const;

  /// Replaces a running shake, which is then not completed.
  void Shake(const CameraShake& settings, Action<> onCompleted = nullptr);
  /// Puts the camera back at once, without completing the shake.
  void StopShaking();
  bool IsShaking() const { return shake.has_value(); }

  UpdateMode updateMode = UpdateMode::LateFrame;
  std::vector<CameraTarget> targets;
  bool followHorizontal = true;
  bool followVertical = true;
  /// Off, the camera keeps up exactly, whatever the smoothness.
  bool smoothing = true;
  /// The seconds by which the camera lags behind; 0 for none.
  float horizontalSmoothness = 0.15f;
  float verticalSmoothness = 0.15f;
  /// The part of the world that following keeps the view inside. A view that is larger is centred on it.
  std::optional<Rect> bounds;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct UNREFLECTED RunningShake {
    CameraShake settings;
    ShakePath path;
    Action<> onCompleted;
    float elapsed = 0;
    /// The smoothed point of the path, whose reach is 1.
    Vector3 swing{0};
  };

  void OnLateFrame() override;
  /// For each axis, the weighted mean of the targets, or `fallback` when none has a say.
  Vector2 TargetPoint(Vector2 fallback) const;
  Vector2 KeepInBounds(Vector2 center) const;
  void StepShake();
  /// Swaps the present displacement for another, keeping whatever else has moved the camera in the meantime.
  void Displace(Vector2 offset, Vector3 degrees);

  UNREFLECTED std::optional<RunningShake> shake;
  Vector2 shakeOffset{0};
  Vector3 shakeDegrees{0};
};

}  // namespace engine

namespace vorda {
using engine::CameraController2D;
}
