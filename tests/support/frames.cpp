/*
 * Drives the engine by hand, in frames of a fixed length, so tests wait in game time and not by
 * the clock.
 */
#include "support/frames.h"

#include <cmath>

#include "engine/scene/frame.h"

namespace test {

void StepFrames(int count, double secondsEach) {
  for (int frame = 0; frame < count; ++frame) engine::Frame::Step(secondsEach);
}

// Rounded, not cut off, so an inexact division cannot lose a frame: one second is 50 frames.
void StepSeconds(double seconds) { StepFrames(static_cast<int>(std::lround(seconds / kFrame))); }

bool StepUntil(const engine::Func<bool()>& condition, double maxSeconds) {
  for (double waited = 0; waited < maxSeconds && !condition(); waited += kFrame) StepFrames();
  return condition();
}

}  // namespace test
