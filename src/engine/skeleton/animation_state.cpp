/*
 * Plays animations on numbered tracks. A track has a current entry, from which `next` leads to
 * those queued and `mixingFrom` to those fading out. `Update` moves the times on and changes
 * entries, while `Apply` blends the poses in track order and notes the events and ends that were
 * passed. Both collect notices as they work and hand them to listeners in `Notify` at the end, so
 * a listener may change the tracks.
 */
#include "engine/skeleton/animation_state.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/object/log.h"

namespace engine {

AnimationState::AnimationState(std::shared_ptr<SkeletonData> data) : data(std::move(data)) {
  constexpr int kUsualNoticesPerFrame = 8;
  notices.reserve(kUsualNoticesPerFrame);
}

TrackEntryPtr AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
  return Set(NewEntry(track, data->GetAnimation(name), loop));
}

TrackEntryPtr AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
  return Add(NewEntry(track, data->GetAnimation(name), loop), delay);
}

TrackEntryPtr AnimationState::SetEmptyAnimation(int track, float mixDuration) {
  return Set(NewEmptyEntry(track, mixDuration));
}

TrackEntryPtr AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay) {
  return Add(NewEmptyEntry(track, mixDuration), delay);
}

void AnimationState::SetEmptyAnimations(float mixDuration) {
  for (int track = 0; track < TrackCount(); ++track) {
    // `MakeCurrent` only collects notices, so listeners hear of the change once all tracks have
    // made it.
    if (tracks[track]) MakeCurrent(NewEmptyEntry(track, mixDuration));
  }
  Notify();
}

void AnimationState::ClearTrack(int track) {
  if (!GetCurrent(track)) return;
  End(std::move(tracks[track]));
  Notify();
}

void AnimationState::ClearTracks() {
  for (TrackEntryPtr& current : tracks) End(std::move(current));
  Notify();
}

TrackEntryPtr AnimationState::GetCurrent(int track) const {
  return track >= 0 && track < TrackCount() ? tracks[track] : nullptr;
}

void AnimationState::Update(float delta) {
  for (TrackEntryPtr& current : tracks) {
    if (current) UpdateTrack(current, delta * timeScale);
  }
  // Has to wait until the loop is done: a listener that starts a new track may resize `tracks`,
  // which would leave `current` dangling.
  Notify();
}

void AnimationState::Apply(Skeleton& skeleton) {
  bool begun = false;
  for (const TrackEntryPtr& current : tracks) {
    if (!current || current->delay > 0) continue;
    // Begins the pose once, before the first entry that shows, and not at all if none does.
    if (!std::exchange(begun, true)) skeleton.BeginPose();
    Blend(*current, skeleton);
    NotePassedKeys(current);
  }
  skeleton.UpdateWorldTransform();
  Notify();
}

TrackEntryPtr AnimationState::NewEntry(int track, AnimationPtr animation, bool loop) {
  if (track < 0) throw SkeletonError(fmt::format("There is no track {}", track));
  // Grows the list here so that `Add` and `MakeCurrent` can index it by the entry's track. Tracks
  // skipped on the way stay null.
  if (track >= TrackCount()) tracks.resize(track + 1);
  return std::make_shared<TrackEntry>(track, std::move(animation), loop);
}

TrackEntryPtr AnimationState::NewEmptyEntry(int track, float mixDuration) {
  TrackEntryPtr entry = NewEntry(track, std::make_shared<Animation>(), false);
  entry->mixDuration = mixDuration;
  return entry;
}

TrackEntryPtr AnimationState::Set(TrackEntryPtr entry) {
  MakeCurrent(entry);
  Notify();
  return entry;
}

TrackEntryPtr AnimationState::Add(TrackEntryPtr entry, float delay) {
  TrackEntry* last = tracks[entry->trackIndex].get();
  if (!last) {
    entry->delay = delay;
    return Set(std::move(entry));
  }
  while (last->next) last = last->next.get();
  // A delay above 0 counts in the track time of the entry before. Otherwise it counts back from
  // that entry's `PassEnd()`: 2 with a delay of -0.5 gives 1.5.
  entry->delay = delay > 0 ? delay : std::max(0.0f, last->PassEnd() + delay);
  last->next = entry;
  return entry;
}

void AnimationState::MakeCurrent(const TrackEntryPtr& entry) {
  if (TrackEntryPtr old = std::exchange(tracks[entry->trackIndex], entry)) {
    // Cuts off the old queue. When the track moves on by itself, `entry` was the head of that
    // queue and keeps its own `next`.
    old->next = nullptr;
    notices.push_back({old, &TrackSignals::interrupted});
    if (old->appliedTime) {
      entry->mixingFrom = std::move(old);
    } else {
      // It was never seen, so the fade starts from what was.
      entry->mixingFrom = std::move(old->mixingFrom);
      End(std::move(old));
    }
  }
  notices.push_back({entry, &TrackSignals::started});
}

/// Ends an entry and those that it was fading from, the oldest first.
void AnimationState::End(TrackEntryPtr entry) {
  if (!entry) return;
  End(std::move(entry->mixingFrom));
  entry->next = nullptr;
  // The notice shares ownership, so the entry lives until its listeners have run.
  notices.push_back({std::move(entry), &TrackSignals::ended});
}

/// An entry gives way only after its last pose was shown, so that its completion is never skipped.
void AnimationState::UpdateTrack(TrackEntryPtr& current, float delta) {
  if (current->delay > 0) {
    current->delay -= delta;
    if (current->delay > 0) return;
    // Plays what is left of the step: a delay of 0.1 and a step of 0.25 leave 0.15.
    delta = -std::exchange(current->delay, 0.0f);
  }

  // A copy, since `MakeCurrent` clears the old entry's `next` while still using the entry passed
  // to it.
  if (const TrackEntryPtr next = current->next) {
    if (current->HasShown(next->delay) && delta > 0) {
      // Carrying the overshoot keeps a chain on time. An entry queued after its moment had passed starts afresh.
      const float overshoot = current->trackTime - std::exchange(next->delay, 0.0f);
      // Due at 2 and reached at 2.1 with a last step of 0.25, the next entry starts 0.1 in.
      // Reached at 5, the overshoot of 3 is more than one step and is dropped.
      if (overshoot <= current->lastStep) next->trackTime += overshoot;
      // `current` refers to the track's place in the list, so from here on it is the new entry
      // that plays the step.
      MakeCurrent(next);
    }
  } else if (!current->loop && !current->holdLastFrame && !current->mixingFrom &&
             current->HasShown(current->animation->duration) && delta > 0) {
    End(std::move(current));
    return;
  }

  current->lastStep = delta * current->timeScale;
  current->trackTime += current->lastStep;
  // The fade takes the step without the entry's own `timeScale`, so a slowed animation still fades
  // in on time.
  UpdateMix(*current, delta);
}

void AnimationState::UpdateMix(TrackEntry& entry, float delta) {
  if (!entry.mixingFrom) return;
  entry.mixTime += delta;
  if (entry.mixTime >= entry.mixDuration) return End(std::move(entry.mixingFrom));
  // The old animation plays on while it fades, but its keys are no longer noted, as `Apply` does
  // that for the current entry alone.
  entry.mixingFrom->trackTime += delta * entry.mixingFrom->timeScale;
  UpdateMix(*entry.mixingFrom, delta);
}

void AnimationState::Blend(const TrackEntry& current, Skeleton& skeleton) {
  samples.clear();
  float share = 1;
  for (const TrackEntry* entry = &current; entry; entry = entry->mixingFrom.get()) {
    const float progress = entry->MixProgress();
    samples.push_back({entry->animation.get(), entry->AnimationTime(), share * progress * entry->alpha});
    // `share` is what newer entries leave to older ones. At a progress of 0.25, with the alphas at
    // 1, the new entry weighs 0.25 and 0.75 is left.
    share *= (1 - progress) * entry->mixAlpha;
  }
  skeleton.Blend(samples);
}

void AnimationState::NotePassedKeys(const TrackEntryPtr& entry) {
  constexpr float kBeforeStart = -1;
  // The first time, a start before 0 lets an event at time 0 count as passed. Later ranges leave
  // out their start, so no key is noted twice.
  const float from = std::exchange(entry->appliedTime, entry->trackTime).value_or(kBeforeStart);
  const auto passed = [&](float time) { return from < time && time <= entry->trackTime; };

  const float duration = entry->animation->duration;
  const bool repeats = entry->loop && duration > 0;
  // Starting a pass early is harmless, because `passed` decides. With a duration of 2, going from
  // 3.9 to 4.1 completes the second pass at 4 and then raises an event at time 0 of the third.
  const int firstPass = repeats ? std::max(0, static_cast<int>(from / duration) - 1) : 0;
  const int lastPass = repeats ? static_cast<int>(entry->trackTime / duration) : 0;
  for (int pass = firstPass; pass <= lastPass; ++pass) {
    for (const SkeletonEvent& event : entry->animation->events) {
      if (passed(pass * duration + event.time)) notices.push_back({.entry = entry, .event = &event});
    }
    if (passed((pass + 1) * duration)) notices.push_back({entry, &TrackSignals::completed});
  }
}

void AnimationState::Notify() {
  // A listener that calls back into the state ends up here again. Its notices join the list, and
  // the loop already running delivers them.
  if (std::exchange(notifying, true)) return;
  // By index, as listeners add to the list.
  for (std::size_t i = 0; i < notices.size(); ++i) {
    // Moved out of the list, as a listener may add to it and so move its elements elsewhere in
    // memory.
    const Notice notice = std::move(notices[i]);
    for (const TrackSignals* signals : std::initializer_list<TrackSignals*>{notice.entry.get(), this}) {
      Guarded("skeleton listener", [&] {
        notice.event ? signals->fired(*notice.entry, *notice.event) : (signals->*notice.signal)(*notice.entry);
      });
    }
  }
  notices.clear();
  notifying = false;
}

}  // namespace engine
