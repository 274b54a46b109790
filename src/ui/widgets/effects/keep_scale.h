#pragma once

#include <optional>

#include "engine/scene/game_object.h"

namespace vorda {

/// Fits an effect in the UI to the screen. Particles measure themselves in world units, so they would not shrink with
/// the UI root on a narrow one.
class KeepScale : public Component {
 public:
  /// Scales the effects in `newTarget`'s tree by `targetScale` and the UI's own factor.
  void UpdateScale(Handle<Transform> newTarget, Handle<Transform> trans, Vector3 targetScale);
  /// The same for the parent of `trans`, at that parent's scale.
  void UpdateScale(Handle<Transform> trans);
  /// Applies the factors to the authored sizes, and restarts the effects of a target that is shown.
  void UpdateLocal();
  /// The UI's factor: 1 on a screen at least as wide as the reference. z is 0.
  static Vector3 GetScale();

  float scalex() const { return _scalex; }
  void scalex(float value) { _scalex = value; }

  Handle<Transform> target;
  float _scalex = 1;
  float scaley = 1;
  /// The factors applied last.
  TRANSIENT Vector3 scaleTmp{0};
};

/// What an object of an effect measured before any `KeepScale` changed it. Several of those can reach one object.
class AuthoredEffectSize : public Component {
 public:
  std::optional<Vector2> particleSize;
  std::optional<float> meshScaleX;
};

/// Shortens the life of the particles on its object, and so their range, as the `KeepScale` above it shrinks them.
class AdjustParticleRange : public Component {
 public:
  void SetScale();

  /// The nearest above it, as `SetScale` last found it.
  TRANSIENT Handle<KeepScale> keepScale;
  /// Asks for `SetScale` in the next frame.
  bool set = false;
  /// The authored lifetime; negative until it has been read.
  float originTime = -1;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
};

}  // namespace vorda
