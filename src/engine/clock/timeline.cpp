#include "engine/clock/timeline.h"

#include <vector>

#include "engine/object/log.h"
#include "engine/object/time.h"

namespace engine {
namespace {

/// Frame times are rounded, and their sum must not miss a deadline by a hair.
constexpr double kTolerance = 1e-6;

}  // namespace

void Timeline::Follow(Handle<Clock> value) {
  globalClockKey.clear();
  clock = value;
}

void Timeline::FollowGlobal(std::string_view key) {
  globalClockKey = key;
  clock = Clock::Named(key);
}

float Timeline::TimeScale() const { return clock ? clock->TimeScale() : 1; }
float Timeline::DeltaTime() const { return Time::Delta() * TimeScale(); }
float Timeline::FixedDeltaTime() const { return Time::kFixedDelta * TimeScale(); }

void Timeline::Plan(float seconds, Action<> action) { plans.emplace(now + seconds, std::move(action)); }

Wait Timeline::WaitForSeconds(float seconds) const {
  return Until([self = Handle(this), end = now + seconds] { return !self || self->now + kTolerance >= end; });
}

void Timeline::OnAfterLoad() {
  if (!globalClockKey.empty()) clock = Clock::Named(globalClockKey);
}

void Timeline::OnFrame() {
  now += DeltaTime();

  // Taken out first: what an action plans waits for a later frame, however short its delay.
  std::vector<Action<>> due;
  while (!plans.empty() && plans.begin()->first <= now + kTolerance) {
    due.push_back(std::move(plans.extract(plans.begin()).mapped()));
  }
  for (const Action<>& action : due) {
    if (!IsDead()) Guarded("Planned action", action);
  }
}

}  // namespace engine
