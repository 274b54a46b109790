#include "engine/object/time.h"

#include <algorithm>

#include "engine/object/global.h"

namespace engine::Time {
namespace {

using std::chrono::system_clock;

/// Keeps rounding from putting off a fixed step that is due exactly now.
constexpr double kStepTolerance = 1e-6;

struct Clock {
  double now = 0;
  double realNow = 0;
  float delta = 0;
  float unscaledDelta = 0;
  float scale = 1;
  std::int64_t frames = 0;
  std::int64_t fixedSteps = 0;
  bool inFixedStep = false;
  system_clock::time_point startedAt = system_clock::now();
};

Clock& TheClock() { return Global<Clock>(); }

double TimeOfStep(std::int64_t step) { return static_cast<double>(step) * kFixedDelta; }

system_clock::duration SinceStart() {
  return std::chrono::round<system_clock::duration>(std::chrono::duration<double>(RealNow()));
}

}  // namespace

float Delta() { return InFixedStep() ? kFixedDelta : TheClock().delta; }
float UnscaledDelta() { return TheClock().unscaledDelta; }

double Now() { return InFixedStep() ? FixedNow() : TheClock().now; }
double RealNow() { return TheClock().realNow; }
double FixedNow() { return TimeOfStep(TheClock().fixedSteps); }

std::int64_t FrameCount() { return TheClock().frames; }
bool InFixedStep() { return TheClock().inFixedStep; }

float Scale() { return TheClock().scale; }
void SetScale(float scale) { TheClock().scale = std::max(scale, 0.0f); }

system_clock::time_point WallClock() { return TheClock().startedAt + SinceStart(); }
void SetWallClock(system_clock::time_point now) { TheClock().startedAt = now - SinceStart(); }

void detail::BeginFrame(double realSeconds) {
  Clock& clock = TheClock();
  const double gameSeconds = std::min<double>(realSeconds, kMaxDelta) * clock.scale;
  ++clock.frames;
  clock.unscaledDelta = static_cast<float>(realSeconds);
  clock.delta = static_cast<float>(gameSeconds);
  clock.realNow += realSeconds;
  clock.now += gameSeconds;
}

bool detail::NextFixedStep() {
  Clock& clock = TheClock();
  clock.inFixedStep = TimeOfStep(clock.fixedSteps + 1) <= clock.now + kStepTolerance;
  if (clock.inFixedStep) ++clock.fixedSteps;
  return clock.inFixedStep;
}

}  // namespace engine::Time
