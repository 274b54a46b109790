/*
 * Advances a damped spring by one step, replacing the exponential with a cheap rational decay, so
 * the only state carried between calls is the velocity.
 */
#include "home/hub/smooth_damp.h"

#include <algorithm>

namespace vorda {

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
  // The floor keeps the division below finite for a zero time.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  Vector3 change = current - target;
  const float maxChange = maxSpeed * smoothTime;
  // With top speed 10 and time 0.5, a gap of 8 is cut to 5.
  if (const float length = glm::length(change); length > maxChange) change *= maxChange / length;
  const Vector3 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  Vector3 result = current - change + (change + temp) * decay;
  // It never overshoots.
  if (glm::dot(target - current, result - target) > 0) {
    result = target;
    velocity = Vector3(0);
  }
  return result;
}

}  // namespace vorda
