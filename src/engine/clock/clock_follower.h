#pragma once

#include "engine/object/handle.h"

namespace engine {

class Timeline;

/// A component that plays over time and can be put on a timeline: an animator, a particle system, a skeleton.
/// `GetComponentsInChildren<ClockFollower>()` finds all that an effect is made of.
class ClockFollower {
 public:
  virtual ~ClockFollower() = default;

  Handle<Timeline> GetTimeline() const { return timeline; }
  void SetTimeline(Handle<Timeline> value);

  /// Without a timeline: plays in real time rather than game time.
  bool ignoreTimeScale = false;

 protected:
  /// The time that this frame covers for the component.
  float ClockDelta() const;

 private:
  Handle<Timeline> timeline;
};

}  // namespace engine
