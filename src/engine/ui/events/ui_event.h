#pragma once

#include <string>

#include "engine/object/math.h"
#include "engine/object/signal.h"

namespace engine {

class Any;
class GameObject;

/// The listener that a template binds to an event:  onClick: {target: Banner, method: ShowNext}.
/// The method of that name is called on the first of the target's components that has one, or else on the target
/// itself, with the event's value if it takes one.
class BoundCall {
 public:
  Handle<GameObject> target;
  std::string method;

 protected:
  UNREFLECTED void Call() const;
  UNREFLECTED void Call(bool value) const;
  UNREFLECTED void Call(int value) const;
  UNREFLECTED void Call(float value) const;
  UNREFLECTED void Call(Vector2 value) const;
  UNREFLECTED void Call(const std::string& value) const;

 private:
  UNREFLECTED void CallWith(const Any& value) const;
};

/// An event of a widget: the call that its template bound, then the listeners added at run time.
template <class... Args>
class UiEventOf : public BoundCall {
 public:
  REFLECTED void Add(Action<Args...> listener) { listeners.Add(std::move(listener)); }
  REFLECTED void Remove(const Action<Args...>& listener) { listeners.RemoveAll(listener); }
  /// Removes the run-time listeners; the template's stays.
  REFLECTED void Clear() { listeners.Clear(); }
  /// Whether neither the template nor anyone at run time listens.
  REFLECTED bool IsEmpty() const { return !target && listeners.Empty(); }

  REFLECTED void Raise(Args... args) const {
    Call(args...);
    listeners(args...);
  }

 private:
  Signal<Args...> listeners;
};

// Classes of their own, so that templates and scripts know them by name.
class UiEvent : public UiEventOf<> {};
class BoolEvent : public UiEventOf<bool> {};
class IntEvent : public UiEventOf<int> {};
class FloatEvent : public UiEventOf<float> {};
class Vector2Event : public UiEventOf<Vector2> {};
class StringEvent : public UiEventOf<const std::string&> {};

}  // namespace engine
