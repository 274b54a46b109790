/*
 * Evaluates animation timelines at a given time. `Smooth` stores a slope in the keys, and
 * `Evaluate` bends the curve between two keys by those slopes, so it belongs after the last change
 * to the keys.
 */
#include "engine/skeleton/animation.h"

#include <algorithm>

#include "engine/object/math.h"

namespace engine {
namespace {

float Incline(const ChannelTimeline::Key& from, const ChannelTimeline::Key& to) {
  return (to.value - from.value) / (to.time - from.time);
}

/// The harmonic mean keeps the curve monotone between keys; a turning point is flat.
float SlopeBetween(float before, float after) { return before * after > 0 ? 2 * before * after / (before + after) : 0; }

}  // namespace

void ChannelTimeline::Smooth(float duration) {
  if (keys.size() < 3) return;
  for (std::size_t i = 1; i + 1 < keys.size(); ++i) {
    // Inclines of 1 and 3 give a slope of 1.5; inclines of 1 and -2 change direction and give 0.
    keys[i].slope = SlopeBetween(Incline(keys[i - 1], keys[i]), Incline(keys[i], keys[i + 1]));
  }
  Key& first = keys.front();
  Key& last = keys.back();
  if (first.time == 0 && last.time == duration && first.value == last.value) {
    first.slope = last.slope = SlopeBetween(Incline(keys[keys.size() - 2], last), Incline(first, keys[1]));
  }
}

float ChannelTimeline::Evaluate(float time) const {
  if (time <= keys.front().time) return keys.front().value;
  // Written as a negation so that NaN ends here as well and does not reach the search.
  if (!(time < keys.back().time)) return keys.back().value;

  const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
  const auto from = to - 1;
  const float span = to->time - from->time;
  const float t = (time - from->time) / span;
  const float eased = LerpUnclamped(from->value, to->value, t * t * (3 - 2 * t));
  // Together with the eased part this is the cubic Hermite curve, which meets both keys with their
  // slopes.
  return eased + span * t * (1 - t) * (from->slope * (1 - t) - to->slope * t);
}

const AttachmentTimeline::Key* AttachmentTimeline::KeyAt(float time) const {
  // The search finds the first key later than `time`, so a key at exactly `time` is already in
  // force.
  const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
  return after == keys.begin() ? nullptr : &*(after - 1);
}

float Animation::LocalTime(float time, bool loop) const {
  return loop && duration > 0 ? Repeat(time, duration) : Clamp(time, 0.0f, duration);
}

}  // namespace engine
