/*
 * Runs the life cycle of a task: woken once, then started, ticked and ended for each run, with
 * exceptions from its hooks logged here.
 */
#include "engine/behaviour/task.h"

#include "engine/behaviour/behaviour_tree.h"
#include "engine/object/log.h"
#include "engine/object/reflection.h"

namespace engine {

TaskStatus Task::Tick() {
  // A task has stopped or paused the tree during this tick: nothing further may begin.
  if (!tree->MayTick()) return TaskStatus::Running;

  TaskStatus status = TaskStatus::Failure;
  try {
    // Marked as running before OnStart, so that OnEnd still follows when OnStart throws.
    if (!std::exchange(isRunning, true)) OnStart();
    status = OnTick();
  } catch (...) {
    Log::CurrentException(InstanceOf(*this).type->Name());
  }
  // A finished task ends the same way as an aborted one, which also stops children still running,
  // as under Parallel.
  if (status != TaskStatus::Running) Abort();
  return status;
}

void Task::Abort() {
  // Clearing the flag first gives one OnEnd for each start, however often Abort is called.
  // Children end before their parent.
  if (!std::exchange(isRunning, false)) return;
  for (const Owned<Task>& child : children) child->Abort();
  Guarded("Ending a task", [this] { OnEnd(); });
}

Handle<GameObject> Task::GetGameObject() const { return tree->GetGameObject(); }

Handle<Transform> Task::GetTransform() const { return tree->GetTransform(); }

void Task::Wake(Handle<BehaviourTree> owner) {
  tree = owner;
  Guarded("Waking a task", [this] { OnWake(); });
  for (const Owned<Task>& child : children) child->Wake(owner);
}

TaskStatus DecoratorTask::TickChild() { return children.front()->Tick(); }

}  // namespace engine
