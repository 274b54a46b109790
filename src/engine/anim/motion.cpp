/*
 * Loads keyed tracks from data and samples them at a time. OnAfterLoad ensures that a track has
 * sorted keys, which the searches in both evaluators and Motion::Length depend on.
 */
#include "engine/anim/motion.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/object/serializer.h"

namespace engine {

TrackKey TrackKey::FromData(const Data& data) {
  const Data::List& parts = data.AsList();
  if (parts.size() != 2 && parts.size() != 3) throw DataError("a key is [time, value] or [time, value, ease]");

  TrackKey key{.time = parts[0].AsFloat()};
  const Data& value = parts[1];
  if (value.IsBool()) {
    key.value = Vector4(value.AsBool() ? 1 : 0);
  } else if (value.IsString()) {
    const Color color = Color::FromData(value);
    key.value = {color.r, color.g, color.b, color.a};
  } else {
    // A single number keeps the default of four channels, while a list of two drives two.
    key.value = engine::FromData<Vector4>(value);
    if (value.IsList()) key.channels = static_cast<int>(value.AsList().size());
  }
  if (parts.size() == 3) key.ease = engine::FromData<Ease>(parts[2]);
  return key;
}

void Track::OnAfterLoad() {
  if (keys.empty() || !std::ranges::is_sorted(keys, {}, &TrackKey::time)) {
    throw DataError(fmt::format("the track of \"{}\" needs keys, in order of time", property));
  }
}

Vector4 Track::Evaluate(float time) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &TrackKey::time);
  if (next == keys.begin() || next == keys.end()) return EvaluateStepped(time);
  const TrackKey& previous = next[-1];
  // The ease belongs to the key being approached. With keys at 1 and 3, time 2 gives 0.5 before
  // easing.
  const float progress = EvaluateEase(next->ease, InverseLerp(previous.time, next->time, time));
  // Left unclamped so that an ease may overshoot its key.
  return LerpUnclamped(previous.value, next->value, progress);
}

Vector4 Track::EvaluateStepped(float time) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &TrackKey::time);
  // Before the first key its value holds already; from the last key on, the last value stays.
  return next == keys.begin() ? keys.at(0).value : next[-1].value;
}

float Motion::Length() const {
  if (length > 0) return length;
  float end = 0;
  // Taking the last key relies on the track not being empty.
  for (const Track& track : tracks) end = std::max(end, track.keys.back().time);
  for (const ClipEvent& event : events) end = std::max(end, event.time);
  return end;
}

}  // namespace engine
