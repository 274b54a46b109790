#pragma once

#include <memory>
#include <optional>

#include "engine/object/signal.h"
#include "engine/skeleton/animation.h"

namespace engine {

class TrackEntry;
using TrackEntryPtr = std::shared_ptr<TrackEntry>;

/// What can be heard of one entry or, on the `AnimationState`, of all. Listeners may play and stop animations.
struct TrackSignals {
  /// The entry became the current one of its track.
  Signal<TrackEntry&> started;
  /// Another entry took its place.
  Signal<TrackEntry&> interrupted;
  /// It reached the end of its animation; a loop does so on every pass.
  Signal<TrackEntry&> completed;
  /// It is no longer applied: it has finished, faded out or been cleared.
  Signal<TrackEntry&> ended;
  /// It passed a keyed event while it was current.
  Signal<TrackEntry&, const SkeletonEvent&> fired;
};

/// One playing of an animation on a track. Times are in seconds, and may be changed while it plays.
class TrackEntry : public TrackSignals {
 public:
  TrackEntry(int trackIndex, AnimationPtr animation, bool loop);

  int TrackIndex() const { return trackIndex; }
  const AnimationPtr& GetAnimation() const { return animation; }
  const std::string& AnimationName() const { return animation->name; }
  /// The place in the animation.
  float AnimationTime() const;
  /// The place in the animation of the last pose, or -1 before the first.
  float AnimationLast() const;
  /// True once it has played through at least once.
  bool IsComplete() const;
  /// The entry that it is fading in from; null once the cross-fade is over.
  const TrackEntryPtr& MixingFrom() const { return mixingFrom; }

  bool loop = false;
  /// Keeps an entry that does not loop on its track, in its last frame, instead of ending it.
  bool holdLastFrame = false;
  float trackTime = 0;
  float timeScale = 1;
  /// How far it covers the tracks below.
  float alpha = 1;
  /// The cross-fade from the entry that it replaced: its length, its progress and the weight of that entry.
  float mixDuration = 0;
  float mixTime = 0;
  float mixAlpha = 1;

 private:
  friend class AnimationState;

  /// The track time at which the present pass is over.
  float PassEnd() const;
  float MixProgress() const;
  bool HasShown(float time) const { return appliedTime && *appliedTime >= time; }

  int trackIndex;
  AnimationPtr animation;
  /// While queued, the track time of its forerunner at which it starts. Without a forerunner, the wait that is left.
  float delay = 0;
  /// The track time of the last pose; none before the first.
  std::optional<float> appliedTime;
  /// How far the last update moved the track time.
  float lastStep = 0;
  TrackEntryPtr mixingFrom;
  TrackEntryPtr next;
};

}  // namespace engine
