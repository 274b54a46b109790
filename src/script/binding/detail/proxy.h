#pragma once

#include <memory>
#include <vector>

#include "script/binding/detail/state.h"

namespace vorda::lua {

/// What decides how long an instance may be used.
struct Tenure {
  /// Keeps it alive, where scripts share or have its ownership.
  std::shared_ptr<void> owner;
  /// The object that it is, or is a part of.
  Handle<engine::Object> object;
  /// Set for an instance that is only lent for one call; expired after the call.
  std::optional<std::weak_ptr<void>> loan;
  /// Set for what a plain pointer points at, such as a table's row: the game's state, which a return to start-up
  /// frees while a script may go on.
  std::optional<std::weak_ptr<void>> era;
  /// Set for what a `std::unique_ptr` holds, which may let it go, or take another, while a script keeps it; or for
  /// what a list or a map of them holds, which may drop it. `type` is the pointer's or the container's.
  struct Holder {
    const engine::Type* type = nullptr;
    const void* pointer = nullptr;
    const void* held = nullptr;

    bool Holds() const;
  };
  /// From the outermost in: each lies in what the one before it holds.
  std::vector<Holder> holders;

  bool IsOver() const;
};

/// The userdata that stands for a C++ instance.
struct Proxy {
  engine::Instance instance;
  Tenure tenure;
  /// The pointer type that it came as, so that it can go back into an `Any` as the same.
  const engine::Type* pointerType = nullptr;
  /// An object that the script made and has not handed over.
  Owned<engine::Object> made;
};

enum class Identity {
  Kept,     ///< One userdata for each instance, so scripts can compare it and use it as a key.
  Ignored,  ///< A value, a part of something else, or a loan.
};

Proxy& PushProxy(lua_State* L, engine::Instance instance, Tenure tenure, Identity identity);

/// Ends when the process returns to start-up.
std::weak_ptr<void> CurrentEra();

/// Null when the value is no proxy. Raises an error when its tenure is over.
Proxy* ToProxy(lua_State* L, int index);

/// Registers the metatable of proxies, and the global `isAlive`.
void OpenProxies(lua_State* L);

}  // namespace vorda::lua
