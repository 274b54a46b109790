/*
 * Moves a camera towards the weighted mean of its targets and lays a shake on top. The shake's
 * present offset and turn are remembered, so Displace can take them off again, and Move follows
 * from the position without the offset. Each late frame follows first, if the mode says so, and
 * then steps the shake. Enabled controllers stand in a global list whose last member is the
 * current instance.
 */
#include "engine/camera/camera_controller_2d.h"

#include <cmath>

#include "engine/object/global.h"
#include "engine/object/time.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

struct EnabledControllers {
  std::vector<Handle<CameraController2D>> oldestFirst;
};

/// Closes the gap at a rate that does not depend on how the time is cut into frames.
template <class T>
T Approach(T from, T to, float lag, float seconds) {
  // With a lag of 0.15, a step of 0.15 seconds from 0 to 10 leaves e^-1 of the gap and gives about
  // 6.3; two steps of half the length end at the same place.
  return lag > 0 ? LerpUnclamped(to, from, std::exp(-seconds / lag)) : to;
}

}  // namespace

Handle<CameraController2D> CameraController2D::Instance() {
  const auto& enabled = Global<EnabledControllers>().oldestFirst;
  return enabled.empty() ? nullptr : enabled.back();
}

void CameraController2D::OnEnable() { Global<EnabledControllers>().oldestFirst.push_back(this); }

// Erased wherever it stands in the list, so disabling the newest hands the role to the one enabled
// before it.
void CameraController2D::OnDisable() { std::erase(Global<EnabledControllers>().oldestFirst, Handle(this)); }

Handle<Camera> CameraController2D::GameCamera() const { return GetComponent<Camera>(); }

void CameraController2D::AddTarget(Handle<Transform> target, Vector2 influence, Vector2 offset) {
  targets.push_back({target, influence, offset});
}

void CameraController2D::RemoveAllTargets() { targets.clear(); }

void CameraController2D::Move(float seconds) {
  const Vector2 offset = shakeOffset;
  // Takes the shake's offset off while following; otherwise the smoothing would treat it as part
  // of the camera's path. The turn stays, as following does not touch it.
  Displace(Vector2(0), shakeDegrees);

  Vector3 position = GetTransform()->Position();
  const Vector2 goal = KeepInBounds(TargetPoint(position));
  if (followHorizontal) position.x = Approach(position.x, goal.x, smoothing ? horizontalSmoothness : 0, seconds);
  if (followVertical) position.y = Approach(position.y, goal.y, smoothing ? verticalSmoothness : 0, seconds);
  GetTransform()->SetPosition(position);

  Displace(offset, shakeDegrees);
}

void CameraController2D::MoveInstantly(Vector3 localPosition) {
  // Includes the present offset, because Displace will subtract it later.
  GetTransform()->SetLocalPosition(localPosition + Vector3(shakeOffset, 0));
}

Vector2 CameraController2D::ScreenSizeInWorld() const {
  return ScreenSizeInWorld(std::abs(GetTransform()->Position().z));
}

Vector2 CameraController2D::ScreenSizeInWorld(float distance) const { return GameCamera()->ViewSizeAt(distance); }

Vector2 CameraController2D::TargetPoint(Vector2 fallback) const {
  Vector2 sum(0);
  Vector2 weight(0);
  for (const CameraTarget& target : targets) {
    if (!target.transform) continue;
    sum += (Vector2(target.transform->Position()) + target.offset) * target.influence;
    weight += target.influence;
  }
  // Targets at 0 and 8 with influences 1 and 3 give 24 / 4 = 6. The test for each axis also avoids
  // dividing by zero.
  return {weight.x > 0 ? sum.x / weight.x : fallback.x, weight.y > 0 ? sum.y / weight.y : fallback.y};
}

Vector2 CameraController2D::KeepInBounds(Vector2 center) const {
  if (!bounds) return center;
  // Bounds 20 wide and a view 12 wide let the centre move 4 to either side; a view 30 wide gives
  // 0, which pins it to the middle.
  const Vector2 leeway = glm::max(bounds->Size() - ScreenSizeInWorld(), 0.0f) * 0.5f;
  return glm::clamp(center, bounds->Center() - leeway, bounds->Center() + leeway);
}

void CameraController2D::Shake(const CameraShake& settings, Action<> onCompleted) {
  const ShakeSettings jolts{
      .vibrato = settings.vibrato, .randomness = settings.randomness * 180, .initialAngle = settings.initialAngle};
  // The old displacement stays until the next step, when Displace swaps it for the new one.
  shake = RunningShake{settings, ShakePath(settings.duration, jolts), std::move(onCompleted)};
}

void CameraController2D::StopShaking() {
  shake.reset();
  Displace(Vector2(0), Vector3(0));
}

void CameraController2D::OnLateFrame() {
  if (updateMode == UpdateMode::LateFrame) Move(Time::Delta());
  if (shake) StepShake();
}

void CameraController2D::StepShake() {
  const CameraShake& settings = shake->settings;
  const float seconds = settings.ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta();
  shake->elapsed += seconds;
  // Tested before the division below, so a duration of 0 ends at once.
  if (shake->elapsed >= settings.duration) {
    // Copied, because StopShaking destroys the running shake along with its settings. The call
    // comes last, so it may start another shake.
    const Action<> onCompleted = shake->onCompleted;
    StopShaking();
    return onCompleted();
  }
  const Vector3 jolt = shake->path.OffsetAt(shake->elapsed / settings.duration);
  shake->swing = Approach(shake->swing, jolt, settings.smoothness, seconds);
  // The swing's z has no part in the offset and acts only through the rotation.
  Displace(Vector2(shake->swing) * settings.strength, shake->swing * settings.rotation);
}

void CameraController2D::Displace(Vector2 offset, Vector3 degrees) {
  Transform& transform = *GetTransform();
  if (offset != shakeOffset) {
    // At 5.3 with an old offset of 0.3, a new one of -0.2 gives 4.8, and the resting 5 is never
    // stored.
    transform.SetLocalPosition(transform.LocalPosition() - Vector3(shakeOffset, 0) + Vector3(offset, 0));
  }
  if (degrees != shakeDegrees) {
    // The shake's turn was multiplied on the right, so its inverse on the right gives back the
    // resting rotation. Normalising keeps rounding errors from building up over many steps.
    const Quaternion atRest = transform.LocalRotation() * glm::inverse(FromEuler(shakeDegrees));
    transform.SetLocalRotation(glm::normalize(atRest * FromEuler(degrees)));
  }
  shakeOffset = offset;
  shakeDegrees = degrees;
}

}  // namespace engine
