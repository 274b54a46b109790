/*
 * Derives an entry's place, pass and fade from its times; nothing here changes an entry once it is
 * built.
 */
#include "engine/skeleton/track_entry.h"

#include <cmath>

#include "engine/object/math.h"

namespace engine {

TrackEntry::TrackEntry(int trackIndex, AnimationPtr animation, bool loop)
    : loop(loop), trackIndex(trackIndex), animation(std::move(animation)) {}

float TrackEntry::AnimationTime() const { return animation->LocalTime(trackTime, loop); }

float TrackEntry::AnimationLast() const { return appliedTime ? animation->LocalTime(*appliedTime, loop) : -1; }

bool TrackEntry::IsComplete() const { return trackTime >= animation->duration; }

float TrackEntry::PassEnd() const {
  // A loop of 2 seconds at track time 5 gives 2 * (2 + 1) = 6; at exactly 4 the next pass has
  // begun, so it is 6 again.
  const float duration = animation->duration;
  return loop && duration > 0 ? duration * (std::floor(trackTime / duration) + 1) : duration;
}

float TrackEntry::MixProgress() const { return mixingFrom && mixDuration > 0 ? Clamp01(mixTime / mixDuration) : 1; }

}  // namespace engine
