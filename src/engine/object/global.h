#pragma once

#include <type_traits>

namespace engine {
namespace detail {

template <class T>
inline constinit T* globalInstance = nullptr;

void AddGlobal(void (*destroy)());

/// Kept across resets: each runs at the end of every `ResetGlobals`.
void AddRestore(void (*restore)());

template <auto& field>
inline constinit const std::remove_cvref_t<decltype(field)>* firstValue = nullptr;

}  // namespace detail

/// The process's one `T`, made on first use and destroyed by `ResetGlobals`. All static state lives in one of these:
///
///     namespace { struct State { int frames = 0; }; }
///     void Count() { ++engine::Global<State>().frames; }
template <class T>
T& Global() {
  if (!detail::globalInstance<T>) [[unlikely]] {
    detail::globalInstance<T> = new T();
    detail::AddGlobal([] {
      delete detail::globalInstance<T>;
      detail::globalInstance<T> = nullptr;
    });
  }
  return *detail::globalInstance<T>;
}

/// For a static member that scripts know by name and that keeps something a return to start-up frees, such as a table
/// row: the member outlives `ResetGlobals`, so the next one empties it rather than leave it on what is gone. Called
/// where the member can first be given such a thing.
template <auto& field>
void ForgetAtReset() {
  struct Forget {
    ~Forget() { field = {}; }
  };
  Global<Forget>();
}

/// The first value of a static member that scripts know by name, which every `ResetGlobals` gives back to it. It is
/// the initializer of the member's definition:
///
///     bool Panel::_isOpen = engine::FirstValue<_isOpen>(false);
template <auto& field>
std::remove_cvref_t<decltype(field)> FirstValue(std::remove_cvref_t<decltype(field)> value) {
  detail::firstValue<field> = new std::remove_cvref_t<decltype(field)>(value);
  detail::AddRestore([] { field = *detail::firstValue<field>; });
  return value;
}

/// The same for a member that starts empty, which every `ResetGlobals` empties; its type need not be copyable.
template <auto& field>
std::remove_cvref_t<decltype(field)> FirstValue() {
  detail::AddRestore([] { field = std::remove_cvref_t<decltype(field)>(); });
  return {};
}

/// The same for a member that holds an object of its own, which `make` makes at start-up and anew at every
/// `ResetGlobals`.
template <auto& field, auto make>
std::remove_cvref_t<decltype(field)> FirstMade() {
  detail::AddRestore([] { field = make(); });
  return make();
}

/// Has the next `ResetGlobals` call `shutDown` while every global still exists.
void BeforeReset(void (*shutDown)());

/// Returns the process to its state at start-up: destroys every game object, then every global, newest first.
void ResetGlobals();

}  // namespace engine
