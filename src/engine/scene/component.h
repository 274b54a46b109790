#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/handle.h"
#include "engine/scene/routine.h"

namespace engine {

class ComponentKinds;
class GameObject;
class Transform;

/// One behaviour of a game object. Include "engine/scene/game_object.h" to use it.
///
/// A subclass overrides the hooks that it needs. They run in the order in which they are declared below, components in
/// the order of enabling. An exception in a hook is logged and stops nothing else.
class Component : public Object {
 public:
  Component();
  Component(const Component&) = delete;
  ~Component() override;

  Handle<GameObject> GetGameObject() const { return gameObject; }
  Handle<Transform> GetTransform() const;
  const std::string& Name() const;

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);

  /// Enabled, on an object that is active in the hierarchy: between `OnEnable` and `OnDisable`.
  bool IsActiveAndEnabled() const { return isRunning; }

  /// Runs the routine up to its first wait. It ends with this component, or when the object is deactivated; disabling
  /// the component does not end it. On an inactive object nothing starts, and an error is logged.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();
  /// Whether a routine that it started has not ended yet.
  bool HasRunningRoutine() const;

  // The searches of the game object.
  template <class T>
  Handle<T> GetComponent() const;
  template <class T>
  Handle<T> GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  Handle<T> GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<Handle<T>> GetComponentsInChildren(bool includeInactive = false) const;

 protected:
  /// The fields of the whole tree have been filled from a template or copied from an original. This is the one hook
  /// that also runs in a template, and on an inactive object.
  virtual void OnAfterLoad() {}
  /// Once, enabled or not: at once on an active object, else when the object first becomes active.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first of the three repeating hooks.
  virtual void OnFirstFrame() {}

 private:
  // The repeating hooks. These defaults take the component off the hook's list, so a hook that is not overridden costs
  // nothing; they are private so that an override cannot call them.
  virtual void OnFixedStep();
  virtual void OnFrame();
  virtual void OnLateFrame();

 protected:
  virtual void OnDisable() {}
  /// Only after `OnCreate`. The object and its other components are still alive.
  virtual void OnDestroy() {}

  /// The object, or one above it, has been given another parent.
  virtual void OnParentChanged() {}
  /// The object has gained or lost a child, or their order has changed.
  virtual void OnChildrenChanged() {}

 private:
  friend class GameObject;
  friend class HookLists;
  friend class TreeBuilder;

  /// Runs whichever of `OnCreate`, `OnEnable` and `OnDisable` the present state calls for.
  void Reconcile();
  /// Runs `OnDisable` and `OnDestroy`.
  void ShutDown();
  void Run(void (Component::*hook)());

  SERIALIZED bool enabled = true;
  bool isCreated = false;
  bool isRunning = false;
  bool isShutDown = false;
  bool hadFirstFrame = false;
  /// One bit for each repeating hook.
  std::uint8_t listedHooks = 0;
  std::uint8_t unusedHooks = 0;
  Handle<GameObject> gameObject;
  /// Of the component's class, from when its object keeps it.
  const ComponentKinds* kinds = nullptr;
  std::vector<Owned<RunningRoutine>> routines;
};

}  // namespace engine
