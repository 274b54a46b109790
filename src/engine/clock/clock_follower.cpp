/*
 * Picks the frame's delta for a component: a timeline comes first, and ignoreTimeScale counts only
 * without one.
 */
#include "engine/clock/clock_follower.h"

#include "engine/clock/timeline.h"
#include "engine/object/time.h"

namespace engine {

void ClockFollower::SetTimeline(Handle<Timeline> value) { timeline = value; }

float ClockFollower::ClockDelta() const {
  if (timeline) return timeline->DeltaTime();
  return ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta();
}

}  // namespace engine
