/*
 * Runs one frame of the game for each call of `Step`, in which the components' hooks, the routines
 * and the services take turns in a fixed order. `Global<Loop>` holds what waits between those
 * turns: services by phase, actions for the end and destructions asked for. `Destroy` only adds to
 * that last list, which is carried out after the late phase and again at the close, before the
 * dead are freed.
 */
#include "engine/scene/frame.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/input/input.h"
#include "engine/object/global.h"
#include "engine/object/log.h"
#include "engine/object/time.h"
#include "engine/scene/detail/hook_lists.h"
#include "engine/scene/game_object.h"
#include "engine/scene/running_routine.h"

namespace engine {
namespace {

using Frame::Phase;

struct Destruction {
  Handle<Object> target;
  double dueAt;
};

struct Loop {
  std::array<std::vector<Action<>>, static_cast<int>(Phase::End) + 1> services;
  std::vector<Action<>> atEnd;
  std::vector<Destruction> destructions;
  bool isQuitRequested = false;
  Signal<> onQuit;
  Signal<bool> onPause;
};

Loop& TheLoop() { return Global<Loop>(); }

/// By index, and each through a copy: an action may add others, which then run too.
void RunAll(const std::vector<Action<>>& actions) {
  for (std::size_t i = 0; i < actions.size(); ++i) Guarded("Frame", Action<>(actions[i]));
}

void RunServices(Phase phase) {
  auto& services = TheLoop().services[static_cast<int>(phase)];
  RunAll(services);
  std::erase_if(services, [](const Action<>& service) { return !service; });
}

void ScheduleDestruction(Handle<Object> target, float delay) {
  // Without a delay the due time is 0, which the next pass takes at once; at time 10 a delay of
  // 0.5 gives 10.5.
  if (target) TheLoop().destructions.push_back({target, delay > 0 ? Time::Now() + delay : 0});
}

void DestroyWhatIsDue() {
  auto& destructions = TheLoop().destructions;
  // By index: a destruction hook may ask for more.
  for (std::size_t i = 0; i < destructions.size(); ++i) {
    const Destruction next = destructions[i];
    if (next.dueAt > Time::Now()) continue;
    // Cleared before the hooks run, which marks the entry for removal; one that is not yet due
    // keeps its target and stays in the list.
    destructions[i].target = nullptr;
    Guarded("Destroy", [&] {
      // The target is one or the other; the cast that does not fit gives null, which `DestroyNow`
      // ignores.
      DestroyNow(next.target.As<GameObject>());
      DestroyNow(next.target.As<Component>());
    });
  }
  std::erase_if(destructions, [](const Destruction& destruction) { return !destruction.target; });
}

void RunFixedSteps() {
  // May turn several times in one frame or not at all, and each turn finishes its hooks, services
  // and routines before the next step starts.
  while (Time::detail::NextFixedStep()) {
    Global<HookLists>().Run(HookLists::kFixedStep);
    RunServices(Phase::FixedStep);
    RunningRoutine::ResumeDue(RunningRoutine::Pass::FixedStep);
  }
}

void Advance() {
  Global<HookLists>().Run(HookLists::kFrame);
  RunningRoutine::ResumeDue(RunningRoutine::Pass::Frame);
  RunServices(Phase::Frame);
  RunServices(Phase::Animation);
  Global<HookLists>().Run(HookLists::kLateFrame);
  RunServices(Phase::LateFrame);
  DestroyWhatIsDue();
}

void Close() {
  RunningRoutine::ResumeDue(RunningRoutine::Pass::EndOfFrame);
  RunAll(TheLoop().atEnd);
  TheLoop().atEnd.clear();
  RunServices(Phase::End);
  DestroyWhatIsDue();
  FreeRetiredObjects();
}

}  // namespace

void Destroy(Handle<GameObject> object, float delay) { ScheduleDestruction(object, delay); }

void Destroy(Handle<Component> component, float delay) { ScheduleDestruction(component, delay); }

namespace Frame {

void On(Phase phase, Action<> service) { TheLoop().services[static_cast<int>(phase)].push_back(std::move(service)); }

void AtEnd(Action<> action) { TheLoop().atEnd.push_back(std::move(action)); }

void Step(double realSeconds) {
  Time::detail::BeginFrame(realSeconds);
  Input::detail::BeginFrame();
  RunServices(Phase::Input);
  RunFixedSteps();
  Advance();
  RunServices(Phase::Layout);
  RunServices(Phase::Render);
  Close();
}

void RequestQuit() { TheLoop().isQuitRequested = true; }

bool IsQuitRequested() { return TheLoop().isQuitRequested; }

Signal<>& OnQuit() { return TheLoop().onQuit; }

Signal<bool>& OnPause() { return TheLoop().onPause; }

}  // namespace Frame
}  // namespace engine
