// Calls in both directions. A reference parameter that is no record is passed in as a value and comes back as a further
// result.
#pragma once

#include <string>

#include "script/binding/detail/proxy.h"

namespace vorda::lua {

/// Pushes a function that calls whichever of the methods accepts its arguments.
void PushMethods(lua_State* L, engine::Class::Overloads overloads);

/// Constructs with the arguments from index `first` on, and pushes the instance.
void PushConstructed(lua_State* L, const engine::Class& type, int first);

/// Pushes a function that calls a copy of the callback, or nil for an empty one.
void PushCallback(lua_State* L, const engine::Type& type, const void* callback);

/// A script function as an `engine::DynamicFunction`.
struct ScriptFunction {
  LuaFunction function;
  const engine::Signature* signature;
  /// Set when the first parameter is a method's `void* self`.
  const engine::Class* selfClass = nullptr;

  void operator()(void** arguments, void* result) const;
  bool operator==(const ScriptFunction&) const = default;
};

}  // namespace vorda::lua
