#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/track_entry.h"

namespace engine {

/// Plays animations on numbered tracks, higher tracks over lower ones.
///
/// An entry that does not loop leaves its track after its last frame. While no track is busy, the skeleton keeps the
/// pose that it has. An unknown animation name raises `SkeletonError` and changes nothing.
class AnimationState : public TrackSignals {
 public:
  explicit AnimationState(std::shared_ptr<SkeletonData> data);

  SkeletonData& GetData() const { return *data; }

  /// Replaces what plays on the track, and its queue. Set `mixDuration` on the result for a cross-fade.
  TrackEntryPtr SetAnimation(int track, std::string_view name, bool loop);
  /// Queues an animation behind the track's last entry. A delay above 0 counts from the start of that entry; any other
  /// counts back from its end, which for a loop is the end of the present pass.
  TrackEntryPtr AddAnimation(int track, std::string_view name, bool loop, float delay = 0);

  /// The empty animation has no name and keys nothing, so mixing to it fades a track out.
  TrackEntryPtr SetEmptyAnimation(int track, float mixDuration);
  TrackEntryPtr AddEmptyAnimation(int track, float mixDuration, float delay = 0);
  /// Fades every busy track out.
  void SetEmptyAnimations(float mixDuration);

  void ClearTrack(int track);
  void ClearTracks();

  /// Null for an idle track.
  TrackEntryPtr GetCurrent(int track) const;
  int TrackCount() const { return static_cast<int>(tracks.size()); }

  /// Moves time on, and starts and ends entries.
  void Update(float delta);
  /// Poses the skeleton, then tells of the events and completions that were passed.
  void Apply(Skeleton& skeleton);

  float timeScale = 1;

 private:
  struct Notice {
    TrackEntryPtr entry;
    Signal<TrackEntry&> TrackSignals::*signal = nullptr;
    const SkeletonEvent* event = nullptr;
  };

  TrackEntryPtr NewEntry(int track, AnimationPtr animation, bool loop);
  TrackEntryPtr NewEmptyEntry(int track, float mixDuration);
  TrackEntryPtr Set(TrackEntryPtr entry);
  TrackEntryPtr Add(TrackEntryPtr entry, float delay);
  void MakeCurrent(const TrackEntryPtr& entry);
  void End(TrackEntryPtr entry);

  void UpdateTrack(TrackEntryPtr& current, float delta);
  void UpdateMix(TrackEntry& entry, float delta);
  void Blend(const TrackEntry& current, Skeleton& skeleton);
  void NotePassedKeys(const TrackEntryPtr& entry);
  void Notify();

  std::shared_ptr<SkeletonData> data;
  std::vector<TrackEntryPtr> tracks;
  std::vector<PoseSample> samples;  ///< Scratch space of `Blend`.
  /// Listeners hear of a change only when it is whole, and in order, even of the changes that they make themselves.
  std::vector<Notice> notices;
  bool notifying = false;
};

}  // namespace engine
