#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/skeleton/skeleton_animation.h"

namespace vorda {

/// Plays sound cues at chosen frames of the animation on a scene skeleton's base track.
class SoundAlignmentor : public engine::Component {
 public:
  /// A cue at a frame. The effects' cue of the same name waits seconds, so each record is its owner's own.
  struct SoundFX {
    /// The cue sheet; none when the cue names none.
    std::optional<std::string> Sheet;
    std::string Name;
    /// The frame of the animation, at 30 frames a second.
    int Delay = 0;
  };

  /// The cues that lie less than one frame from where the animation stands.
  std::vector<SoundFX> DueCues() const;

  // Aids for writing the cue list.

  /// Adds the skeleton's on-demand animations to `animationName`.
  void init();
  /// Plays a cue after `delay` frames; without a sheet, as a battle sound.
  Routine SoundCo(int delay, std::optional<std::string> sheet, std::string name);
  /// In whole frames; 0 for an animation that the skeleton lacks.
  int AnimationDuration(std::string_view name) const;

  Handle<engine::SkeletonAnimation> _Animation;
  std::vector<SoundFX> sfxs;
  std::vector<std::string> animationName;

 private:
  void OnFrame() override;
  engine::SkeletonData& GetData() const;
};

}  // namespace vorda
