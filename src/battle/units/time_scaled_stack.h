// Slow motion, hit stops and pauses: overlapping requests to run a clock at a scale, of which the slowest wins.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/object/action.h"
#include "engine/object/handle.h"
#include "engine/scene/component.h"

namespace engine {
class GameObject;
class Timeline;
}  // namespace engine

namespace vorda {

/// One request: run a clock at `scale` for `time` seconds.
class TimeScaleData {
 public:
  TimeScaleData() = default;
  TimeScaleData(float scale, float time, engine::Action<> callback = {});

  int ID() const { return id; }
  /// "[TimeScaleData: scale=0.5, time=2]".
  std::string ToString() const;

  /// 1 is normal speed, 0 stops the clock.
  float scale = 1;
  /// Seconds left; counted down while the request is in force.
  float time = 0;
  /// Called when the request runs out, not when it is cancelled or cleared.
  engine::Action<> callback;

 private:
  friend class TimeScaledStack;
  int id = 0;
};

/// The overlapping requests of one clock, slowest first; among equal scales the first pushed. The stack only decides
/// which scale applies: its owner sets the clock from the two callbacks.
class TimeScaledStack {
 public:
  /// The request's id, or -1 for a request of no time, which is not kept.
  int Push(TimeScaleData asd);
  /// Removes the request without calling it back. An unknown id does nothing.
  void Cancel(int id);
  /// Removes every request without calling them back.
  void Clear();
  /// Ages the request in force by `deltaTime` seconds. At most one request runs out per call, and its overrun is not
  /// carried over to the next.
  void UpdateWithRealTime(float deltaTime);
  /// The request in force; null when there is none.
  const TimeScaleData* Peek() const;
  int Count() const { return static_cast<int>(theStack.size()); }
  /// Reports the head: its scale, or that the stack is empty.
  void OnPeekChanged();

  /// The next id of the process; ids only grow.
  static int GetNewId();
  /// The next id, shared by every stack; a return to start-up leaves it, so ids stay unique.
  static inline int currentId = 0;

  engine::Action<float> OnSetTimeScale;
  engine::Action<> OnResetTimeScale;

 private:
  std::vector<TimeScaleData> theStack;
};

/// Marks an effect whose parts follow a battle clock.
class MarkTimeScale : public engine::Component {};

/// Puts a freshly spawned effect on one of the battle's clocks, so that it slows down with it.
namespace TimeScaledFx {

/// Puts every particle system, animator and skeleton of `fx` and below on `targetTimeline`, once: an effect already
/// marked keeps its parts where they are. A particle system or animator that has a timeline of its own keeps it.
void CreateTimedFx(Handle<engine::GameObject> fx, Handle<engine::Timeline> targetTimeline);
/// The timeline of `fx`, made if missing, set to follow the global clock `key`.
Handle<engine::Timeline> EnsureGlobalTimeline(Handle<engine::GameObject> fx, std::string_view key);
/// On the battle's clock, "root".
void CreateNormalTimedFx(Handle<engine::GameObject> fx);
/// On the clock of effects that ignore the battle's slow motion, "indie".
void CreateIndieTimedFx(Handle<engine::GameObject> fx);

}  // namespace TimeScaledFx

}  // namespace vorda
