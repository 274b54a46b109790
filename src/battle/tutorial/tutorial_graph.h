// The tutorial graphs of a battle scene: steps that wait for the battle's events, call its driver, and give the
// player time to read, one after the other.
//
// A graph is a data asset:
//
//     type: TutorialGraph
//     steps:
//       - {wait: GAME_STARTED}                              # until the event has come, `count` times (1)
//       - {call: VORDA_ToggleApplyAction, argument: false}  # an operation of the target, with its argument if any
//       - {say: tutorial_first_tap, seconds: 3}             # the target's line, then that long to read it
//       - {seconds: 1}                                      # a pause
//
// A wait counts the events that came since the last wait ended, so one raised by the calls just before it counts.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/object/asset.h"
#include "engine/object/data.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace vorda {

struct TutorialStep {
  std::string wait;
  int count = 1;
  std::string call;
  /// A truth value, a whole number, a number or a text; none calls without one.
  engine::Data argument;
  /// The key of a line, given to the target's `sayOperation`.
  std::string say;
  float seconds = 0;
};

class TutorialGraph : public engine::Asset {
 public:
  /// Raises `DataError` on a step that is not exactly one of a wait, a call, a line or a pause.
  void OnAfterLoad() override;

  std::vector<TutorialStep> steps;
};

/// Runs one graph, from when it is first enabled, against the components of `target`.
class TutorialGraphRunner : public engine::Component {
 public:
  Handle<TutorialGraph> graph;
  Handle<GameObject> target;
  /// The operation of the target that speaks a line.
  std::string sayOperation = "VORDA_ShowMeTheSpirit";

  /// The step under way; the count of steps once the graph is over.
  int CurrentStep() const { return step; }
  bool IsOver() const;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  void Hear(const std::string& name);
  /// Runs steps until one has to wait.
  void Advance();
  /// Whether the step is over, starting it if need be.
  bool Passes(const TutorialStep& current);
  void Call(const std::string& operation, const engine::Data& argument);

  int step = 0;
  int listening = 0;
  float waited = 0;
  bool started = false;
  bool advancing = false;
  std::map<std::string, int, std::less<>> heard;
};

}  // namespace vorda
