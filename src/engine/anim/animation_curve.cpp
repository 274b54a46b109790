/*
 * Builds curves from numbers or data and evaluates them between neighbouring keys. `FromData`
 * fills in the slopes that a row leaves out, so that `Evaluate` can treat straight and smooth
 * segments alike. `Evaluate` finds its segment by binary search, so the keys must be in order of
 * time.
 */
#include "engine/anim/animation_curve.h"

#include <algorithm>

#include "engine/object/data.h"

namespace engine {
namespace {

// Two keys at the same time make a jump; the slope of 0 avoids dividing by zero there.
float Slope(const Keyframe& from, const Keyframe& to) {
  return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

// `from` must be earlier than `to`, since the span is a divisor. With values 0 and 10, flat
// tangents and t = 0.25, blend is 0.15625 and the result 1.5625.
float Hermite(const Keyframe& from, const Keyframe& to, float time) {
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  const float rest = 1 - t;
  const float blend = t * t * (3 - 2 * t);
  return from.value + (to.value - from.value) * blend + span * t * rest * (rest * from.outTangent - t * to.inTangent);
}

Keyframe ReadKey(const Data::List& numbers) {
  if (numbers.size() < 2 || numbers.size() > 4) throw DataError("a curve key is [time, value] and up to two slopes");
  Keyframe key{.time = numbers[0].AsFloat(), .value = numbers[1].AsFloat()};
  if (numbers.size() > 2) {
    key.inTangent = numbers[2].AsFloat();
    // With three numbers this is the in slope again, with four the separate out slope.
    key.outTangent = numbers.back().AsFloat();
  }
  return key;
}

}  // namespace

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
  AnimationCurve curve = EaseInOut(startTime, startValue, endTime, endValue);
  curve.keys[0].outTangent = curve.keys[1].inTangent = Slope(curve.keys[0], curve.keys[1]);
  return curve;
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
  return {{{startTime, startValue}, {endTime, endValue}}};
}

AnimationCurve AnimationCurve::FromData(const Data& data) {
  if (data.IsNumber()) return {{{0, data.AsFloat()}}};

  const Data::List& rows = data.AsList();
  std::vector<Keyframe> keys;
  for (const Data& row : rows) keys.push_back(ReadKey(row.AsList()));
  if (!std::ranges::is_sorted(keys, {}, &Keyframe::time)) throw DataError("curve keys must be in order of time");

  const auto isStraight = [&](std::size_t index) { return rows[index].AsList().size() == 2; };
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const float slope = Slope(keys[i - 1], keys[i]);
    if (isStraight(i - 1)) keys[i - 1].outTangent = slope;
    if (isStraight(i)) keys[i].inTangent = slope;
  }
  return {std::move(keys)};
}

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // Negated so that a time that is not a number ends here too and never reaches the search.
  if (!(time > keys.front().time)) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The first key later than `time`. The checks above rule out both ends of the list, so
  // `next[-1]` exists, and keys that share a time are skipped together, so the span is above zero.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  return Hermite(next[-1], *next, time);
}

}  // namespace engine
