#pragma once

#include "engine/object/action.h"

namespace test {

/// The frame length of tests: exactly one fixed step.
inline constexpr double kFrame = 0.02;

void StepFrames(int count = 1, double secondsEach = kFrame);
void StepSeconds(double seconds);

/// Steps frames until the condition holds; false when it still does not after `maxSeconds`.
[[nodiscard]] bool StepUntil(const engine::Func<bool()>& condition, double maxSeconds = 10);

}  // namespace test
