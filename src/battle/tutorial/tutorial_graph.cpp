/*
 * Runs a tutorial graph one step at a time: loading rejects malformed steps, then the runner
 * listens for battle events and tries to advance on its first frame, on later frames and on each
 * event heard. Advancing runs steps in a loop until one has to wait, so several calls can go out
 * in one frame. Event counts, the time waited and the started flag belong to the step under way
 * and are cleared as steps end.
 */
#include "battle/tutorial/tutorial_graph.h"

#include <fmt/format.h>

#include "battle/tutorial/tutorial_events.h"
#include "engine/object/any.h"
#include "engine/object/log.h"
#include "engine/object/time.h"
#include "engine/scene/game_object.h"

namespace vorda {
namespace {

engine::Any ArgumentOf(const engine::Data& argument) {
  if (argument.IsBool()) return engine::Any(argument.AsBool());
  if (argument.IsInteger()) return engine::Any(static_cast<int>(argument.AsInteger()));
  if (argument.IsNumber()) return engine::Any(argument.AsFloat());
  return engine::Any(argument.AsString());
}

}  // namespace

void TutorialGraph::OnAfterLoad() {
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const TutorialStep& step = steps[i];
    // A line with its reading time counts as one kind; `{seconds: 1}` counts as none and passes as
    // a pause only because its time is above 0.
    const int kinds = !step.wait.empty() + !step.call.empty() + !step.say.empty();
    if (kinds > 1 || (kinds == 0 && step.seconds <= 0)) {
      throw engine::DataError(fmt::format("step {} is not one wait, call, line or pause", i));
    }
    if (!step.wait.empty() && step.count < 1) throw engine::DataError(fmt::format("step {} waits for nothing", i));
  }
}

// A step that a script sets below the first is over as well, where the next advance would read before the steps.
bool TutorialGraphRunner::IsOver() const { return !graph || step < 0 || step >= static_cast<int>(graph->steps.size()); }

void TutorialGraphRunner::OnFirstFrame() {
  if (!graph) return;
  // Listening starts before the first advance, so events that the opening calls raise are counted
  // too.
  listening = TutorialEvents::Listen([self = Handle<TutorialGraphRunner>(this)](std::string_view name) {
    if (self) self->Hear(std::string(name));
  });
  Advance();
}

void TutorialGraphRunner::OnFrame() {
  if (IsOver()) return;
  waited += engine::Time::Delta();
  Advance();
}

void TutorialGraphRunner::OnDestroy() {
  if (listening) TutorialEvents::Forget(std::exchange(listening, 0));
}

void TutorialGraphRunner::Hear(const std::string& name) {
  ++heard[name];
  Advance();
}

void TutorialGraphRunner::Advance() {
  // An event that a call of this graph raises is heard within the loop, which then looks at it.
  if (advancing) return;
  advancing = true;
  while (!IsOver() && Passes(graph->steps[step])) {
    ++step;
    // Time beyond a step's end is not carried over: a pause of 1 left at 1.02 starts the next step
    // at 0.
    waited = 0;
    started = false;
  }
  advancing = false;
  // The exchange leaves 0 behind, so `OnDestroy` does not forget the token again.
  if (IsOver() && listening) TutorialEvents::Forget(std::exchange(listening, 0));
}

bool TutorialGraphRunner::Passes(const TutorialStep& current) {
  if (!current.wait.empty()) {
    const auto found = heard.find(current.wait);
    if (found == heard.end() || found->second < current.count) return false;
    // Clears the counts of other events too, so a later wait needs them raised anew.
    heard.clear();
    return true;
  }
  if (!current.call.empty()) {
    Call(current.call, current.argument);
    return true;
  }
  // Marked as started before the call, so the line is spoken once although this runs again on
  // later frames.
  if (!std::exchange(started, true) && !current.say.empty()) Call(sayOperation, engine::Data(current.say));
  return waited >= current.seconds;
}

void TutorialGraphRunner::Call(const std::string& operation, const engine::Data& argument) {
  const bool heardIt = !target             ? false
                       : argument.IsNull() ? target->SendMessage(operation)
                                           : target->SendMessage(operation, ArgumentOf(argument));
  if (!heardIt) engine::Log::Error("The tutorial's target cannot {}", operation);
}

}  // namespace vorda
