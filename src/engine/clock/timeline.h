#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/clock/clock.h"
#include "engine/scene/component.h"

namespace engine {

/// An object's own time: game time, scaled by the clock that it follows. It stands still while the object is inactive.
class Timeline : public Component {
 public:
  void Follow(Handle<Clock> value);
  /// Follows `Clock::Named(key)`.
  void FollowGlobal(std::string_view key);

  /// 1 without a clock. A change of the clock shows at once, here and in the deltas.
  float TimeScale() const;
  /// The time that this frame covers; during a fixed step, that step.
  float DeltaTime() const;
  float FixedDeltaTime() const;
  /// The time that has passed since the timeline was made.
  double Now() const { return now; }

  /// Runs `action` in the first frame by which that much of this timeline's time has passed. Actions that fall due
  /// together run in order of time, then in the order planned.
  void Plan(float seconds, Action<> action);

  /// For a routine to await. The wait also ends when the timeline is destroyed.
  UNREFLECTED Wait WaitForSeconds(float seconds) const;

 protected:
  void OnAfterLoad() override;

 private:
  void OnFrame() override;

  /// For templates: the global clock to follow.
  SERIALIZED std::string globalClockKey;

  Handle<Clock> clock;
  double now = 0;
  UNREFLECTED std::multimap<double, Action<>> plans;
};

}  // namespace engine

namespace vorda {
using engine::Timeline;
}
