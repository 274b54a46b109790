#include "engine/scene/component.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "engine/object/global.h"
#include "engine/object/log.h"
#include "engine/object/reflection.h"
#include "engine/scene/detail/hook_lists.h"
#include "engine/scene/game_object.h"
#include "engine/scene/running_routine.h"

namespace engine {
namespace {

/// Lets go of the routines that are over once the list is full, and then leaves it at least half empty. Swept at every
/// start, a burst of starts in one frame, none of them over yet, walked the whole list each time: a screen that starts
/// a routine for each of a push's thousands of records froze the game for minutes.
void LetGoOfDeadRoutines(std::vector<Owned<RunningRoutine>>& routines) {
  if (routines.size() < routines.capacity()) return;
  std::erase_if(routines, [](const Owned<RunningRoutine>& old) { return old->IsDead(); });
  if (2 * routines.size() > routines.capacity()) routines.reserve(2 * routines.capacity());
}

}  // namespace

Component::Component() = default;

Component::~Component() = default;

Handle<Transform> Component::GetTransform() const { return gameObject->GetTransform(); }

const std::string& Component::Name() const { return gameObject->Name(); }

void Component::SetEnabled(bool value) {
  enabled = value;
  if (gameObject) Reconcile();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (isShutDown) return nullptr;
  if (!gameObject->IsActiveInHierarchy()) {
    Log::Error("A routine cannot start on the inactive object \"{}\"", Name());
    return nullptr;
  }
  LetGoOfDeadRoutines(routines);
  const RoutineHandle started = routines.emplace_back(MakeOwned<RunningRoutine>(std::move(routine)));
  started->Start();
  return started;
}

void Component::StopAllRoutines() {
  for (const Owned<RunningRoutine>& routine : std::exchange(routines, {})) routine->Stop();
}

bool Component::HasRunningRoutine() const {
  return std::ranges::any_of(routines, [](const Owned<RunningRoutine>& routine) { return !routine->IsDead(); });
}

void Component::OnFixedStep() { unusedHooks |= HookLists::Bit(HookLists::kFixedStep); }
void Component::OnFrame() { unusedHooks |= HookLists::Bit(HookLists::kFrame); }
void Component::OnLateFrame() { unusedHooks |= HookLists::Bit(HookLists::kLateFrame); }

void Component::Reconcile() {
  // Each hook may change the state again, so it is read afresh after each.
  const auto isActive = [this] { return !isShutDown && gameObject->IsActiveInHierarchy(); };
  if (isActive() && !std::exchange(isCreated, true)) Run(&Component::OnCreate);
  if (!isActive()) StopAllRoutines();

  const bool shouldRun = enabled && isActive();
  if (std::exchange(isRunning, shouldRun) == shouldRun) return;
  if (shouldRun) Global<HookLists>().Enlist(*this);
  Run(shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void Component::ShutDown() {
  if (std::exchange(isShutDown, true)) return;
  Reconcile();
  if (isCreated) Run(&Component::OnDestroy);
}

void Component::Run(void (Component::*hook)()) {
  try {
    (this->*hook)();
  } catch (...) {
    Log::CurrentException(fmt::format("{} on \"{}\"", InstanceOf(*this).type->Name(), gameObject->Path()));
  }
}

}  // namespace engine
