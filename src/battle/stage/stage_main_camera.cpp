/*
 * Moves a stage scene's camera along x each frame towards the rightmost living target, keeping its
 * y and z. `OnFrame` picks the x and `SmoothDamp` eases towards it, with the velocity kept in
 * `interpVelocity` between frames.
 */
#include "battle/stage/stage_main_camera.h"

#include "engine/object/time.h"
#include "engine/scene/transform.h"

namespace vorda {
namespace {

constexpr float kSmoothTime = 0.2f;

/// Critically damped smoothing towards `target`, carrying the velocity from call to call.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  // Approximates exp(-x): a frame of 0.02 s gives x = 0.2 and a decay of about 0.819.
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  return target + (change + temp) * decay;
}

}  // namespace

void StageMainCamera::OnFirstFrame() { targetPos = GetTransform()->Position(); }

void StageMainCamera::OnFrame() {
  if (targets.empty()) return;
  // If the first handle is empty, the search starts from the camera's own x, so the goal is then
  // never to its left.
  float x = targets.front() ? targets.front()->Position().x : GetTransform()->Position().x;
  for (const Handle<engine::Transform>& target : targets) {
    if (target && target->Position().x > x) x = target->Position().x;
  }
  const Vector3 own = GetTransform()->Position();
  targetPos = {x, own.y, own.z};
  const float dt = engine::Time::Delta();
  GetTransform()->SetPosition({SmoothDamp(own.x, targetPos.x, interpVelocity.x, kSmoothTime, dt), own.y, own.z});
}

}  // namespace vorda
