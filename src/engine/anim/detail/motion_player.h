#pragma once

#include <optional>
#include <vector>

#include "engine/anim/detail/property_binding.h"

namespace engine {

/// One playing of a motion on one object: its position, and its tracks' bindings. The motion is handed to each call,
/// since it belongs to an asset that may be unloaded.
class MotionPlayer {
 public:
  /// `reversed` shows the motion from its end as the normalised time rises. A track that does not fit the object is
  /// logged as an error and left out.
  MotionPlayer(Handle<GameObject> root, const Motion& motion, float normalizedTime, bool reversed = false);

  /// The length that one unit of normalised time stands for. An empty motion still takes an instant.
  static float PeriodOf(const Motion& motion);

  /// 0 at the start and 1 at the end; it goes on counting past the end.
  float NormalizedTime() const { return static_cast<float>(position); }
  /// The time within the motion that is shown, in seconds.
  float MotionTime(const Motion& motion) const;

  /// Moves by that many seconds, which may be negative, and appends the events that were passed.
  void Advance(const Motion& motion, float seconds, std::vector<ClipEvent>& passed);

  /// Poses the object. A pose is written in full only once, so a motion that has ended lets go of its properties.
  void Apply(const Motion& motion, float weight);
  /// Has the next `Apply` write the pose even if it has not changed.
  void Invalidate() { shownTime.reset(); }

  /// Calls each event's method on the object's components.
  static void Raise(Handle<GameObject> object, const std::vector<ClipEvent>& events);

 private:
  void CollectEvents(const Motion& motion, double from, std::vector<ClipEvent>& passed) const;

  /// One for each track.
  std::vector<std::optional<PropertyBinding>> bindings;
  double position;
  bool reversed;
  bool hasMoved = false;
  std::optional<float> shownTime;
};

}  // namespace engine
