#pragma once

#include "engine/object/math.h"

namespace vorda {

/// One step of a critically damped spring from `current` towards `target`, which arrives in about `smoothTime`
/// seconds and moves no faster than `maxSpeed`. `velocity` carries the spring's speed from one step to the next.
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                   float deltaTime);

}  // namespace vorda
