/*
 * Moves a position through a motion, applies its tracks there and finds the events passed on the
 * way. The position counts periods and is not wrapped: 2.25 is a quarter into the third pass of a
 * loop. Callers run `Advance`, `Apply` and `Raise` in that order, with the motion the player was
 * made for, because `bindings` matches its tracks by index.
 */
#include "engine/anim/detail/motion_player.h"

#include <algorithm>
#include <cmath>

#include "engine/object/log.h"

namespace engine {
namespace {

Any ToArgument(const Data& data) {
  if (data.IsString()) return data.AsString();
  if (data.IsBool()) return data.AsBool();
  // Tested before the general number, so that 3 is passed as an integer and 3.5 as a number.
  if (data.IsInteger()) return data.AsInteger();
  return data.AsNumber();
}

/// Frame times are rounded, and their sum must not miss the end of a motion by a hair.
double SnapToWhole(double position) {
  // Adding 0.1 ten times gives 0.9999999999999999, which becomes 1 here, so an exit time of 1 is
  // met in that frame.
  const double whole = std::round(position);
  return std::abs(position - whole) < 1e-6 ? whole : position;
}

}  // namespace

MotionPlayer::MotionPlayer(Handle<GameObject> root, const Motion& motion, float normalizedTime, bool reversed)
    : bindings(motion.tracks.size()), position(std::isfinite(normalizedTime) ? normalizedTime : 0), reversed(reversed) {
  for (std::size_t i = 0; i < bindings.size(); ++i) {
    try {
      bindings[i].emplace(root, motion.tracks[i]);
    } catch (const std::invalid_argument& error) {
      // A track that cannot be bound leaves its slot empty, which keeps the indices in step while
      // the other tracks play.
      Log::Error("Animating {}: {}", root->Path(), error.what());
    }
  }
}

// The lower bound keeps a motion of zero length from causing a division by zero.
float MotionPlayer::PeriodOf(const Motion& motion) { return std::max(motion.Length(), 0.001f); }

float MotionPlayer::MotionTime(const Motion& motion) const {
  // Position 1.25 gives 0.25 in a loop and 1 otherwise; -0.25 gives 0.75 in a loop and 0
  // otherwise.
  const double fraction = motion.IsLooping() ? position - std::floor(position) : std::clamp(position, 0.0, 1.0);
  return static_cast<float>(reversed ? 1 - fraction : fraction) * motion.Length();
}

void MotionPlayer::Advance(const Motion& motion, float seconds, std::vector<ClipEvent>& passed) {
  // Leaves `hasMoved` alone, so events at the starting point are still to come.
  if (seconds == 0) return;
  // Turning round after the end must show at once, not after the time spent waiting there.
  if (!motion.IsLooping()) position = seconds < 0 ? std::min(position, 1.0) : std::max(position, 0.0);
  const double from = position;
  position = SnapToWhole(position + static_cast<double>(seconds) / PeriodOf(motion));
  if (!motion.events.empty()) CollectEvents(motion, from, passed);
  hasMoved = true;
}

void MotionPlayer::CollectEvents(const Motion& motion, double from, std::vector<ClipEvent>& passed) const {
  const auto [low, high] = std::minmax(from, position);
  // Going backwards, the pass before counts too: from 2.3 to 2.0, an event at the very end of pass
  // 1 also lies at 2.0.
  const double firstLoop = motion.IsLooping() ? std::floor(low) - (position < from ? 1 : 0) : 0;
  const double lastLoop = motion.IsLooping() ? std::floor(high) : 0;

  std::vector<std::pair<double, const ClipEvent*>> found;
  // In a 2 s loop, an event at 0.2 s has the fraction 0.1. A move from 0.9 to 1.2 tries 0.1 and
  // 1.1, and finds the second.
  for (double loop = firstLoop; loop <= lastLoop; ++loop) {
    for (const ClipEvent& event : motion.events) {
      const double fraction = event.time / PeriodOf(motion);
      const double at = loop + (reversed ? 1 - fraction : fraction);
      // The point of departure was reported on arrival there, unless playing has just begun.
      if (at >= low && at <= high && (at != from || !hasMoved)) found.emplace_back(std::abs(at - from), &event);
    }
  }
  // Distance from the start gives the order of passing in either direction, and events at the same
  // point keep the order in which they are listed.
  std::ranges::stable_sort(found, {}, [](const auto& entry) { return entry.first; });
  for (const auto& entry : found) passed.push_back(*entry.second);
}

void MotionPlayer::Apply(const Motion& motion, float weight) {
  const float time = MotionTime(motion);
  if (weight >= 1 && shownTime == time) return;
  // A partial weight blends over whatever is there, so the result does not depend on the time
  // alone and the next call must not be skipped.
  shownTime = weight >= 1 ? std::optional(time) : std::nullopt;
  for (std::size_t i = 0; i < bindings.size(); ++i) {
    if (bindings[i]) bindings[i]->Apply(motion.tracks[i], time, weight);
  }
}

void MotionPlayer::Raise(Handle<GameObject> object, const std::vector<ClipEvent>& events) {
  for (const ClipEvent& event : events) {
    // Checked before each event, because a handler may destroy or deactivate the object; the
    // remaining events are then dropped.
    if (!object || !object->IsActiveInHierarchy()) return;
    const bool wasHeard = event.argument.IsNull() ? object->SendMessage(event.method)
                                                  : object->SendMessage(event.method, ToArgument(event.argument));
    if (!wasHeard) Log::Error("Animating {}: no component takes the event \"{}\"", object->Path(), event.method);
  }
}

}  // namespace engine
